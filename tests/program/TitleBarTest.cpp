// The title bars a real window manager (openbox) draws for the program's windows: every button
// they show does something. The program runs on an X server of the test's own, so the window
// manager touches no other test.

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "XClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Motif's decoration and function bits, as window managers read them from _MOTIF_WM_HINTS.
constexpr long DecorTitle = 1 << 3, DecorMenu = 1 << 4, DecorMinimize = 1 << 5, DecorMaximize = 1 << 6;
constexpr long FunctionMinimize = 1 << 3, FunctionMaximize = 1 << 4, FunctionClose = 1 << 5;
constexpr long HintsFunctions = 1 << 0, HintsDecorations = 1 << 1;

// Xvfb with openbox on it, and the program started there; everything stops with the object.
class TUnderOpenbox {
public:
    TUnderOpenbox() {
        // -noreset: an X server resets when its last client goes, and a window manager connecting
        // just then (while the test polls for it) fails to open the display.
        Server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        if (!Server.waitForStarted(10000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!Server.canReadLine() && clock.elapsed() < 20000) Server.waitForReadyRead(200);
        const QByteArray number = Server.readLine().trimmed();
        if (number.isEmpty()) return;
        Display = ":" + QString::fromLatin1(number);
        DisplayBytes = Display.toLocal8Bit();
        Environment.insert(QStringLiteral("DISPLAY"), Display);
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        WindowManager.setProcessEnvironment(Environment);
        WindowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        WindowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
        if (!QTest::qWaitFor([&] { return WindowManagerRunning(DisplayName()); }, 20000)) return;
        Game.setProcessEnvironment(Environment);
        Game.setProcessChannelMode(QProcess::ForwardedChannels);
        Game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
        Started = Game.waitForStarted(10000);
    }
    ~TUnderOpenbox() {
        for (QProcess* process : {&Game, &WindowManager, &Server}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(5000);
        }
    }
    TUnderOpenbox(const TUnderOpenbox&) = delete;
    TUnderOpenbox& operator=(const TUnderOpenbox&) = delete;

    const char* DisplayName() const { return DisplayBytes.constData(); }

    // xdotool on the test's display.
    QString Xdotool(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(Environment);
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForFinished(10000)) return {};
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    }

    // The game's visible window of exactly this name, once the window manager has framed it; 0
    // when none appears in time.
    unsigned long FramedWindow(const QString& name) {
        unsigned long window = 0;
        (void)QTest::qWaitFor(
            [&] {
                const QString found = Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(Game.processId()),
                                               "--name", "^" + QRegularExpression::escape(name) + "$"});
                window = found.isEmpty() ? 0 : found.split(u'\n').first().toULong();
                return window != 0 && !AllowedActions(DisplayName(), window).empty();
            },
            20000);
        return window;
    }

    QString Display;
    bool Started = false;
    QProcess Game;

private:
    QProcess Server;
    QProcess WindowManager;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    QByteArray DisplayBytes;
};

bool Has(const std::vector<std::string>& actions, const char* action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

struct TTitleBar {
    bool Menu, Minimise, Maximise, Close;
};

// What the window asks its title bar to show, and that the window manager allows each of it.
void ExpectTitleBar(const char* display, unsigned long window, const char* name, TTitleBar expected) {
    const TMotifHints hints = MotifHints(display, window);
    ASSERT_TRUE(hints.Known) << name << " sets no _MOTIF_WM_HINTS";
    ASSERT_TRUE(hints.Flags & HintsDecorations) << name;
    ASSERT_TRUE(hints.Flags & HintsFunctions) << name;
    EXPECT_TRUE(hints.Decorations & DecorTitle) << name << " has no title bar";
    EXPECT_EQ(bool(hints.Decorations & DecorMenu), expected.Menu) << name << ": system menu";
    EXPECT_EQ(bool(hints.Decorations & DecorMinimize), expected.Minimise) << name << ": minimise button";
    EXPECT_EQ(bool(hints.Decorations & DecorMaximize), expected.Maximise) << name << ": maximise button";
    EXPECT_EQ(bool(hints.Functions & FunctionMinimize), expected.Minimise) << name << ": minimising";
    EXPECT_EQ(bool(hints.Functions & FunctionMaximize), expected.Maximise) << name << ": maximising";
    EXPECT_EQ(bool(hints.Functions & FunctionClose), expected.Close) << name << ": closing";

    const std::vector<std::string> actions = AllowedActions(display, window);
    std::string listed;
    for (const std::string& action : actions) listed += action + " ";
    const struct {
        bool Asked;
        const char* Action;
    } buttons[] = {
        {expected.Minimise, "_NET_WM_ACTION_MINIMIZE"},
        {expected.Maximise, "_NET_WM_ACTION_MAXIMIZE_HORZ"},
        {expected.Maximise, "_NET_WM_ACTION_MAXIMIZE_VERT"},
        {expected.Close, "_NET_WM_ACTION_CLOSE"},
    };
    for (const auto& button : buttons) {
        if (button.Asked) {
            EXPECT_TRUE(Has(actions, button.Action)) << name << " asks for a button the window manager disallows: " << listed;
        }
    }
}

}  // namespace

TEST(TitleBar, UnderOpenboxEveryButtonShownDoesSomething) {
    for (const char* tool : {"xdotool", "Xvfb", "openbox"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    TUnderOpenbox session;
    ASSERT_FALSE(session.Display.isEmpty()) << "Xvfb did not start";
    ASSERT_TRUE(session.Started) << "openbox or the program did not start";
    const char* display = session.DisplayName();

    // The main window: system menu, minimise and close; it keeps its size, so no maximise.
    const unsigned long window = session.FramedWindow(QStringLiteral("Morvex 3D v1.0 --- www.morvex3d.example"));
    ASSERT_NE(window, 0UL) << "no framed main window appeared";
    ExpectTitleBar(display, window, "the main window", {true, true, false, true});
    const std::vector<std::string> actions = AllowedActions(display, window);
    EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") || Has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"))
        << "openbox would maximise the window: a maximise button could do something after all";

    // A message box: close only. (Qt gives X11 windows that can be closed the system menu too: on
    // Motif's title bars the close command lives there.) The Help button is the toolbar's second.
    session.Xdotool({"mousemove", "--window", QString::number(window), "34", "12", "click", "1"});
    const unsigned long box = session.FramedWindow(QStringLiteral("morvex3d"));
    ASSERT_NE(box, 0UL) << "the Help box did not appear framed";
    ExpectTitleBar(display, box, "the Help box", {true, false, false, true});

    ASSERT_TRUE(SendCloseRequest(box, display));
    ASSERT_TRUE(SendCloseRequest(window, display));
    ASSERT_TRUE(session.Game.waitForFinished(10000)) << "the program did not end when its windows were closed";
    EXPECT_EQ(session.Game.exitCode(), 0);
}
