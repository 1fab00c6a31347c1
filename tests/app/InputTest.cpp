// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestSupport.h"

#include "BoardText.h"
#include "Expected.h"

#include "scene/CameraMaths.h"

#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using scene::TVec3;

// Sends synthetic Qt key and mouse events to a shown main window and checks what they do to the
// marker, the camera, the board and the message boxes. The fixture makes a new window for each
// test and supplies the mouse and new-game helpers. Expected camera positions come from a separate
// reference scene that starts where the window's camera stood, so a test takes that position
// before it sends the events. Tests that can open a message box create a TBoxCloser first, because
// the key press or click that opens the box does not return until the box is closed. The last test
// makes its own windows, one per computer opponent.
struct Input : ::testing::Test, TDrivenWindow {
    void SetUp() override {
        Main = ShowMainWindow();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use Main
        // without checking it for null.
        ASSERT_NE(Main, nullptr) << "the main window was never exposed";
    }

    // Where the camera goes from `from` by the given orbit steps, worked out on a scene of its own.
    static TVec3 Orbited(TVec3 from, std::initializer_list<std::pair<float, float>> steps) {
        // The steps are applied one by one in the order given, one OrbitCamera call for each event
        // the window is expected to handle. A test must therefore list its steps as the events
        // arrive, not as one sum.
        scene::TBoardScene reference;
        reference.GLCamera->SetPosition(from);
        for (const auto& [pitch, turn] : steps) reference.OrbitCamera(pitch, turn);
        return reference.GLCamera->Position();
    }
    // The coordinates are those of the view, and they may lie outside it. The same numbers come
    // back from the session's MouseX and MouseY.
    void Press(Qt::MouseButton button, int x, int y) { QTest::mousePress(Main->windowHandle(), button, {}, ViewPoint(x, y)); }
    void Release(Qt::MouseButton button, int x, int y) { QTest::mouseRelease(Main->windowHandle(), button, {}, ViewPoint(x, y)); }
    void MoveTo(int x, int y) { QTest::mouseMove(Main->windowHandle(), ViewPoint(x, y)); }

    void StartGame() { PressKey(*Main, Qt::Key_N, Qt::ControlModifier); }
};

// Compares each axis on its own and within a few float steps, so a failure shows which axis is
// off. The checks are not fatal: a table-driven test goes on to its next case.
void ExpectSame(TVec3 actual, TVec3 expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.X, expected.X) << what;
    EXPECT_FLOAT_EQ(actual.Y, expected.Y) << what;
    EXPECT_FLOAT_EQ(actual.Z, expected.Z) << what;
}

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Keypad = Qt::KeypadModifier;

}  // namespace

