// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Catalogues.h"
#include "MessageBox.h"
#include "Options.h"
#include "Tf_Main.h"
#include "Words.h"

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
        problem = app::TWords::NoContext();
        return false;
    }
    QOffscreenSurface surface;
    surface.create();
    if (!context.makeCurrent(&surface)) {
        problem = app::TWords::ContextNotCurrent();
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

QStringList Platforms;
// The player's catalogues, loaded before the application object exists, for what is said while it
// is being made.
const app::TCatalogues* StartupCatalogues = nullptr;

// The platforms Qt tries, picked as Qt picks them: the -platform argument, else QT_QPA_PLATFORM,
// else the session's type; a name may list several, separated by semicolons.
QStringList RequestedPlatforms(int argc, char** argv) {
    QString names;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) names = QString::fromLocal8Bit(argv[i + 1]);
    if (names.isEmpty()) names = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (names.isEmpty()) names = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ? "wayland" : "xcb";
    return names.split(u';', Qt::SkipEmptyParts);
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        HeldMessages << message;
        return;
    }
    std::fprintf(stderr, "morvex3d: %s\n", qPrintable(app::TWords::CannotOpenWindow(StartupCatalogues->Game(), Platforms)));
    std::_Exit(1);
}

void EndStartup() {
    qInstallMessageHandler(PreviousHandler);
    for (const QString& message : std::as_const(HeldMessages)) qWarning("%s", qPrintable(message));
    HeldMessages.clear();
}

// The program's own options, for the arguments after the program's name. Help and the version
// are shown before a display is needed; a refusal ends the program with status 2.
app::TOptions Options(const QStringList& arguments, const app::TCatalogues& catalogues) {
    const app::TOptions options = app::ReadOptions(arguments, catalogues.Game());
    switch (options.Action) {
        case app::TOptions::TAction::ShowHelp:
            std::fputs(qPrintable(app::TWords::Usage(catalogues.Game())), stdout);
            std::exit(0);
        case app::TOptions::TAction::ShowVersion:
            std::printf("morvex3d %s\n", MORVEX_VERSION);
            std::exit(0);
        case app::TOptions::TAction::Refuse:
            std::fprintf(stderr, "morvex3d: %s\n", qPrintable(options.Refusal));
            std::exit(2);
        case app::TOptions::TAction::Play:
            break;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    app::SetDefaultSurfaceFormat();
    app::TCatalogues catalogues;
    StartupCatalogues = &catalogues;
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const app::TOptions options = Options(arguments, catalogues);
    Platforms = RequestedPlatforms(argc, argv);
    PreviousHandler = qInstallMessageHandler(StartupMessageHandler);
    app::TApplication application(argc, argv);
    EndStartup();
    catalogues.Install();
    // Qt has taken its own options out: what is left besides ours is no option at all.
    if (const QStringList rest = Options(QCoreApplication::arguments().mid(1), catalogues).Rest; !rest.isEmpty()) {
        std::fprintf(stderr, "morvex3d: %s\n", qPrintable(app::TWords::UnknownOption(rest.first())));
        return 2;
    }

    QString problem;
    if (!OpenGLAvailable(problem)) {
        std::fprintf(stderr, "morvex3d: %s\n", qPrintable(problem));
        app::ShowErrorBox(app::TWords::NeedsOpenGL(problem));
        return 1;
    }

    app::Tf_Main f_Main(nullptr, *options.Opponent);
    f_Main.show();
    return application.exec();
}
