// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program itself, started as its own process and played through real X input events
// (xdotool), the way a player's keyboard reaches it; and under a real window manager, where its
// frames stand and what their title bars offer.

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ExpectedQt.h"
#include "OwnXServer.h"
#include "RunningProgram.h"
#include "XClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

QProcessEnvironment EnvironmentWithDisplay(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

const QString Caption = QString::fromUtf8(expected::Caption);
const QString BoxCaption = QStringLiteral("morvex3d");

bool Installed(std::initializer_list<const char*> tools, std::string& missing) {
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) missing = tool;
    return missing.empty();
}

// openbox on an X server of the test's own; both stop with the object. Running tells whether the
// window manager came up.
class TOpenboxSession {
public:
    TOpenboxSession() {
        if (Server.Display.isEmpty()) return;
        WindowManager.setProcessEnvironment(EnvironmentWithDisplay(Server.Display));
        WindowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        WindowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
        Running = WindowManager.waitForStarted(10000) &&
                  QTest::qWaitFor([&] { return WindowManagerRunning(DisplayName()); }, 20000);
    }
    ~TOpenboxSession() {
        WindowManager.terminate();
        WindowManager.waitForFinished(5000);
    }
    TOpenboxSession(const TOpenboxSession&) = delete;
    TOpenboxSession& operator=(const TOpenboxSession&) = delete;

    const QString& Display() const { return Server.Display; }
    const char* DisplayName() const { return Server.DisplayName(); }
    const QString& ServerFailure() const { return Server.Failure; }
    bool Running = false;

private:
    TOwnXServer Server;  // 1024 x 768
    QProcess WindowManager;
};

// Motif's decoration and function bits, as window managers read them from _MOTIF_WM_HINTS.
constexpr long DecorTitle = 1 << 3, DecorMenu = 1 << 4, DecorMinimize = 1 << 5, DecorMaximize = 1 << 6;
constexpr long FunctionMinimize = 1 << 3, FunctionMaximize = 1 << 4, FunctionClose = 1 << 5;
constexpr long HintsFunctions = 1 << 0, HintsDecorations = 1 << 1;