// The key table itself is the game core's (its own tests go through every cell); here real Qt key
// events, with Qt's own modifier flags, must reach it and come out as moves and orbits.
TEST_F(Input, QtKeyEventsReachTheKeyTable) {
    struct Case {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        // The marker is put here before the key is pressed. The middle cell {1, 1, 1} leaves room
        // to move both ways on each axis, while the edge cases start at 3 or 0 and must stay
        // there.
        TVec3 Before;
        TVec3 After;                    // the marker afterwards, when the key moves it
        std::pair<float, float> Orbit;  // (pitch, turn), when the key orbits instead
    };
    const TVec3 mid{1, 1, 1};
    // Left and Right change x by +1 and -1, Up and Down change z, and Shift turns Up and Down to
    // y. Ctrl makes the arrows orbit by 5, with one exception: Ctrl+Shift+Up still moves the
    // marker, from {1, 1, 1} to {1, 2, 1}, whereas Ctrl+Shift+Left orbits. Alt and the keypad flag
    // change nothing.
    const std::vector<Case> cases = {
        {"Left", Qt::Key_Left, {}, mid, {2, 1, 1}, {}},
        {"Left at x = 3", Qt::Key_Left, {}, {3, 1, 1}, {3, 1, 1}, {}},
        {"Shift+Left", Qt::Key_Left, Shift, mid, {2, 1, 1}, {}},
        {"Right", Qt::Key_Right, {}, mid, {0, 1, 1}, {}},
        {"Up", Qt::Key_Up, {}, mid, {1, 1, 2}, {}},
        {"Down", Qt::Key_Down, {}, mid, {1, 1, 0}, {}},
        {"Shift+Up", Qt::Key_Up, Shift, mid, {1, 2, 1}, {}},
        {"Shift+Down", Qt::Key_Down, Shift, mid, {1, 0, 1}, {}},
        {"Shift+Down at y = 0", Qt::Key_Down, Shift, {1, 0, 1}, {1, 0, 1}, {}},
        {"Ctrl+Shift+Up", Qt::Key_Up, Ctrl | Shift, mid, {1, 2, 1}, {}},
        {"Alt+Left", Qt::Key_Left, Alt, mid, {2, 1, 1}, {}},
        {"Alt+Shift+Up", Qt::Key_Up, Alt | Shift, mid, {1, 2, 1}, {}},
        {"keypad Left", Qt::Key_Left, Keypad, mid, {2, 1, 1}, {}},
        {"keypad Up", Qt::Key_Up, Keypad, mid, {1, 1, 2}, {}},
        {"Ctrl+Left", Qt::Key_Left, Ctrl, mid, mid, {0, 5}},
        {"Ctrl+Right", Qt::Key_Right, Ctrl, mid, mid, {0, -5}},
        {"Ctrl+Up", Qt::Key_Up, Ctrl, mid, mid, {5, 0}},
        {"Ctrl+Down", Qt::Key_Down, Ctrl, mid, mid, {-5, 0}},
        {"Ctrl+Shift+Left", Qt::Key_Left, Ctrl | Shift, mid, mid, {0, 5}},
        {"Ctrl+Alt+Up", Qt::Key_Up, Ctrl | Alt, mid, mid, {5, 0}},
        {"Ctrl+keypad Down", Qt::Key_Down, Ctrl | Keypad, mid, mid, {-5, 0}},
        {"Ctrl+Shift+N", Qt::Key_N, Ctrl | Shift, mid, mid, {}},
        {"Space", Qt::Key_Space, {}, mid, mid, {}},
    };
    // One game serves the whole table. The orbits of earlier cases add up in the camera, which is
    // why its position is read again for each case.
    StartGame();
    for (const Case& c : cases) {
        PutCursor(c.Before);
        const TVec3 camera = Camera();
        const auto pieces = PieceCount(Main->Session().Game());
        // The address is kept, not the position: a move must shift the existing sphere, not put a
        // new one in its place.
        const scene::TSphere* marker = Main->Scene.Cursor();
        PressKey(*Main, c.Key, c.Modifiers);
        ExpectSame(Cursor(), c.After, c.Name);
        // An Orbit of {0, 0} stands for a key that must leave the camera alone, so the rows that
        // move the marker can leave it empty.
        const bool orbits = c.Orbit != std::pair<float, float>{};
        ExpectSame(Camera(), orbits ? Orbited(camera, {c.Orbit}) : camera, std::string(c.Name) + ": camera");
        EXPECT_EQ(PieceCount(Main->Session().Game()), pieces) << c.Name << " placed or removed a piece";
        EXPECT_EQ(Main->Scene.Cursor(), marker) << c.Name << " replaced the marker";
    }
}

// Enter looks at no modifier: with any of them, and from the keypad, it plays the turn.
TEST_F(Input, EnterPlaysTheTurnWhateverModifiersAreHeld) {
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } cases[] = {
        {"Enter", Qt::Key_Return, {}},       {"Shift+Enter", Qt::Key_Return, Shift},
        {"Ctrl+Enter", Qt::Key_Return, Ctrl}, {"Ctrl+Shift+Enter", Qt::Key_Return, Ctrl | Shift},
        {"Alt+Enter", Qt::Key_Return, Alt},   {"keypad Enter", Qt::Key_Enter, Keypad},
    };
    for (const auto& c : cases) {
        // A new game per case empties the board and puts the marker back at {0, 0, 0}, the cell
        // checked below. Without it, the piece from the first case would satisfy the later ones.
        StartGame();
        PressKey(*Main, c.Key, c.Modifiers);
        EXPECT_EQ(Main->Session().Game().Cell({0, 0, 0}).Owner, game::Human) << c.Name;
        EXPECT_NE(Main->Session().Game().LastComputerMove().x, game::NoMove) << c.Name << ": the computer did not answer";
    }
}

