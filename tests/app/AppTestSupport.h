// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for driving the real main window with real Qt events under an X server.

#include "BoardText.h"
#include "MessageBox.h"
#include "Tf_Main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Every message box shown while one of these lives is seen, recorded and closed; a test can look
// at the screen before the box goes. A box is never left open, so a test can fail but not hang.
class TBoxCloser {
public:
    struct TBox {
        QString Title;
        QString Text;
    };

    // Runs while the box is open, before it is closed; the default closes it with OK.
    std::function<void(app::TMessageBox&)> WhileOpen;

    TBoxCloser() {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start();
    }

    std::vector<TBox> Boxes;
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& b : Boxes) texts.push_back(b.Text);
        return texts;
    }

private:
    void Poll() {
        auto* box = qobject_cast<app::TMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == Current) return;
        Current = box;
        Boxes.push_back({box->windowTitle(), box->TextLabel()->text()});
        if (WhileOpen) WhileOpen(*box);
        if (box->isVisible()) box->OkButton()->click();
        Current = nullptr;
    }

    QTimer Timer;
    app::TMessageBox* Current = nullptr;
};

// Whether the tests run on an X server; otherwise Qt talks to a Wayland compositor.
inline bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Shows a fresh main window and waits until it is exposed and has drawn its first frame.
inline std::unique_ptr<app::Tf_Main> ShowMainWindow() {
    auto window = std::make_unique<app::Tf_Main>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    if (OnX11()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get(), 2000);
    } else {
        // A compositor gives a window the keyboard through its seat; a headless weston has none,
        // so the window is made the active one here, as its focus would make it.
        QApplication::setActiveWindow(window.get());
    }
    (void)QTest::qWaitFor([&] { return window->GLSViewer->FramesDrawn() > 0; }, 5000);
    return window;
}

// Where the cursor marker stands in the scene, its coordinates as they are; (0, 0, 0) while there
// is none.
inline scene::TVec3 CursorAt(const app::Tf_Main& window) {
    const scene::TSphere* marker = window.Scene.Cursor();
    return marker != nullptr ? marker->Position() : scene::TVec3{};
}

// Puts the cursor where the test needs it, in the game, which the view follows; before the first
// New Game there is no cursor to put.
inline void PutCursorAt(app::Tf_Main& window, scene::TVec3 at) {
    if (!window.Session().Game().Cursor) return;
    const game::TCellPos p{std::uint8_t(at.X), std::uint8_t(at.Y), std::uint8_t(at.Z)};
    window.Session().Change([&](game::TGame& g) { PutCursor(g, p); });
}

// Installed on the window, it makes F12 throw inside the window's key handling, as an unexpected
// error inside the program would.
struct TThrowOnF12 : QObject {
    static inline const QString Failure = QStringLiteral("injected failure in a key handler");
    int Thrown = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
            ++Thrown;
            throw std::runtime_error(Failure.toStdString());
        }
        return false;
    }
};

// A key press and release sent through the window system's path, so it reaches whatever the
// window would give it to: shortcuts first, then the focus widget.
inline void PressKey(app::Tf_Main& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}