int RedPixels(const TWindowPixels& pixels) {
    int count = 0;
    for (const std::uint32_t rgb : pixels.Rgb) {
        count += expected::IsRedPiecePixel(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    }
    return count;
}

// The view (below the 24-pixel toolbar, inside the panel's bevels) once a frame is drawn: black,
// with the grey lines of the lattice.
struct TViewPixels {
    int Black = 0;
    int Grey = 0;
    bool BoardDrawn() const { return Black >= 100000 && Grey >= 500; }
};
TViewPixels ViewPixels(const TWindowPixels& pixels) {
    TViewPixels view;
    // A little inside the view's edges; the view stands at (2, 26) in the client area.
    for (int y = 30; y < std::min(pixels.Height, 26 + expected::ViewHeight); ++y)
        for (int x = 4; x < std::min(pixels.Width, 2 + expected::ViewWidth - 2); ++x) {
            const std::uint32_t rgb = pixels.Rgb[static_cast<std::size_t>(y * pixels.Width + x)];
            const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
            view.Black += rgb == 0;
            view.Grey += r > 40 && r == g && g == b;
        }
    return view;
}

// The built program, started as a test starts it.
class TGame : public TRunningProgram {
public:
    explicit TGame(TProgramOptions options = {}) : TRunningProgram(QStringLiteral(MORVEX3D_PROGRAM), std::move(options)) {}
    bool WaitForBoard(unsigned long window) const {
        return WaitForPixels(window, [](const TWindowPixels& pixels) { return ViewPixels(pixels).BoardDrawn(); });
    }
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

// The program on an X server of the test's own under openbox; everything stops with the test.
class UnderOpenbox : public ::testing::Test {
protected:
    void SetUp() override {
        std::string missing;
        if (!Installed({"xdotool", "Xvfb", "openbox"}, missing)) GTEST_SKIP() << missing << " is not installed";
        Session = std::make_unique<TOpenboxSession>();
        ASSERT_FALSE(Session->Display().isEmpty()) << Session->ServerFailure().toStdString();
        ASSERT_TRUE(Session->Running) << "openbox did not start";
        TProgramOptions options;
        options.Display = Session->Display();
        Game = std::make_unique<TGame>(options);
        ASSERT_TRUE(Game->Started);
    }

    // The program's window of that name once the window manager has framed it and said what it
    // allows; 0 when none came.
    unsigned long Framed(const QString& name) const {
        unsigned long found = 0;
        (void)QTest::qWaitFor(
            [&] { return (found = Game->WaitForWindow(name, 0)) != 0 && !AllowedActions(Session->DisplayName(), found).empty(); },
            20000);
        return found;
    }
    // Whether a window of that name is shown (viewable) within the time, or, for false, is gone.
    bool Shown(const QString& name, bool shown) const {
        return QTest::qWaitFor([&] { return (Game->WaitForWindow(name, 0) != 0) == shown; }, 10000);
    }
    // Activates a window and waits until the window manager has made it the active one and put its
    // frame back where it was: openbox slides a window back from its icon.
    bool Activate(unsigned long window, QRect frame) const {
        const QString id = QString::number(window);
        Game->Xdotool({"windowactivate", "--sync", id});
        return QTest::qWaitFor([&] { return Game->Xdotool({"getactivewindow"}) == id && FrameOf(window) == frame; }, 10000);
    }
    QRect FrameOf(unsigned long window) const {
        const TWindowFrame frame = OuterFrame(Session->DisplayName(), window);
        return frame.Known ? QRect(frame.X, frame.Y, frame.Width, frame.Height) : QRect();
    }

    // A click on a button of the window's title bar, with the real pointer. openbox's theme puts
    // close, maximise and iconify at the right end of the title bar, in that order from the right,
    // one every title height less 4 pixels, centred 1 pixel in from half a title height.
    enum TButton { Close, Maximise, Iconify };
    void Press(unsigned long window, TButton button) const {
        const TWindowFrame frame = OuterFrame(Session->DisplayName(), window);
        ASSERT_TRUE(frame.Known);
        const int border = (frame.Width - frame.ClientWidth) / 2;
        const int title = frame.Height - frame.ClientHeight - border;
        const int x = frame.X + frame.Width - border - title / 2 - int(button) * (title - 4);
        const int y = frame.Y + title / 2;
        Game->Xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
    }

    std::unique_ptr<TOpenboxSession> Session;
    std::unique_ptr<TGame> Game;  // ends before the session
};

TEST(Program, PlaysATurnFromRealKeysAndClosesWithStatusZero) {
    std::string missing;
    if (!Installed({"xdotool"}, missing)) GTEST_SKIP() << missing << " is not installed";
    TGame game;
    ASSERT_TRUE(game.Started);

    const unsigned long window = game.WaitForWindow(Caption);
    ASSERT_NE(window, 0UL) << "no window with the caption appeared";
    EXPECT_EQ(game.Xdotool({"getwindowname", QString::number(window)}), Caption);

    game.Xdotool({"windowfocus", "--sync", QString::number(window)});
    ASSERT_TRUE(game.WaitForBoard(window)) << "the board was never drawn";
    EXPECT_EQ(RedPixels(game.Pixels(window)), 0);

    game.Xdotool({"key", "--delay", "100", "ctrl+n", "Return"});
    EXPECT_TRUE(game.WaitForPixels(window, [](const TWindowPixels& pixels) { return RedPixels(pixels) > 50; }, 5000))
        << "the human's red piece never appeared";

    ASSERT_TRUE(game.CloseAndWait(window)) << "the program did not end when its window was closed; its windows: "
                                           << game.Windows();
    EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process.exitCode(), 0);
}

TEST(Program, WithoutOpenGLSaysSoAndExitsNonZero) {
    std::string missing;
    if (!Installed({"xdotool"}, missing)) GTEST_SKIP() << missing << " is not installed";
    TProgramOptions options;
    options.Environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));  // Qt gets no GLX and no EGL
    options.ForwardOutput = false;
    TGame game(options);
    ASSERT_TRUE(game.Started);

    const unsigned long boxWindow = game.WaitForWindow(BoxCaption);
    ASSERT_NE(boxWindow, 0UL) << "no error box appeared";
    const QString box = QString::number(boxWindow);
    game.Xdotool({"windowfocus", "--sync", box});
    game.Xdotool({"key", "Return"});
    ASSERT_TRUE(game.Process.waitForFinished(10000));
    EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(game.Process.readAllStandardError()).contains(QStringLiteral("No OpenGL rendering context")));
}