TEST_F(Input, HeldKeysRepeat) {
    StartGame();
    // Six presses with no release between them, starting at x = 0: the marker goes to 1, 2, 3 and
    // then stays at 3 for the rest.
    for (int i = 0; i < 6; ++i) QTest::sendKeyEvent(QTest::Press, Main->windowHandle(), Qt::Key_Left, QString(), {}, i > 0);
    ExpectSame(Cursor(), {3, 0, 0}, "a held Left walks to the edge and stops");
    const TVec3 camera = Camera();
    for (int i = 0; i < 3; ++i) QTest::sendKeyEvent(QTest::Press, Main->windowHandle(), Qt::Key_Up, QString(), Ctrl, i > 0);
    ExpectSame(Camera(), Orbited(camera, {{5, 0}, {5, 0}, {5, 0}}), "a held Ctrl+Up keeps orbiting");
}

TEST_F(Input, BeforeTheFirstGameOnlyTheViewTurns) {
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}) PressKey(*Main, key);
    PressKey(*Main, Qt::Key_Up, Shift);
    PressKey(*Main, Qt::Key_Down, Shift);
    // There is no marker until a game starts, so the arrow keys above had nothing to move.
    EXPECT_EQ(Main->Scene.Cursor(), nullptr);
    EXPECT_EQ(PieceCount(Main->Session().Game()), 0);
    const TVec3 start = Camera();
    PressKey(*Main, Qt::Key_Left, Ctrl);
    PressKey(*Main, Qt::Key_Up, Ctrl);
    ExpectSame(Camera(), Orbited(start, {{0, 5}, {5, 0}}), "Ctrl orbits");
    const TVec3 afterKeys = Camera();
    Press(Qt::LeftButton, 100, 100);
    // Ten pixels to the left: the turn is the old x minus the new one, 100 - 90 = 10.
    MoveTo(90, 100);
    Release(Qt::LeftButton, 90, 100);
    ExpectSame(Camera(), Orbited(afterKeys, {{0, 10}}), "a drag orbits");
}

TEST_F(Input, DragStepsAddUpToThePixelsTravelled) {
    const TVec3 start = Camera();
    Press(Qt::LeftButton, 100, 100);
    MoveTo(103, 105);
    MoveTo(107, 112);
    MoveTo(110, 120);
    Release(Qt::LeftButton, 110, 120);
    // 10 pixels right and 20 down: turns of -3, -4, -3 and pitches of -5, -7, -8.
    ExpectSame(Camera(), Orbited(start, {{-5, -3}, {-7, -4}, {-8, -3}}), "left drag");
    // The session keeps the last position of the drag, from which the next step would be measured.
    EXPECT_EQ(Main->Session().MouseX(), 110);
    EXPECT_EQ(Main->Session().MouseY(), 120);
}

TEST_F(Input, RightDragDoesNotOrbitAndTheNextLeftDragStartsAtItsPress) {
    const TVec3 start = Camera();
    Press(Qt::RightButton, 50, 50);
    MoveTo(80, 90);
    Release(Qt::RightButton, 80, 90);
    Press(Qt::MiddleButton, 60, 60);
    MoveTo(70, 70);
    Release(Qt::MiddleButton, 70, 70);
    ExpectSame(Camera(), start, "right and middle drags");
    // 60 is where the middle button went down. The move to 70 was not recorded, so moves count
    // only while the left button drags.
    EXPECT_EQ(Main->Session().MouseX(), 60);  // their presses still record the position
    Press(Qt::LeftButton, 200, 200);
    MoveTo(205, 200);
    Release(Qt::LeftButton, 205, 200);
    // The turn is measured from the press at 200: 200 - 205 = -5. Measured from the stored 60 it
    // would have been -145.
    ExpectSame(Camera(), Orbited(start, {{0, -5}}), "left drag after them");
}

