// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on the desktops most players use, GNOME Shell and KDE's KWin, each natively
// on Wayland and through its Xwayland: it draws the board exactly, a game plays to its result
// through the desktop's own input, and no button of a title bar strands the game or ends it.

#include "Desktop.h"
#include "ExpectedQt.h"
#include "ScreenPixels.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPalette>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

int Difference(QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)); }

// Where a window appeared between two pictures of the screen: the pixels of the window colour
// that were not there before (the client area, and the title bar where Qt draws it), and the
// rows just above that changed too (a title bar the desktop draws). Only runs of such pixels
// along a row count: a window that turns inactive as a box opens redraws its caption in grey,
// and single pixels of its edges turn the window colour.
struct TWindowArea {
    QRect Filled;    // the changed pixels of the window colour
    QRect TitleBar;  // the band with the title bar's buttons
};
TWindowArea NewWindow(const QImage& before, const QImage& after, const QRect& within) {
    const QRgb fill = QPalette().color(QPalette::Active, QPalette::Window).rgb() & 0xFFFFFF;
    constexpr int shortestRun = 16;
    QRect filled;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(), run = 0; x <= within.right() + 1; ++x) {
            if (x <= within.right() && (after.pixel(x, y) & 0xFFFFFF) == fill && (before.pixel(x, y) & 0xFFFFFF) != fill) {
                ++run;
                continue;
            }
            if (run >= shortestRun) filled |= QRect(x - run, y, run, 1);
            run = 0;
        }
    TWindowArea area{filled, {}};
    if (filled.isEmpty()) return area;
    // Rows above that changed across the middle of the window belong to a title bar of the desktop's.
    const auto changed = [&](int y) {
        int n = 0;
        for (int x = filled.left() + 10; x < filled.right() - 10; ++x) n += Difference(before.pixel(x, y), after.pixel(x, y)) > 60;
        return n > (filled.width() - 20) / 2;
    };
    int top = filled.top();
    while (top > 0 && changed(top - 1)) --top;
    area.TitleBar = top < filled.top() ? QRect(filled.left(), top, filled.width(), filled.top() - top)
                                       : QRect(filled.left(), filled.top(), filled.width(), 30);  // Qt's own
    return area;
}

// The buttons at the right end of a title bar: runs of columns with ink (pixels far from the
// bar's own colour, its commonest, since a round corner shows the desktop), from the right, with
// the middle of each. The ink of an inactive window's buttons is grey (Qt's #bebebe on #efefef).
std::vector<QPoint> TitleBarButtons(const QImage& screen, const QRect& bar) {
    const int right = bar.right() - 3, left = std::max(bar.left(), bar.right() - 90);
    std::map<QRgb, int> colours;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = left; x <= right; ++x) ++colours[screen.pixel(x, y)];
    const QRgb ground = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    std::vector<QPoint> buttons;
    int gap = 0, inkLeft = -1, inkRight = -1, inkTop = bar.bottom(), inkBottom = bar.top();
    for (int x = right; x > left; --x) {
        bool ink = false;
        for (int y = bar.top() + 4; y < bar.bottom() - 3; ++y)
            if (Difference(screen.pixel(x, y), ground) > 100) {
                ink = true;
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        if (ink) {
            if (inkRight < 0) inkRight = x;
            inkLeft = x;
            gap = 0;
        } else if (inkRight >= 0 && ++gap > 3) {
            buttons.emplace_back((inkLeft + inkRight) / 2, (inkTop + inkBottom) / 2);
            inkRight = -1;
            inkTop = bar.bottom(), inkBottom = bar.top();
        }
        if (gap > 24 && !buttons.empty()) break;  // the caption is further on
    }
    return buttons;
}

