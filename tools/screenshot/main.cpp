// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the real window, saved as PNG.
// Usage: morvex_screenshot OUTPUT.png
//          the README's screenshot: the window a few turns into a game, taken from the screen
//          (needs an X display; tools/make-screenshot provides one);
//        morvex_screenshot --empty-board OUTPUT.png
//          the empty board as the view draws it, on whatever platform Qt starts on: the picture
//          the desktop tests compare the running program's view with, pixel for pixel.

#include "Application.h"
#include "Tf_Main.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

namespace {

// Runs the event loop for the given time.
void Settle(int ms) {
    QEventLoop settle;
    QTimer::singleShot(ms, &settle, &QEventLoop::quit);
    settle.exec();
}

QImage GameFromTheScreen(app::Tf_Main& window) {
    // Three turns of a game with the cursor moved by the keys a player would press.
    window.act_NewGameExecute();
    window.FormKeyDown(game::VK_RETURN, {});             // (0,0,0)
    window.FormKeyDown(game::VK_LEFT, {});               // Left: x + 1
    window.FormKeyDown(game::VK_UP, Qt::ShiftModifier);  // Shift+Up: y + 1
    window.FormKeyDown(game::VK_RETURN, {});
    window.FormKeyDown(game::VK_UP, Qt::ShiftModifier);
    window.FormKeyDown(game::VK_LEFT, {});
    window.FormKeyDown(game::VK_UP, Qt::ShiftModifier);
    window.FormKeyDown(game::VK_RETURN, {});
    window.FormKeyDown(game::VK_RIGHT, Qt::ControlModifier);  // turn the view a little
    window.FormKeyDown(game::VK_UP, Qt::ControlModifier);
    Settle(500);
    // Taken from the screen, so the picture is exactly what a player sees.
    return window.screen()->grabWindow(window.winId()).toImage();
}

QImage EmptyBoardFromTheView(app::Tf_Main& window) {
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 20000) {
            std::fprintf(stderr, "the window was never shown\n");
            return {};
        }
        Settle(10);
    }
    Settle(200);
    return window.GLSViewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    const bool emptyBoard = argc == 3 && std::strcmp(argv[1], "--empty-board") == 0;
    if (argc != 2 && !emptyBoard) {
        std::fprintf(stderr, "usage: %s [--empty-board] OUTPUT.png\n", argv[0]);
        return 2;
    }
    const char* output = argv[argc - 1];
    app::SetDefaultSurfaceFormat();
    app::TApplication application(argc, argv);
    app::Tf_Main window;
    window.show();
    const QImage picture = emptyBoard ? EmptyBoardFromTheView(window) : GameFromTheScreen(window);
    if (picture.isNull()) return 1;
    if (!picture.save(QString::fromLocal8Bit(output))) {
        std::fprintf(stderr, "could not write %s\n", output);
        return 1;
    }
    return 0;
}
