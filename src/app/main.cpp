#include "Application.h"
#include "MessageBox.h"
#include "Tf_Main.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <cstdio>

namespace {

// The view cannot exist without OpenGL: find out before the window is built, and say so clearly.
bool OpenGLAvailable(QString& problem) {
    QOpenGLContext context;
    if (!context.create()) {
        problem = QStringLiteral("No OpenGL rendering context could be created (is GLX or EGL available on this display?).");
        return false;
    }
    QOffscreenSurface surface;
    surface.create();
    if (!context.makeCurrent(&surface)) {
        problem = QStringLiteral("An OpenGL context was created but could not be made current.");
        return false;
    }
    context.doneCurrent();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    SetDefaultSurfaceFormat();
    TApplication app(argc, argv);

    QString problem;
    if (!OpenGLAvailable(problem)) {
        std::fprintf(stderr, "morvex3d: %s\n", qPrintable(problem));
        ShowErrorBox(QStringLiteral("Morvex 3D needs OpenGL 1.1 or later to draw the board.\n\n") + problem);
        return 1;
    }

    Tf_Main f_Main;
    f_Main.show();
    return app.exec();
}
