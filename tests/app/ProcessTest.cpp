// The built program itself, started as its own process and played through real X input events
// (xdotool), the way a player's keyboard reaches it.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "XClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

QProcessEnvironment EnvironmentWithDisplay(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

const QString Caption = QStringLiteral("Morvex 3D v1.0 --- www.morvex3d.example");

// xdotool on the test's own display, or on the named one.
QString Xdotool(const QStringList& arguments, const QString& display = {}) {
    QProcess xdotool;
    if (!display.isEmpty()) xdotool.setProcessEnvironment(EnvironmentWithDisplay(display));
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000)) return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The first visible window whose name matches the pattern (of this process, when a pid is given),
// polled until it appears: xdotool's own --sync can come back empty when another window vanishes
// while it walks the tree. 0 when none has appeared within the time.
unsigned long WaitForWindow(qint64 pid, const QString& namePattern, const QString& display = {}, int timeoutMs = 30000) {
    // --all: without it xdotool takes either the pid or the name as enough.
    QStringList arguments = {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible")};
    if (pid > 0) arguments << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << namePattern;
    QElapsedTimer clock;
    clock.start();
    do {
        const QString found = Xdotool(arguments, display);
        if (!found.isEmpty()) return found.split(u'\n').first().toULong();
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return 0;
}

// "id name" of every visible window of the process, for the message of a failed test.
QString WindowsOf(qint64 pid) {
    QStringList names;
    for (const QString& id : Xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).split(u'\n'))
        if (!id.isEmpty()) names << id + " \"" + Xdotool({"getwindowname", id}) + "\"";
    return names.join(QStringLiteral(", "));
}

QString ExactName(const QString& name) { return "^" + QRegularExpression::escape(name) + "$"; }

// An X server of the test's own (1024 x 768), started with the extra arguments given; Display is
// empty when it did not come up. It never resets: a server resets when its last client goes,
// and a client connecting just then (openbox, while the test polls for it) fails.
class TOwnXServer {
public:
    explicit TOwnXServer(const QStringList& extraArguments = {}) {
        Server.start(QStringLiteral("Xvfb"),
                     QStringList{"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"} + extraArguments);
        if (!Server.waitForStarted(10000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!Server.canReadLine() && clock.elapsed() < 20000) Server.waitForReadyRead(200);
        const QByteArray number = Server.readLine().trimmed();
        if (!number.isEmpty()) Display = ":" + QString::fromLatin1(number);
    }
    ~TOwnXServer() {
        Server.terminate();
        Server.waitForFinished(5000);
    }
    TOwnXServer(const TOwnXServer&) = delete;
    TOwnXServer& operator=(const TOwnXServer&) = delete;

    QString Display;

private:
    QProcess Server;
};

int RedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

}  // namespace

TEST(Program, PlaysATurnFromRealKeysAndClosesWithStatusZero) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));

    const unsigned long window = WaitForWindow(game.processId(), ExactName(Caption));
    ASSERT_NE(window, 0UL) << "no window with the caption appeared";
    EXPECT_EQ(Xdotool({"getwindowname", QString::number(window)}), Caption);

    Xdotool({"windowfocus", "--sync", QString::number(window)});
    QTest::qWait(300);
    const auto grab = [&] { return QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage(); };
    EXPECT_EQ(RedPixels(grab()), 0);

    Xdotool({"key", "--delay", "100", "ctrl+n", "Return"});
    bool redShown = false;
    for (int i = 0; i < 50 && !redShown; ++i) {
        QTest::qWait(100);
        redShown = RedPixels(grab()) > 50;
    }
    EXPECT_TRUE(redShown) << "the human's red piece never appeared";

    ASSERT_TRUE(SendCloseRequest(window));
    ASSERT_TRUE(game.waitForFinished(10000))
        << "the program did not end when its window was closed; its windows: " << WindowsOf(game.processId()).toStdString();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST(Program, WithoutOpenGLSaysSoAndExitsNonZero) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));  // Qt gets no GLX and no EGL
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));

    const unsigned long boxWindow = WaitForWindow(game.processId(), ExactName(QStringLiteral("morvex3d")));
    ASSERT_NE(boxWindow, 0UL) << "no error box appeared";
    const QString box = QString::number(boxWindow);
    Xdotool({"windowfocus", "--sync", box});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(game.readAllStandardError()).contains(QStringLiteral("No OpenGL rendering context")));
}