TEST_F(Input, ALeftDragGoesOnOutsideTheViewAndTheWindow) {
    const TVec3 start = Camera();
    Press(Qt::LeftButton, 10, 10);
    MoveTo(-30, 600);
    MoveTo(700, -40);
    Release(Qt::LeftButton, 700, -40);
    // Pitch comes first, then turn, each the old position minus the new. The first move gives a
    // pitch of -590 and a turn of 40, the second 640 and -730. Positions clamped to the view would
    // give smaller steps.
    ExpectSame(Camera(), Orbited(start, {{10 - 600, 10 + 30}, {600 + 40, -30 - 700}}), "drag beyond the edges");
    EXPECT_EQ(Main->Session().MouseX(), 700);
    EXPECT_EQ(Main->Session().MouseY(), -40);
}

TEST_F(Input, ClicksNeverTakeTheKeyboardFromTheWindow) {
    // Must exist before the click on the Help button, which opens a box that somebody has to
    // close.
    TBoxCloser closer;
    ClickOn(Main->tb_NewGame);  // starts a game
    ASSERT_NE(Main->Scene.Cursor(), nullptr);
    const std::vector<QWidget*> targets = {Main->tb_Help, Main->GLSViewer, Main->p_GLSViewer, Main->tb_Toolbar, Main->tb_NewGame};
    for (QWidget* w : targets) {
        ClickOn(w);
        // Placed after the click, because the click on New Game starts another game and moves the
        // marker. Left then gives {2, 1, 1} for each target, provided the key still reaches the
        // window.
        PutCursor({1, 1, 1});
        PressKey(*Main, Qt::Key_Left);
        ExpectSame(Cursor(), {2, 1, 1}, "after a click on " + w->objectName().toStdString());
    }
    EXPECT_EQ(closer.Boxes.size(), 1u);  // the Help box
}

TEST_F(Input, AfterEveryEndOfGameKeysAreIgnoredButDragsAndNewGameWork) {
    // Each is reached by one Enter at the cursor on its board.
    struct Ending {
        const char* Message;
        TSetUp SetUp;
    };
    const std::vector<Ending> endings = {
        {expected::YouWin, HumanToWin},
        {expected::YouLose, ComputerToWin},
        {expected::GameOver, HumanToFillTheBoard},
    };
    for (const Ending& ending : endings) {
        // A new closer for each ending starts with an empty list, so the counts below cover this
        // ending alone.
        TBoxCloser closer;
        StartGame();
        // Replaces the position in the running game, so that a single Enter finishes it.
        Main->ChangeGame([&](game::TGame& g) { PlaceSetUp(g, ending.SetUp); });
        PressKey(*Main, Qt::Key_Return);
        ASSERT_EQ(closer.Texts(), std::vector<QString>{ending.Message});
        ASSERT_TRUE(Main->Session().Game().GameOver()) << ending.Message;

        const TVec3 cursor = Cursor();
        const TVec3 camera = Camera();
        const auto pieces = PieceCount(Main->Session().Game());
        const scene::TSphere* marker = Main->Scene.Cursor();
        // Fifteen presses, five keys with three modifier states. Ctrl with an arrow is among them:
        // after the end it must not orbit, although it does before the first game.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}) {
            for (Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Shift}, Qt::KeyboardModifiers{Ctrl}})
                PressKey(*Main, key, modifiers);
        }
        ExpectSame(Cursor(), cursor, std::string(ending.Message) + ": marker");
        ExpectSame(Camera(), camera, std::string(ending.Message) + ": camera");
        EXPECT_EQ(PieceCount(Main->Session().Game()), pieces);
        EXPECT_EQ(Main->Scene.Cursor(), marker);
        // Still the box from the winning, losing or filling move: Enter on a finished game must
        // not show the result again.
        EXPECT_EQ(closer.Boxes.size(), 1u);

        Press(Qt::LeftButton, 100, 100);
        // Five pixels up is a pitch of 100 - 95 = 5. The mouse still orbits where the keys do not.
        MoveTo(100, 95);
        Release(Qt::LeftButton, 100, 95);
        ExpectSame(Camera(), Orbited(camera, {{5, 0}}), std::string(ending.Message) + ": drag");

        StartGame();
        EXPECT_FALSE(Main->Session().Game().GameOver()) << ending.Message;
        PressKey(*Main, Qt::Key_Left);
        // The new game put the marker back at {0, 0, 0}, and Left took it one step.
        ExpectSame(Cursor(), {1, 0, 0}, std::string(ending.Message) + ": keys work again");
    }
}

