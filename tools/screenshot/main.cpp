// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the README's screenshot: the real window, a few turns into a game, saved as a PNG.
// Usage: morvex_screenshot OUTPUT.png   (needs an X display; tools/make-screenshot provides one)

#include "Application.h"
#include "Tf_Main.h"

#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    app::SetDefaultSurfaceFormat();
    app::TApplication application(argc, argv);
    app::Tf_Main window;
    window.show();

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

    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    // Taken from the screen, so the picture is exactly what a player sees.
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
