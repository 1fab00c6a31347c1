// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for driving the real main window with real Qt events under an X server.

#include "BoardText.h"
#include "MessageBox.h"
#include "Tf_Main.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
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

// Under Wayland, makes the window of this title the active one, or with none no window of the
// program, as the player's click or turning to another program would. A compositor does that
// through its seat; a headless weston has none, so the tests' module of weston's does it
// (tests/app/weston-test-requests.c).
inline void AskWestonToActivate(const QString& title) {
    // Written whole under another name and then renamed, so that weston never reads half of it.
    QSaveFile request(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("activate-window")));
    if (request.open(QIODevice::WriteOnly)) {
        request.write(title.toUtf8());
        (void)request.commit();
    }
}

// Makes the window the active one, as the player's click would.
inline void Activate(QWidget& window) {
    if (OnX11())
        window.activateWindow();
    else
        AskWestonToActivate(window.windowTitle());
}

// Shows a fresh main window and waits until it is exposed, active and has drawn its first frame.
inline std::unique_ptr<app::Tf_Main> ShowMainWindow(const game::TNamedComputer& opponent = game::DefaultComputer()) {
    auto window = std::make_unique<app::Tf_Main>(nullptr, opponent);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    Activate(*window);
    // Not isActiveWindow(): under Wayland that is true as soon as the compositor's word comes,
    // before Qt has made the window the one that takes keys and shortcuts.
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }, 2000);
    (void)QTest::qWaitFor([&] { return window->GLSViewer->FramesDrawn() > 0; }, 5000);
    return window;
}

// The main window a test drives, and what the tests ask of it and do to it.
struct TDrivenWindow {
    std::unique_ptr<app::Tf_Main> Main;

    // Where the cursor marker stands in the scene, its coordinates as they are; (0, 0, 0) while
    // there is none.
    scene::TVec3 Cursor() const {
        const scene::TSphere* marker = Main->Scene.Cursor();
        return marker != nullptr ? marker->Position() : scene::TVec3{};
    }
    // Puts the cursor where the test needs it, in the game, which the view follows; before the
    // first New Game there is no cursor to put.
    void PutCursor(scene::TVec3 at) {
        if (!Main->Session().Game().Cursor()) return;
        const game::TCellPos p{std::uint8_t(at.X), std::uint8_t(at.Y), std::uint8_t(at.Z)};
        Main->ChangeGame([&](game::TGame& g) { g.PutCursor(p); });
    }
    scene::TVec3 Camera() const { return Main->Scene.GLCamera->Position(); }
    // Mouse events arrive through the window, at points given in the view's own pixels.
    QPoint ViewPoint(int x, int y) const { return Main->GLSViewer->mapTo(Main.get(), QPoint(x, y)); }
    // A click in the middle of one of the window's widgets, as the player's.
    void ClickOn(QWidget* w) const {
        QTest::mouseClick(Main->windowHandle(), Qt::LeftButton, {}, w->mapTo(Main.get(), w->rect().center()));
    }
};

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