TEST_F(Input, CtrlNNeverReachesTheKeyHandlerButCtrlShiftNDoes) {
    struct TKeySpy : QObject {
        std::vector<std::pair<int, Qt::KeyboardModifiers>> Seen;
        // Returning false lets the event go on to the window, so the spy watches without changing
        // what the key does. It records N alone, so a press of Ctrl or Shift by itself would not
        // upset the counts.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_N) Seen.emplace_back(key->key(), key->modifiers());
            }
            return false;
        }
    } spy;
    Main->installEventFilter(&spy);
    PressKey(*Main, Qt::Key_N, Ctrl);
    EXPECT_TRUE(spy.Seen.empty());
    // Shows that Ctrl+N did start a game, although no key press for N was seen: it was taken as a
    // shortcut first.
    ASSERT_NE(Main->Scene.Cursor(), nullptr);
    // One turn puts down two pieces, the player's and the computer's. A new game would clear them,
    // so the count of 2 below proves that Ctrl+Shift+N started none.
    Main->ChangeGame([](game::TGame& g) { g.PlayTurn(); });
    PressKey(*Main, Qt::Key_N, Ctrl | Shift);
    ASSERT_EQ(spy.Seen.size(), 1u);
    EXPECT_EQ(spy.Seen[0].first, Qt::Key_N);
    EXPECT_EQ(PieceCount(Main->Session().Game()), 2);  // the game goes on untouched
    Main->removeEventFilter(&spy);
}

TEST_F(Input, TheFourEnterGameEndsWithTheAquaLineBehindTheBox) {
    TBoxCloser closer;
    QImage frameBehindBox;
    // Shared by the loop and the callback: the loop stores the frame count just before each Enter,
    // and the callback waits for the count to pass the one stored before the last.
    long framesBeforeLastTurn = 0;
    bool repaintedBehindBox = false;
    // Set before the game starts, as it runs inside the fourth Enter. The picture has to be taken
    // there, while the box is still open.
    closer.WhileOpen = [&](app::TMessageBox&) {
        // The last Enter is still inside its handler, waiting for this box: any frame drawn since
        // it began was drawn while the box is open.
        repaintedBehindBox = QTest::qWaitFor([&] { return Main->GLSViewer->FramesDrawn() > framesBeforeLastTurn; }, 3000);
        frameBehindBox = Main->GLSViewer->grabFramebuffer();
    };
    StartGame();
    for (int i = 0; i < 4; ++i) {
        // The previous turn is on the screen first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Main->GLSViewer->FramesDrawn() > framesBeforeLastTurn; }, 3000))
            << "no frame after " << (i == 0 ? "Ctrl+N" : "Enter ") << (i == 0 ? "" : std::to_string(i)) << ", "
            << framesBeforeLastTurn << " drawn; the window active: " << (QApplication::activeWindow() == Main.get());
        framesBeforeLastTurn = Main->GLSViewer->FramesDrawn();
        PressKey(*Main, Qt::Key_Return);
    }
    EXPECT_TRUE(repaintedBehindBox);
    ASSERT_EQ(closer.Texts(), std::vector<QString>{expected::YouLose});
    EXPECT_EQ(BoardLayers(Main->Session().Game()), FourTurnLoss);
    ASSERT_FALSE(frameBehindBox.isNull());

    // Every computer piece is on the won line, so all of them show aqua and none blue.
    const QImage frame = frameBehindBox.convertToFormat(QImage::Format_RGB32);
    // Widget sizes are in logical pixels but the grabbed image is in device pixels, so positions
    // are multiplied by this ratio.
    const qreal scale = frame.devicePixelRatio();
    const int w = Main->GLSViewer->width(), h = Main->GLSViewer->height();
    // Samples a square of 17 by 17 logical pixels around the projected centre. The projection
    // counts y from the bottom and the image from the top, hence h - at.Y: in a view 400 high, 100
    // becomes row 300, or row 600 of the image at a scale of 2.
    const auto countAround = [&](TVec3 world, auto colourTest) {
        const TVec3 at = scene::ProjectToViewport(*Main->Scene.GLCamera, w, h, world);
        int count = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                count += colourTest(frame.pixelColor(int((at.X + dx) * scale), int((h - at.Y + dy) * scale)));
        return count;
    };
    // Wide limits leave room for shading: (0, 200, 210) passes, while white fails on red. No
    // colour can pass both this test and the blue one, since they need green above 120 and below
    // 60.
    const auto aqua = [](QColor c) { return c.red() < 60 && c.green() > 120 && std::abs(c.green() - c.blue()) < 30; };
    const auto blue = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() > 120; };
    for (const game::TCellPos p : {game::TCellPos{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {0, 3, 0}}) {
        // Neighbouring cells are 2 units apart in the scene, so cell {0, 1, 2} has its centre at
        // (0, 2, 4).
        const TVec3 world{2.0f * p.x, 2.0f * p.y, 2.0f * p.z};
        // The white highlight fills the middle of each sphere; the aqua is around it.
        EXPECT_GT(countAround(world, aqua), 10) << int(p.x) << int(p.y) << int(p.z);
        EXPECT_EQ(countAround(world, blue), 0) << int(p.x) << int(p.y) << int(p.z);
    }
}