// Without GLX, Qt draws through EGL on the same X server: the game must come up and draw, not fail.
TEST(Program, OnAnXServerWithoutGlxItDrawsTheBoard) {
    std::string missing;
    if (!Installed({"xdotool", "Xvfb"}, missing)) GTEST_SKIP() << missing << " is not installed";
    TXServerOptions withoutGlx;
    withoutGlx.Arguments = {"-extension", "GLX"};
    const TOwnXServer server(withoutGlx);
    ASSERT_FALSE(server.Display.isEmpty()) << server.Failure.toStdString();
    ASSERT_FALSE(ServerHasExtension(server.DisplayName(), "GLX"));

    TProgramOptions options;
    options.Display = server.Display;
    options.ForwardOutput = false;
    TGame game(options);
    ASSERT_TRUE(game.Started);
    const unsigned long window = game.WaitForWindow(Caption);
    ASSERT_NE(window, 0UL) << "no window appeared; windows on the display: " << game.Windows(true)
                           << "; the program said: " << game.Process.readAllStandardError().toStdString();

    game.WaitForBoard(window);
    const TViewPixels view = ViewPixels(game.Pixels(window));
    EXPECT_GE(view.Black, 100000);
    EXPECT_GE(view.Grey, 500) << "no lattice drawn";

    ASSERT_TRUE(game.CloseAndWait(window));
    EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process.exitCode(), 0) << game.Process.readAllStandardError().toStdString();
}

// Under a real window manager (openbox) the frame, not the client area, stands at the designed
// corner, and a message box is centred with its frame.
TEST_F(UnderOpenbox, TheFramesStandWhereTheyShould) {
    const char* display = Session->DisplayName();
    TGame& game = *Game;
    const unsigned long window = game.WaitForWindow(Caption);
    ASSERT_NE(window, 0UL) << "no window appeared";
    TWindowFrame frame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (frame = OuterFrame(display, window)).Known; }, 10000));
    EXPECT_EQ(QPoint(frame.X, frame.Y), expected::WindowPosition);
    EXPECT_EQ(QSize(frame.ClientWidth, frame.ClientHeight), expected::ClientSize);
    EXPECT_GT(frame.Height, frame.ClientHeight) << "openbox gave the window no title bar";

    // The Help button, the second of the toolbar.
    game.Xdotool({"mousemove", "--window", QString::number(window), "34", "12", "click", "1"});
    const unsigned long box = game.WaitForWindow(BoxCaption, 10000);
    ASSERT_NE(box, 0UL) << "the Help box did not appear";
    TWindowFrame boxFrame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (boxFrame = OuterFrame(display, box)).Known; }, 10000));
    EXPECT_NEAR(boxFrame.X + boxFrame.Width / 2.0, 1024 / 2.0, 1.0);
    EXPECT_NEAR(boxFrame.Y + boxFrame.Height / 2.0, 768 / 2.0, 1.0);

    ASSERT_TRUE(SendCloseRequest(box, display));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.WaitForWindow(BoxCaption, 0) == 0; }, 5000))
        << "the box's close button did not close it";
    ASSERT_TRUE(game.CloseAndWait(window));
    EXPECT_EQ(game.Process.exitCode(), 0);
}