// Without GLX, Qt draws through EGL on the same X server: the game must come up and draw, not fail.
TEST(Program, OnAnXServerWithoutGlxItDrawsTheBoard) {
    for (const char* tool : {"xdotool", "Xvfb"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    const TOwnXServer server({"-extension", "GLX"});
    ASSERT_FALSE(server.Display.isEmpty()) << "Xvfb did not start";
    const QByteArray display = server.Display.toLocal8Bit();
    ASSERT_FALSE(ServerHasExtension(display.constData(), "GLX"));

    QProcess game;
    game.setProcessEnvironment(EnvironmentWithDisplay(server.Display));
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    const unsigned long window = WaitForWindow(game.processId(), ExactName(Caption), server.Display);
    ASSERT_NE(window, 0UL) << "no window appeared; the program said: " << game.readAllStandardError().toStdString();

    // The view (below the 24-pixel toolbar, inside the panel's bevels) turns black with grey lines.
    int black = 0, grey = 0;
    for (int attempt = 0; attempt < 100 && (black < 100000 || grey < 500); ++attempt) {
        QTest::qWait(100);
        const TWindowPixels pixels = ReadWindowPixels(display.constData(), window);
        black = grey = 0;
        for (int y = 30; y < std::min(pixels.Height, 470); ++y)
            for (int x = 4; x < std::min(pixels.Width, 531); ++x) {
                const std::uint32_t rgb = pixels.Rgb[static_cast<std::size_t>(y * pixels.Width + x)];
                const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
                black += rgb == 0;
                grey += r > 40 && r == g && g == b;
            }
    }
    EXPECT_GE(black, 100000);
    EXPECT_GE(grey, 500) << "no lattice drawn";

    ASSERT_TRUE(SendCloseRequest(window, display.constData()));
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
}

// Under a real window manager (openbox) the frame, not the client area, stands at the designed
// corner, and a message box is centred with its frame.
TEST(Program, UnderAWindowManagerTheFramesStandWhereTheyShould) {
    for (const char* tool : {"xdotool", "Xvfb", "openbox"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    const TOwnXServer server;
    ASSERT_FALSE(server.Display.isEmpty()) << "Xvfb did not start";
    const QByteArray display = server.Display.toLocal8Bit();
    QProcess windowManager;
    windowManager.setProcessEnvironment(EnvironmentWithDisplay(server.Display));
    windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
    ASSERT_TRUE(windowManager.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowManagerRunning(display.constData()); }, 20000)) << "openbox did not start";

    QProcess game;
    game.setProcessEnvironment(EnvironmentWithDisplay(server.Display));
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    const unsigned long window = WaitForWindow(game.processId(), ExactName(Caption), server.Display);
    ASSERT_NE(window, 0UL) << "no window appeared";
    TWindowFrame frame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (frame = OuterFrame(display.constData(), window)).Known; }, 10000));
    EXPECT_EQ(QPoint(frame.X, frame.Y), QPoint(286, 127));
    EXPECT_EQ(QSize(frame.ClientWidth, frame.ClientHeight), QSize(535, 472));
    EXPECT_GT(frame.Height, frame.ClientHeight) << "openbox gave the window no title bar";

    // The Help button, the second of the toolbar.
    Xdotool({"mousemove", "--window", QString::number(window), "34", "12", "click", "1"}, server.Display);
    const unsigned long box = WaitForWindow(game.processId(), ExactName(QStringLiteral("morvex3d")), server.Display, 10000);
    ASSERT_NE(box, 0UL) << "the Help box did not appear";
    TWindowFrame boxFrame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (boxFrame = OuterFrame(display.constData(), box)).Known; }, 10000));
    EXPECT_NEAR(boxFrame.X + boxFrame.Width / 2.0, 1024 / 2.0, 1.0);
    EXPECT_NEAR(boxFrame.Y + boxFrame.Height / 2.0, 768 / 2.0, 1.0);

    ASSERT_TRUE(SendCloseRequest(box, display.constData()));
    const auto boxOpen = [&] { return WaitForWindow(game.processId(), ExactName(QStringLiteral("morvex3d")), server.Display, 0) != 0; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxOpen(); }, 5000)) << "the box's close button did not close it";
    ASSERT_TRUE(SendCloseRequest(window, display.constData()));
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
    windowManager.terminate();
    windowManager.waitForFinished(5000);
}