// Whether a title bar of Qt's is drawn as that of the window with the keyboard: its buttons are
// black there, and grey (#bebebe) on the other windows.
bool DrawnActive(const QImage& screen, const QRect& bar) {
    const QRect buttons = QRect(QPoint(std::max(bar.left(), bar.right() - 90), bar.top() + 4), QPoint(bar.right() - 3, bar.bottom() - 3)) & screen.rect();
    for (int y = buttons.top(); y <= buttons.bottom(); ++y)
        for (int x = buttons.left(); x <= buttons.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 100) return true;
    return false;
}

// The view: the black area within the window that appeared since the desktop was empty (KWin's
// own desktop is black too).
QRect ViewIn(const QImage& screen, const QImage& desk) {
    const QRect window = NewWindow(desk, screen, screen.rect()).Filled;
    if (window.isEmpty()) return {};
    QRect region = QRect(window.left(), window.top(), window.width(), 560) & screen.rect();
    // The window ends where the panel's bevel at its left edge does.
    int bottom = window.bottom();
    while (bottom + 1 <= region.bottom() && (screen.pixel(window.left(), bottom + 1) & 0xFFFFFF) != 0) ++bottom;
    region.setBottom(bottom);
    return BlackArea(screen.copy(region)).translated(region.topLeft());
}

// The pixels of an area that differ between two pictures of the screen, those in the rectangles
// left out not counted.
int ChangedPixels(const QImage& a, const QImage& b, const QRect& area, const std::vector<QRect>& leftOut) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF) &&
                std::none_of(leftOut.begin(), leftOut.end(), [&](const QRect& r) { return r.contains(x, y); }))
                ++changed;
    return changed;
}

// What a leg shows on a release of its desktop: the buttons (minimise, maximise, close) of the
// window's title bar and of the box's, whether the box opens centred over the window, and whether
// the title bars are Qt's, which show which window has the keyboard.
struct TShows {
    int WindowButtons;
    int BoxButtons;
    bool BoxOverWindow;
    bool QtTitleBars;
};

struct TLeg {
    const char* Name;
    TDesktop::TKind Kind;
    bool Wayland;
    TShows (*Shows)(int version);  // by the desktop's major version
};

std::ostream& operator<<(std::ostream& out, const TLeg& leg) { return out << leg.Name; }

class OnDesktop : public ::testing::TestWithParam<TLeg> {};

}  // namespace

