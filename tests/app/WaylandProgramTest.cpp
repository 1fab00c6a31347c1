// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on Wayland: natively on the compositor the Wayland leg starts (tools/with-weston),
// and without any compositor to reach.

#include "AppTestSupport.h"
#include "ExpectedQt.h"
#include "ProgramLanguage.h"
#include "ScreenPixels.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The compositor's whole screen, read back with weston-screenshooter (weston runs with --debug).
QImage CompositorScreen(const QString& folder) {
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
    QImage screen;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.png")})) {
        screen.load(QDir(folder).filePath(name));
        QFile::remove(QDir(folder).filePath(name));
    }
    return screen.convertToFormat(QImage::Format_RGB32);
}

int PixelsOf(const QImage& screen, const QRect& area, const QColor& colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += screen.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

TEST(WaylandProgram, RunsNativelyDrawsTheBoardAndEndsWithStatusZeroWhenClosed) {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "runs on the Wayland leg's compositor (tools/with-weston)";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        << "weston-screenshooter is not installed (package weston)";
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    // The empty board as the window draws it, in this process and on this compositor too: the
    // program's view must show exactly that, with nothing of the desktop behind showing through.
    QImage board;
    {
        const std::unique_ptr<app::Tf_Main> window = ShowMainWindow();
        ASSERT_NE(window, nullptr);
        board = window->GLSViewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
    ASSERT_EQ(board.size(), expected::ViewSize);
    ASSERT_GE(board.width() * board.height() - PixelsOf(board, board.rect(), Qt::black), 500) << "no lattice drawn";
    QProcess game;
    QProcessEnvironment environment = InEnglish();
    environment.remove(QStringLiteral("DISPLAY"));  // no way back to X11
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));

    // The view is the black area below the toolbar, inside the panel's bevels, with the client
    // area around it (the window tests check that layout on this platform too).
    // Where the compositor put the window is its own choice. weston leaves the title bar to the
    // program, and Qt draws it: 30 rows above the client area, filled with the window colour,
    // with the icon, the caption and the buttons on it.
    const QColor fill = QPalette().color(QPalette::Active, QPalette::Window);
    QImage screen;
    QRect view;
    int differing = 0, titleFill = 0;
    const auto titleBar = [&] {
        const QRect client(QPoint(view.left() - 2, view.top() - 26), expected::ClientSize);
        return QRect(client.left(), client.top() - 30, client.width(), 30).intersected(screen.rect());
    };
    const auto seen = [&] {
        return view.size() == expected::ViewSize && differing == 0 && titleFill >= 30 * expected::ClientWidth * 8 / 10;
    };
    for (int attempt = 0; attempt < 60 && !seen(); ++attempt) {
        QTest::qWait(250);
        screen = CompositorScreen(shots.path());
        view = BlackArea(screen);
        differing = view.isNull() ? -1 : DifferingPixels(screen, view, board);
        titleFill = view.isNull() ? 0 : PixelsOf(screen, titleBar(), fill);
    }
    ASSERT_FALSE(screen.isNull()) << "weston-screenshooter read nothing back";
    EXPECT_EQ(view.size(), expected::ViewSize);
    EXPECT_EQ(differing, 0) << "pixels of the view differ from the board the window draws";
    const int titleArea = titleBar().width() * titleBar().height();
    EXPECT_GE(titleFill, 30 * expected::ClientWidth * 8 / 10) << "no title bar above the window";
    EXPECT_GE(titleArea - titleFill, 100) << "nothing drawn on the title bar";

    // As a title bar's close button would: the compositor asks the window to close.
    QFile request(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("close-windows")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.close();
    ASSERT_TRUE(game.waitForFinished(10000)) << "the program did not end when the compositor closed its window";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

// As without an X display: one line that names what could not be reached, and status 1.
TEST(WaylandProgram, WithoutACompositorSaysSoInOneLineAndExitsNonZero) {
    QTemporaryDir runtime;  // a valid runtime folder, so that only the socket is missing
    ASSERT_TRUE(runtime.isValid());
    const QString compositor = QStringLiteral("no Wayland compositor could be reached (WAYLAND_DISPLAY=morvex-none)");
    const struct {
        const char* Name;
        QString Platform;  // QT_QPA_PLATFORM; empty: not set
        QStringList Arguments;
        bool WithDisplay;
        QString Expected;
    } cases[] = {
        {"QT_QPA_PLATFORM=wayland", "wayland", {}, true, compositor},
        {"-platform wayland over QT_QPA_PLATFORM=xcb", "xcb", {"-platform", "wayland"}, true, compositor},
        {"wayland, then xcb without DISPLAY", "wayland;xcb", {}, false,
         compositor + "; no display could be reached (DISPLAY is not set)"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = InEnglish();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("morvex-none"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), c.Platform);
        if (!c.WithDisplay) environment.remove(QStringLiteral("DISPLAY"));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(MORVEX3D_PROGRAM), c.Arguments);
        ASSERT_TRUE(game.waitForFinished(10000)) << c.Name;
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << c.Name;  // no abort, no crash
        EXPECT_EQ(game.exitCode(), 1) << c.Name;
        const QString error = QString::fromLocal8Bit(game.readAllStandardError()).trimmed();
        EXPECT_EQ(error, "morvex3d: cannot open a window: " + c.Expected) << c.Name;
    }
}
