// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The empty board as the window draws it on the platform it is started on, saved as a PNG: the
// picture a desktop test compares the running program's view with, pixel for pixel.
// Usage: desktop_board_picture OUTPUT.png

#include "Application.h"
#include "Tf_Main.h"

#include <QImage>
#include <QTest>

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
    if (!QTest::qWaitForWindowExposed(&window, 20000)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    QTest::qWait(200);
    const QImage board = window.GLSViewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    if (!board.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
