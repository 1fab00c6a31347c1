// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the process measurements: the least a Qt 6 program needs to show a window of the
// game's client size with an OpenGL view in it, drawn with the game's default surface format.

#include "ExpectedQt.h"
#include "SurfaceFormat.h"

#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class TBlackView : public QOpenGLWidget {
protected:
    void paintGL() override {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

}  // namespace

int main(int argc, char** argv) {
    app::SetDefaultSurfaceFormat();

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("morvex floor"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TBlackView);
    window.setFixedSize(expected::ClientSize);
    window.show();
    return app.exec();
}