// Beside a panel the box stands in the middle of what the panel leaves (the work area), not of
// the whole screen, where it would stand half the panel's width off. The panel comes while the
// program runs, as a desktop's panel may.
TEST_F(UnderOpenbox, ABoxBesideAPanelIsCentredOnTheWorkArea) {
    const char* display = Session->DisplayName();
    TGame& game = *Game;
    const unsigned long window = game.WaitForWindow(Caption);
    ASSERT_NE(window, 0UL) << "no window appeared";
    ASSERT_TRUE(QTest::qWaitFor([&] { return OuterFrame(display, window).Known; }, 10000));

    constexpr int PanelWidth = 100;
    const TLeftPanel panel(display, PanelWidth);
    ASSERT_TRUE(panel.Shown());
    TWorkArea area;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (area = WorkArea(display)).Known && area.X == PanelWidth; }, 10000))
        << "openbox did not leave the panel's strip out of the work area";
    ASSERT_EQ(QRect(area.X, area.Y, area.Width, area.Height), QRect(PanelWidth, 0, 1024 - PanelWidth, 768));

    game.Xdotool({"mousemove", "--window", QString::number(window), "34", "12", "click", "1"});  // Help
    const unsigned long box = game.WaitForWindow(BoxCaption, 10000);
    ASSERT_NE(box, 0UL) << "the Help box did not appear";
    TWindowFrame boxFrame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (boxFrame = OuterFrame(display, box)).Known; }, 10000));
    EXPECT_NEAR(boxFrame.X + boxFrame.Width / 2.0, PanelWidth + (1024 - PanelWidth) / 2.0, 1.0);
    EXPECT_NEAR(boxFrame.Y + boxFrame.Height / 2.0, 768 / 2.0, 1.0);

    ASSERT_TRUE(SendCloseRequest(box, display));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.WaitForWindow(BoxCaption, 0) == 0; }, 5000));
    ASSERT_TRUE(game.CloseAndWait(window));
    EXPECT_EQ(game.Process.exitCode(), 0);
}

namespace {

// The program with no display to reach, in English unless the environment names a language; its
// output kept for the test.
TProgramOptions WithoutADisplay(QProcessEnvironment environment = InEnglish()) {
    TProgramOptions options;
    options.Environment = std::move(environment);
    options.Environment.remove(QStringLiteral("DISPLAY"));
    options.Environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    options.ForwardOutput = false;
    return options;
}

}  // namespace

// One line, in the player's language, found as the desktop names it: LANGUAGE first, before the
// system's locale (LANG), a country's language falling back to the language; one the game does
// not speak gives English, with no word of it on stderr. Status 1, with no abort and no crash.
TEST(Program, WithoutADisplaySaysSoInOneLineInThePlayersLanguage) {
    const char* english = "morvex3d: cannot open a window: no display could be reached (DISPLAY is not set)";
    const struct {
        const char* What;
        QProcessEnvironment Environment;
        const char* Line;
    } cases[] = {
        {"English", InEnglish(), english},
        {"hu", InLanguages(QStringLiteral("hu")), expected::hu::NoDisplayLine},
        {"de_AT:fr", InLanguages(QStringLiteral("de_AT:fr")), expected::de::NoDisplayLine},
        {"fr:de on a German system", InLanguages(QStringLiteral("fr:de"), QStringLiteral("de_DE.UTF-8")),
         expected::fr::NoDisplayLine},
        {"ja", InLanguages(QStringLiteral("ja")), english},
    };
    for (const auto& c : cases) {
        TGame game(WithoutADisplay(c.Environment));
        ASSERT_TRUE(game.Process.waitForFinished(10000)) << c.What;
        EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit) << c.What;
        EXPECT_EQ(game.Process.exitCode(), 1) << c.What;
        EXPECT_EQ(QString::fromUtf8(game.Process.readAllStandardError()).trimmed().toStdString(), c.Line) << c.What;
    }
}

