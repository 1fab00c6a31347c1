#include "Application.h"
#include "MessageBox.h"
#include "Tf_Main.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <QStringList>

#include <cstdio>
#include <cstdlib>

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

// While the application object connects to the display, Qt's own messages are held back: if it
// cannot connect, Qt gives up with a fatal message (and would abort); the player gets one clear
// line instead and the program ends with status 1. Once connected, the held messages go out.
QtMessageHandler PreviousHandler = nullptr;
QStringList HeldMessages;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        HeldMessages << message;
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(
        stderr, "morvex3d: cannot open a window: no display could be reached (%s)\n",
        display.isEmpty() ? "DISPLAY is not set" : qPrintable(QStringLiteral("DISPLAY=") + QString::fromLocal8Bit(display)));
    std::_Exit(1);
}

void EndStartup() {
    qInstallMessageHandler(PreviousHandler);
    for (const QString& message : std::as_const(HeldMessages)) qWarning("%s", qPrintable(message));
    HeldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
    app::SetDefaultSurfaceFormat();
    PreviousHandler = qInstallMessageHandler(StartupMessageHandler);
    app::TApplication application(argc, argv);
    EndStartup();

    QString problem;
    if (!OpenGLAvailable(problem)) {
        std::fprintf(stderr, "morvex3d: %s\n", qPrintable(problem));
        app::ShowErrorBox(QStringLiteral("Morvex 3D needs OpenGL 1.1 or later to draw the board.\n\n") + problem);
        return 1;
    }

    app::Tf_Main f_Main;
    f_Main.show();
    return application.exec();
}