TEST_P(OnDesktop, PlaysAGameAndNoTitleBarButtonStrandsIt) {
    const TLeg& leg = GetParam();
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<TDesktop> desktop = TDesktop::Start(leg.Kind);
    ASSERT_TRUE(desktop->Error().isEmpty()) << "the desktop did not start: " << desktop->Error().toStdString();
    const TShows expected = leg.Shows(desktop->Version());
    const QImage empty = desktop->Screen();
    ASSERT_FALSE(empty.isNull()) << "no picture of the screen";
    const auto folder = [&](const QString& name) { return desktop->RuntimeFolder() + '/' + name; };
    // MORVEX_DESKTOP_SCREENSHOTS names a folder that keeps the pictures of the screen at each step.
    const QString keepIn = qEnvironmentVariable("MORVEX_DESKTOP_SCREENSHOTS");
    const auto keep = [&](const QImage& picture, const char* step) {
        if (!keepIn.isEmpty()) picture.save(QStringLiteral("%1/%2-%3.png").arg(keepIn, QString::fromLatin1(leg.Name), QString::fromLatin1(step)));
    };

    // The empty board as the window draws it on this desktop, from a process of the test's own.
    QProcess drawer;
    drawer.setProcessEnvironment(desktop->ProgramEnvironment(leg.Wayland));
    drawer.setProcessChannelMode(QProcess::ForwardedChannels);
    drawer.start(QStringLiteral(MORVEX_SCREENSHOT), {QStringLiteral("--empty-board"), folder("board.png")});
    ASSERT_TRUE(drawer.waitForFinished(30000) && drawer.exitCode() == 0) << "the board picture was not drawn";
    const QImage board = QImage(folder("board.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), expected::ViewSize);
    QTest::qWait(500);  // its window gone from the screen
    const QImage desk = desktop->Screen();
    keep(desk, "desk");

    QProcess game;
    game.setProcessEnvironment(desktop->ProgramEnvironment(leg.Wayland));
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(MORVEX3D_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    const auto running = [&] { return game.state() == QProcess::Running; };

    QImage screen;
    QRect view;
    int differing = -1;
    const auto shows = [&](const std::function<bool()>& condition, int timeoutMs = 20000) {
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(200);
            screen = desktop->Screen();
        } while (!condition() && running() && waited.elapsed() < timeoutMs);
        return condition();
    };
    // The screen at rest: two pictures in a row alike. The shadow of a box shown anew, which
    // reaches over the view, darkens in steps as the box takes the focus.
    const auto settled = [&] {
        QElapsedTimer waited;
        waited.start();
        QImage previous;
        do {
            previous = screen;
            QTest::qWait(200);
            screen = desktop->Screen();
        } while (screen != previous && running() && waited.elapsed() < 20000);
        return screen == previous;
    };
    EXPECT_TRUE(shows([&] {
        view = ViewIn(screen, desk);
        differing = view.isNull() ? -1 : DifferingPixels(screen, view, board);
        return view.size() == board.size() && differing == 0;
    })) << "the view is " << view.width() << " x " << view.height() << ", " << differing
        << " pixels differ from the board the window draws";
    ASSERT_TRUE(running()) << "the program ended";
    keep(screen, "window");

    const TWindowArea window = NewWindow(desk, screen, screen.rect());
    std::vector<QPoint> windowButtons = TitleBarButtons(screen, window.TitleBar);
    const auto rect = [](const QRect& r) { return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()); };
    EXPECT_EQ(int(windowButtons.size()), expected.WindowButtons) << "buttons on the window's title bar " << rect(window.TitleBar) << " in " << rect(window.Filled);

    // A game to its result: Ctrl+N and four turns bring the computer's win and its box.
    desktop->Click(view.center());
    desktop->Key({TDesktop::TKey::Control, TDesktop::TKey::N});
    QImage beforeBox;
    for (int turn = 0; turn < 4; ++turn) {
        QTest::qWait(300);
        if (turn == 3) beforeBox = desktop->Screen();
        desktop->Key({TDesktop::TKey::Return});
    }
    TWindowArea box;
    const auto boxShown = [&] {
        box = NewWindow(beforeBox, screen, screen.rect());
        return box.Filled.width() > 100 && box.Filled.height() > 50;
    };
    const bool boxAppeared = shows(boxShown);
    keep(beforeBox, "before-box");
    keep(screen, "box");
    ASSERT_TRUE(boxAppeared) << "no result box appeared";
    const std::vector<QPoint> boxButtons = TitleBarButtons(screen, box.TitleBar);
    EXPECT_EQ(int(boxButtons.size()), expected.BoxButtons) << "buttons on the box's title bar " << rect(box.TitleBar) << " in " << rect(box.Filled);
    // Centred across the window, and wholly over it (Mutter leaves twice the room below as above).
    const QRect windowFrame = window.Filled.united(window.TitleBar), boxFrame = box.Filled.united(box.TitleBar);
    if (expected.BoxOverWindow) {
        EXPECT_TRUE(std::abs(boxFrame.center().x() - windowFrame.center().x()) <= 2 && windowFrame.contains(boxFrame))
            << "the box at " << rect(boxFrame) << " is not centred over the window at " << rect(windowFrame);
    }

    // Minimise and maximise, where the box's title bar has them: the box comes back, and the
    // program is still there to take its Enter. A box shown anew may be placed elsewhere (Mutter
    // 43 places a box of Qt's on Wayland as any new window), so it is looked for afresh each time.
    const auto boxNow = [&] { return NewWindow(beforeBox, screen, screen.rect()); };
    const auto boxBack = [&] { return boxNow().Filled.width() > 100; };
    const auto boxGone = [&] { return !boxBack(); };
    // Back for the next key or click meant for it: with the keyboard, where the title bars show
    // it, and standing still, at the same place in the next picture too. (A box that the program
    // shows anew is there before the desktop has given it the keyboard; a key sent then goes to
    // the blocked window, and a click may find the box elsewhere.)
    const auto boxReady = [&] {
        const TWindowArea now = boxNow();
        if (now.Filled.width() <= 100 || (expected.QtTitleBars && !DrawnActive(screen, now.TitleBar))) return false;
        QTest::qWait(200);
        screen = desktop->Screen();
        return boxNow().Filled == now.Filled;
    };
    if (boxButtons.size() >= 2) {
        // KWin on X11 minimises the window with its modal box: both come back by themselves.
        desktop->Click(boxButtons.back());  // minimise: the left-most
        // The pointer leaves the title bar before the box comes back: a box back under it would
        // show the button's tooltip, over the view, until the pointer next moves.
        desktop->Move(QPoint(view.center().x(), view.bottom() + 40));
        // KWin 6 on Wayland minimises the window with its modal box, and there nothing but the
        // desktop brings a minimised window back: the player does it with the desktop's window
        // switcher, and the box must come back with the window.
        if (!shows(boxBack, 5000) && NewWindow(desk, screen, screen.rect()).Filled.isEmpty()) {
            keep(screen, "minimised-with-box");
            desktop->Key({TDesktop::TKey::Alt, TDesktop::TKey::Tab});
        }
        EXPECT_TRUE(shows(boxReady)) << "the minimised box did not come back with the keyboard";
        keep(screen, "box-back");
        // A click on the blocked window brings it back too: at a corner of the view that the box
        // does not cover (over the view's middle, where a box centred over the window stands, it
        // would hit the box's OK button).
        const TWindowArea now = boxNow();
        const QRect covered = now.Filled.united(now.TitleBar).adjusted(-10, -10, 10, 10);
        const QRect inner = view.adjusted(10, 10, -10, -10);
        for (const QPoint corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
            if (!covered.contains(corner)) {
                desktop->Click(corner);
                break;
            }
        EXPECT_TRUE(shows(boxReady)) << "the box is not back with the keyboard after a click on the window";
    }
    if (boxButtons.size() == 3) {
        const TWindowArea own = boxNow();
        const std::vector<QPoint> buttons = TitleBarButtons(screen, own.TitleBar);
        ASSERT_EQ(buttons.size(), 3u) << "buttons on the box's title bar " << rect(own.TitleBar);
        desktop->Click(buttons[1]);  // maximise
        EXPECT_TRUE(shows([&] { return boxNow().Filled.width() > 1000; })) << "the box was not maximised";
        ASSERT_TRUE(running()) << "maximising the box ended the program";
        keep(screen, "maximised-box");
        const std::vector<QPoint> maximised = TitleBarButtons(screen, boxNow().TitleBar);
        ASSERT_EQ(maximised.size(), 3u);
        desktop->Click(maximised[1]);  // and back
        EXPECT_TRUE(shows([&] { return boxNow().Filled == own.Filled; }))
            << "the box did not come back to its own size and place " << rect(own.Filled);
    }
    ASSERT_TRUE(running()) << "the program ended";

    // The window behind the box takes no input while the box is up: a click on the toolbar's New
    // Game and a drag across the view, from a corner of the view that the box leaves free, change
    // neither the board nor the view, and the box stays. (The same click and drag after the box.)
    const QPoint newGame = view.topLeft() + expected::NewGameFromView;
    QPoint dragFrom, dragTo;
    {
        const TWindowArea before = boxNow();
        const QRect covered = before.Filled.united(before.TitleBar).adjusted(-10, -10, 10, 10);
        EXPECT_FALSE(covered.contains(newGame)) << "the box at " << rect(covered) << " covers New Game";
        const QRect inner = view.adjusted(10, 10, -10, -10);
        for (const QPoint corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
            if (!covered.contains(corner)) {
                dragFrom = corner;
                break;
            }
        ASSERT_FALSE(dragFrom.isNull()) << "the box at " << rect(covered) << " covers every corner of the view";
        // A third of the view across, towards its middle: a third of a turn about the board.
        dragTo = dragFrom + QPoint(dragFrom.x() < view.center().x() ? 120 : -120, 0);
        EXPECT_TRUE(settled()) << "the screen does not come to rest while the box is up";
        const QImage blocked = screen;
        desktop->Click(newGame);
        // The drag's press only once the box has the keyboard again: a press on the window just
        // after the box took it (within Qt's round trip to the compositor) leaves the program
        // told of neither change of focus, and the box without the keyboard. Where the click gives
        // the window the focus (KWin on Wayland), the box, shown anew, takes it back, and the
        // screen is as it was; KWin keeps the focus with the window when the press comes while the
        // box is being shown.
        EXPECT_TRUE(shows(boxReady)) << "the box is not back with the keyboard after a click on New Game";
        shows([&] { return screen == blocked; }, 5000);
        EXPECT_TRUE(settled()) << "the screen does not come to rest after a click on the window";
        desktop->Drag(dragFrom, dragTo);
        QTest::qWait(1000);  // time for a change to be drawn
        EXPECT_TRUE(shows(boxReady)) << "the box is not back with the keyboard after a click and a drag on the window it blocks";
        EXPECT_TRUE(settled()) << "the screen does not come to rest after a drag on the window";
        keep(screen, "blocked-input");
        const TWindowArea after = boxNow();
        const int changed =
            ChangedPixels(blocked, screen, view, {covered, after.Filled.united(after.TitleBar).adjusted(-10, -10, 10, 10)});
        EXPECT_EQ(changed, 0) << "pixels of the view changed after a click on New Game and a drag while the box is up";
        ASSERT_TRUE(running()) << "the program ended";
    }

    desktop->Key({TDesktop::TKey::Return});
    EXPECT_TRUE(shows(boxGone)) << "Enter did not close the box";
    // The game is over: the keys rest, but Ctrl+N starts the next one.
    desktop->Key({TDesktop::TKey::Control, TDesktop::TKey::N});
    // A new game: no red piece left in the view.
    const auto redPieces = [&] {
        int red = 0;
        for (int y = view.top(); y <= view.bottom(); ++y)
            for (int x = view.left(); x <= view.right(); ++x) {
                const QRgb c = screen.pixel(x, y);
                red += expected::IsRedPiecePixel(qRed(c), qGreen(c), qBlue(c));
            }
        return red;
    };
    EXPECT_TRUE(shows([&] { return redPieces() == 0; })) << "Ctrl+N did not start a new game";
    keep(screen, "new-game");

    // With the box closed, New Game ends the game Enter began, and the drag turns the view (and
    // takes the pointer off the button, whose tooltip would stand over the view).
    {
        desktop->Key({TDesktop::TKey::Return});
        EXPECT_TRUE(shows([&] { return redPieces() > 0; })) << "Enter placed no piece";
        desktop->Click(newGame);
        EXPECT_TRUE(shows([&] { return redPieces() == 0; })) << "the toolbar's New Game did not start a new game";
        keep(screen, "new-game-button");
        const QImage still = screen.copy(view);
        desktop->Drag(dragFrom, dragTo);
        EXPECT_TRUE(shows([&] { return DifferingPixels(screen, view, still) > view.width() * view.height() / 50; }))
            << "the drag did not turn the view";
        keep(screen, "turned");
    }

    // Minimise, where the window's title bar has it: the window leaves the screen, the program
    // goes on, and the desktop's window switcher (Alt+Tab) brings it back as it was.
    if (windowButtons.size() >= 2) {
        const QImage shown = screen.copy(view);
        desktop->Click(windowButtons.back());  // the left-most
        EXPECT_TRUE(shows([&] { return NewWindow(desk, screen, screen.rect()).Filled.isEmpty(); })) << "the window was not minimised";
        keep(screen, "minimised-window");
        ASSERT_TRUE(running()) << "minimising the window ended the program";
        desktop->Key({TDesktop::TKey::Alt, TDesktop::TKey::Tab});
        EXPECT_TRUE(shows([&] { return DifferingPixels(screen, view, shown) == 0; })) << "the minimised window did not come back as it was";
        windowButtons = TitleBarButtons(screen, NewWindow(desk, screen, screen.rect()).TitleBar);
        ASSERT_TRUE(running()) << "the program ended";
    }

    // Maximise, where the window's title bar has it: the view grows and shows more of the scene;
    // pressed again, the window is back at its own size, the view the board's again.
    if (windowButtons.size() == 3) {
        desktop->Click(windowButtons[1]);
        QRect grown;
        EXPECT_TRUE(shows([&] {
            grown = ViewIn(screen, desk);
            return grown.width() > 1000;
        })) << "the window was not maximised: the view is " << rect(grown);
        ASSERT_TRUE(running()) << "maximising the window ended the program";
        keep(screen, "maximised-window");
        const std::vector<QPoint> maximised = TitleBarButtons(screen, NewWindow(desk, screen, screen.rect()).TitleBar);
        ASSERT_EQ(maximised.size(), 3u);
        desktop->Click(maximised[1]);
        EXPECT_TRUE(shows([&] { return ViewIn(screen, desk).size() == board.size(); }))
            << "the window did not come back to its own size";
        windowButtons = TitleBarButtons(screen, NewWindow(desk, screen, screen.rect()).TitleBar);
        ASSERT_TRUE(running()) << "the program ended";
    }

    // The window's close button ends the program with status 0.
    ASSERT_FALSE(windowButtons.empty());
    desktop->Click(windowButtons.front());
    EXPECT_TRUE(game.waitForFinished(10000)) << "the close button did not end the program";
    EXPECT_EQ(game.exitCode(), 0);
    std::printf("%s: %.1f s; the window at %s, the box at %s\n", leg.Name, double(clock.elapsed()) / 1000,
                rect(window.Filled.united(window.TitleBar)).c_str(), rect(box.Filled.united(box.TitleBar)).c_str());
}

// GNOME on Wayland leaves the title bars to Qt, which draws minimise, maximise and close on
// every window; Mutter 48 centres the box over the window, as it does every Wayland window that
// has a parent, where Mutter 43 places it as any new window. Through Xwayland, Mutter 43's title
// bars show close alone; from Mutter 44 on, mutter-x11-frames (GTK 4) draws them, with minimise
// and close. KWin draws Breeze's minimise and close on both (no maximise on windows of a fixed size).
INSTANTIATE_TEST_SUITE_P(
    Desktops, OnDesktop,
    ::testing::Values(TLeg{"GnomeShellWayland", TDesktop::TKind::GnomeShell, true,
                           [](int version) { return TShows{3, 3, version >= 48, true}; }},
                      TLeg{"GnomeShellXwayland", TDesktop::TKind::GnomeShell, false,
                           [](int version) { return version < 44 ? TShows{1, 1, false, false} : TShows{2, 2, false, false}; }},
                      TLeg{"KWinWayland", TDesktop::TKind::KWin, true, [](int) { return TShows{2, 2, false, false}; }},
                      TLeg{"KWinXwayland", TDesktop::TKind::KWin, false, [](int) { return TShows{2, 2, false, false}; }}),
    [](const ::testing::TestParamInfo<TLeg>& info) { return std::string(info.param.Name); });