// The command line: help and the version on stdout with status 0, before any display is needed;
// a refusal in one line on stderr with status 2. An option neither the game nor Qt knows is known
// to be none only once Qt has taken its own out, on a display.
TEST(Program, AnswersItsOptions) {
    const struct {
        QStringList Arguments;
        bool OnADisplay;
        int Status;
        const char* Out;    // how stdout begins
        const char* Error;  // how stderr ends
    } cases[] = {
        {{"--help"}, false, 0, "Usage: morvex3d [--computer=easy|normal|strong]\n", ""},
        {{"--version"}, false, 0, "morvex3d " MORVEX_VERSION "\n", ""},
        {{"--computer=hard"}, false, 2, "", "morvex3d: there is no computer \"hard\": choose easy, normal or strong\n"},
        {{"--computer"}, false, 2, "", "morvex3d: --computer needs a name: easy, normal or strong\n"},
        {{"--frobnicate"}, true, 2, "", "morvex3d: unknown option \"--frobnicate\" (morvex3d --help lists them)\n"},
    };
    for (const auto& c : cases) {
        TProgramOptions options = c.OnADisplay ? TProgramOptions{} : WithoutADisplay();
        options.Arguments = c.Arguments;
        options.ForwardOutput = false;
        TGame game(options);
        const std::string what = c.Arguments.join(u' ').toStdString();
        ASSERT_TRUE(game.Process.waitForFinished(10000)) << what;
        EXPECT_EQ(game.Process.exitCode(), c.Status) << what;
        EXPECT_TRUE(game.Process.readAllStandardOutput().startsWith(c.Out)) << what;
        const QByteArray error = game.Process.readAllStandardError();
        EXPECT_TRUE(c.OnADisplay ? error.endsWith(c.Error) : error == c.Error) << what << ": " << error.toStdString();
    }
}