TEST(Program, WithoutADisplaySaysSoInOneLineAndExitsNonZero) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);  // no abort, no crash
    EXPECT_EQ(game.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(game.readAllStandardError()).trimmed();
    EXPECT_EQ(error.count(u'\n'), 0) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("no display"))) << error.toStdString();
}

TEST(Program, WritesNoFileOfItsOwn) {
    for (const char* tool : {"xdotool", "strace"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString trace = scratch.filePath(QStringLiteral("trace"));
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    // The sanitizer build's leak check cannot run under a tracer; everything else stays on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    game.setProcessEnvironment(environment);
    game.start(
        QStringLiteral("strace"),
        {"-f", "-qq", "-o", trace, "-e",
         "trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,link,linkat,symlink,symlinkat",
         QStringLiteral(MORVEX3D_PROGRAM)});
    ASSERT_TRUE(game.waitForStarted(10000));

    const unsigned long window = WaitForWindow(0, ExactName(Caption));  // strace is the parent of the game
    ASSERT_NE(window, 0UL) << "no window with the caption appeared";
    Xdotool({"windowfocus", "--sync", QString::number(window)});
    Xdotool({"key", "--delay", "100", "ctrl+n", "Return", "Left", "Return", "ctrl+Left"});
    QTest::qWait(500);
    ASSERT_TRUE(SendCloseRequest(window));
    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitCode(), 0);

    // Every file opened for writing, created, renamed or removed, outside what the system keeps for
    // itself: the caches under ~/.cache (Mesa's shaders, fontconfig), the runtime directory, devices.
    QFile log(trace);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString home = QDir::homePath();
    const QStringList allowed = {home + "/.cache/",
                                 QStringLiteral("/dev/"),
                                 QStringLiteral("/proc/"),
                                 QStringLiteral("/sys/"),
                                 QStringLiteral("/tmp/runtime-"),
                                 qEnvironmentVariable("XDG_RUNTIME_DIR", QStringLiteral("/run/user/")) + "/"};
    const QRegularExpression call(QStringLiteral(R"re((\w+)\((?:AT_FDCWD, |\d+, )?"([^"]*)"(.*)\) = (\d+|-1))re"));
    QStringList written;
    while (!log.atEnd()) {
        const QString line = QString::fromLocal8Bit(log.readLine());
        const auto match = call.match(line);
        if (!match.hasMatch() || match.captured(4) == "-1") continue;
        const QString name = match.captured(1), path = match.captured(2), rest = match.captured(3);
        const bool opensToWrite =
            (name.startsWith("open") && (rest.contains("O_WRONLY") || rest.contains("O_RDWR") || rest.contains("O_CREAT")));
        if (!opensToWrite && name.startsWith("open")) continue;
        bool inAllowedPlace = false;
        for (const QString& prefix : allowed) inAllowedPlace = inAllowedPlace || path.startsWith(prefix);
        if (!inAllowedPlace) written << name + " " + path;
    }
    EXPECT_TRUE(written.isEmpty()) << written.join(u'\n').toStdString();
}
