// The built program itself, started as its own process and played through real X input events
// (xdotool), the way a player's keyboard reaches it.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "CloseRequest.h"

#include <gtest/gtest.h>

namespace {

QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000)) return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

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

    const QString caption = QStringLiteral("Morvex 3D v1.0 --- www.morvex3d.example");
    const QString found = Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(game.processId()), "--name",
                                   "^" + QRegularExpression::escape(caption) + "$"});
    ASSERT_FALSE(found.isEmpty()) << "no window with the caption appeared";
    const unsigned long window = found.split(u'\n').first().toULong();
    EXPECT_EQ(Xdotool({"getwindowname", QString::number(window)}), caption);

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
    ASSERT_TRUE(game.waitForFinished(10000)) << "the program did not end when its window was closed";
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

    const QString found =
        Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(game.processId()), "--name", "^morvex3d$"});
    ASSERT_FALSE(found.isEmpty()) << "no error box appeared";
    const QString box = found.split(u'\n').first();
    Xdotool({"windowfocus", "--sync", box});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(game.readAllStandardError()).contains(QStringLiteral("No OpenGL rendering context")));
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