// The desktop entry's own line and each of its actions' start the game, the actions with their
// computer, which the caption names.
TEST(Program, EachLauncherLineStartsTheGameWithItsComputer) {
    QFile entry(QStringLiteral(MORVEX_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<QStringList> execs;
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("Exec=")) execs.push_back(QString::fromUtf8(line.mid(5)).split(u' ', Qt::SkipEmptyParts));
    ASSERT_EQ(execs.size(), 3u);
    const char* endings[] = {"", expected::EasyCaptionEnding, expected::StrongCaptionEnding};
    for (std::size_t i = 0; i < execs.size(); ++i) {
        ASSERT_EQ(execs[i].first(), QStringLiteral("morvex3d"));
        TProgramOptions options;
        options.Arguments = execs[i].mid(1);
        TGame game(options);
        const QString caption = Caption + QString::fromUtf8(endings[i]);
        const unsigned long window = game.WaitForWindow(caption);
        ASSERT_NE(window, 0UL) << "no window \"" << caption.toStdString() << "\"; its windows: " << game.Windows();
        ASSERT_TRUE(game.CloseAndWait(window));
        EXPECT_EQ(game.Process.exitCode(), 0);
    }
}

TEST(Program, WritesNoFileOfItsOwn) {
    std::string missing;
    if (!Installed({"xdotool", "strace"}, missing)) GTEST_SKIP() << missing << " is not installed";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString trace = scratch.filePath(QStringLiteral("trace"));
    TProgramOptions options;
    // The sanitizer build's leak check cannot run under a tracer; everything else stays on.
    if (options.Environment.contains(QStringLiteral("ASAN_OPTIONS")))
        options.Environment.insert(QStringLiteral("ASAN_OPTIONS"),
                                   options.Environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    options.Wrapper = QStringList{
        "strace", "-f", "-qq", "-o", trace, "-e",
        "trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,link,linkat,symlink,symlinkat"};
    TGame game(options);
    ASSERT_TRUE(game.Started);

    const unsigned long window = game.WaitForWindow(Caption);
    ASSERT_NE(window, 0UL) << "no window with the caption appeared";
    game.Xdotool({"windowfocus", "--sync", QString::number(window)});
    game.Xdotool({"key", "--delay", "100", "ctrl+n", "Return", "Left", "Return", "ctrl+Left"});
    // The keys reach the program before the close request does; the red pieces show they were played.
    EXPECT_TRUE(game.WaitForPixels(window, [](const TWindowPixels& pixels) { return RedPixels(pixels) > 50; }));
    ASSERT_TRUE(game.CloseAndWait(window, 20000));
    EXPECT_EQ(game.Process.exitCode(), 0);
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

// What each title bar asks openbox for (the Motif hints) and what openbox allows the window
// (_NET_WM_ALLOWED_ACTIONS): no button that would do nothing. The box is then closed as its close
// button closes it, by the window manager's close request.
TEST_F(UnderOpenbox, TheTitleBarsAskOnlyForButtonsThatWork) {
    const char* display = Session->DisplayName();
    TGame& game = *Game;

    // The main window: system menu, minimise and close; it keeps its size, so no maximise.
    const unsigned long window = Framed(Caption);
    ASSERT_NE(window, 0UL) << "no framed main window appeared";
    ExpectTitleBar(display, window, "the main window", {true, true, false, true});
    const std::vector<std::string> actions = AllowedActions(display, window);
    EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") || Has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"))
        << "openbox would maximise the window: a maximise button could do something after all";

    // A message box: close only. (Qt gives X11 windows that can be closed the system menu too: on
    // Motif's title bars the close command lives there.) The Help button is the toolbar's second.
    game.Xdotool({"mousemove", "--window", QString::number(window), "34", "12", "click", "1"});
    const unsigned long box = Framed(BoxCaption);
    ASSERT_NE(box, 0UL) << "the Help box did not appear framed";
    ExpectTitleBar(display, box, "the Help box", {true, false, false, true});

    ASSERT_TRUE(SendCloseRequest(box, display));
    ASSERT_TRUE(game.CloseAndWait(window)) << "the program did not end when its windows were closed";
    EXPECT_EQ(game.Process.exitCode(), 0);
}

// The buttons openbox draws, pressed: minimise hides the window until it is activated again, but
// a box, which blocks the window, comes straight back with it; the window's maximise (openbox draws it beside minimise) leaves the window at
// its designed size; the box's close closes the box and the game goes on; the window's ends it.
TEST_F(UnderOpenbox, TheTitleBarButtonsDoWhatTheyShow) {
    TGame& game = *Game;
    const unsigned long window = Framed(Caption);
    ASSERT_NE(window, 0UL) << "no framed main window appeared";
    ASSERT_TRUE(game.WaitForBoard(window));
    const QRect designed = FrameOf(window);

    Press(window, Iconify);
    ASSERT_TRUE(Shown(Caption, false)) << "minimise left the window on the screen";
    ASSERT_TRUE(Activate(window, designed)) << "the window did not come back where it was";

    Press(window, Maximise);
    QTest::qWait(500);  // time for a maximise to show, had it been done
    EXPECT_EQ(FrameOf(window), designed);

    game.Xdotool({"mousemove", "--window", QString::number(window), "34", "12", "click", "1"});  // Help
    const unsigned long box = Framed(BoxCaption);
    ASSERT_NE(box, 0UL) << "the Help box did not appear framed";
    const QRect boxFrame = FrameOf(box);
    Press(box, Iconify);
    QTest::qWait(500);  // time for openbox to minimise the box, and the window with it
    EXPECT_TRUE(QTest::qWaitFor([&] { return Game->WaitForWindow(BoxCaption, 0) != 0 && FrameOf(box) == boxFrame; }, 10000))
        << "the minimised box did not come back where it was";
    EXPECT_TRUE(Shown(Caption, true)) << "the window did not come back with its box";
    Press(box, Close);
    ASSERT_TRUE(Shown(BoxCaption, false)) << "the box's close button left it open";
    EXPECT_TRUE(game.Running()) << "closing the box ended the program";
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOf(window) == designed; }, 10000) && Shown(Caption, true))
        << "the window did not come back after the box";

    Press(window, Close);
    ASSERT_TRUE(game.Process.waitForFinished(10000)) << "the window's close button did not end the program";
    EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process.exitCode(), 0);
}