TEST_F(Input, NewGameAfterAGameAndOrbitsGivesTheFirstPictureAgain) {
    TBoxCloser closer;
    StartGame();
    const QImage first = Main->GLSViewer->grabFramebuffer();
    // Three turns stop short of the fourth, which would end this game and open the result box.
    for (int i = 0; i < 3; ++i) PressKey(*Main, Qt::Key_Return);
    PressKey(*Main, Qt::Key_Left, Ctrl);
    Press(Qt::LeftButton, 100, 100);
    MoveTo(37, 160);
    Release(Qt::LeftButton, 37, 160);
    // Makes sure the picture really changed; otherwise the comparison at the end would prove
    // nothing.
    ASSERT_NE(Main->GLSViewer->grabFramebuffer(), first);
    StartGame();
    // The images must match exactly, so a new game has to restore the camera as well as the board
    // and the marker.
    EXPECT_EQ(Main->GLSViewer->grabFramebuffer(), first);
}

// The computers chosen for the window: the game's own plays the four-Enter game as the window does
// by default, and the strong one beats a player who presses Enter alone, to the end of the game;
// each plays the game the core plays with the computer of that name.
TEST(Opponents, EachPlaysTheWindowsGameToItsEnd) {
    const struct {
        const char* Name;
        const char* CaptionEnding;
    } cases[] = {{"normal", ""}, {"strong", expected::StrongCaptionEnding}};
    for (const auto& c : cases) {
        TDrivenWindow window;
        const game::TNamedComputer* opponent = game::ComputerNamed(c.Name);
        ASSERT_NE(opponent, nullptr) << c.Name;
        window.Main = ShowMainWindow(*opponent);
        ASSERT_NE(window.Main, nullptr);
        EXPECT_EQ(window.Main->windowTitle(), QString::fromUtf8(expected::Caption) + QString::fromUtf8(c.CaptionEnding));
        TBoxCloser closer;
        PressKey(*window.Main, Qt::Key_N, Qt::ControlModifier);
        // The board has 4 x 4 x 4 = 64 cells and a turn fills two, so 32 turns are enough for any
        // game. The loop stops at the first box, as another Enter would come after the end.
        for (int turn = 0; turn < 32 && closer.Boxes.empty(); ++turn) PressKey(*window.Main, Qt::Key_Return);
        ASSERT_EQ(closer.Texts(), std::vector<QString>{expected::YouLose});
        // Compared by address: only the default computer is held to the fixed four-turn board.
        if (opponent == &game::DefaultComputer()) {
            EXPECT_EQ(BoardLayers(window.Main->Session().Game()), FourTurnLoss);
        }
        // Plays the same game without a window. PlayTurn with an unmoved cursor matches Enter
        // alone, and the boards can agree only if the computer answers the same position in the
        // same way both times.
        game::TGame core;
        core.SetComputer(opponent->Computer);
        core.NewGame();
        for (int turn = 0; turn < 32 && !core.GameOver(); ++turn) core.PlayTurn();
        EXPECT_EQ(BoardLayers(window.Main->Session().Game()), BoardLayers(core));
        EXPECT_TRUE(window.Main->Session().Game().GameOver());
    }
}
