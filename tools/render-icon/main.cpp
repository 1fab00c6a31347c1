// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// render-icon DRAWING.svg SIZE OUTPUT.png: the drawing rendered as a square PNG of SIZE pixels.
// The build renders the application icon with it at each installed size, so the scalable drawing
// stays the icon's one source and the build needs only Qt's own SVG renderer.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    bool sized = false;
    const int size = argc == 4 ? QString::fromLocal8Bit(argv[2]).toInt(&sized) : 0;
    if (!sized || size <= 0) {
        std::fprintf(stderr, "usage: render-icon DRAWING.svg SIZE OUTPUT.png\n");
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "render-icon: cannot read the drawing %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
