// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestSupport.h"

#include "BoardText.h"
#include "ExpectedQt.h"

#include <QAction>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct Window : ::testing::Test, TDrivenWindow {
    void SetUp() override {
        Main = ShowMainWindow();
        ASSERT_NE(Main, nullptr) << "the main window was never exposed";
    }
    QRect InClient(QWidget* w) const { return QRect(w->mapTo(Main.get(), QPoint(0, 0)), w->size()); }
};

// A window's picture drawn and sent now, with the state it has taken. weston judges a request
// for a new state against the last state the window committed with a picture, not against the
// last one it acknowledged: asked to maximise again before the picture of its normal state has
// gone (a slow frame, under load or with the sanitizers), weston finds nothing to change and
// answers nothing.
void SendAPicture(QWidget& window) { window.repaint(); }

}  // namespace

TEST_F(Window, KeepsItsDesignedGeometry) {
    EXPECT_EQ(Main->size(), expected::ClientSize);
    EXPECT_EQ(Main->minimumSize(), Main->maximumSize());
    if (OnX11()) {  // under Wayland the position is the compositor's choice
        EXPECT_EQ(Main->frameGeometry().topLeft(), expected::WindowPosition);
    }
    EXPECT_EQ(InClient(Main->tb_Toolbar), QRect(0, 0, expected::ClientWidth, expected::ToolbarHeight));
    for (QWidget* button : {Main->tb_NewGame, Main->tb_Help})
        EXPECT_EQ(InClient(button).size(), QSize(expected::ToolButtonWidth, expected::ToolButtonHeight));
    EXPECT_EQ(InClient(Main->tb_NewGame).x(), 0);
    EXPECT_EQ(InClient(Main->tb_Help).x(), expected::ToolButtonWidth);
    EXPECT_EQ(InClient(Main->p_GLSViewer),
              QRect(0, expected::ToolbarHeight, expected::ClientWidth, expected::ClientHeight - expected::ToolbarHeight));
    EXPECT_EQ(InClient(Main->GLSViewer), QRect(expected::ViewInClient, expected::ViewSize));
    EXPECT_EQ(Main->windowTitle(), expected::Caption);
}

// Frames come from changes only: none while nothing happens, one for a change, and a burst of
// changes between two frames is drawn once.
TEST_F(Window, DrawsOnlyAfterAChange) {
    QTest::qWait(1500);
    const int afterStart = Main->GLSViewer->FramesDrawn();
    EXPECT_EQ(afterStart, 1);
    QTest::qWait(500);
    EXPECT_EQ(Main->GLSViewer->FramesDrawn(), afterStart);

    for (int i = 0; i < 10; ++i) Main->Scene.OrbitCamera(0, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main->GLSViewer->FramesDrawn() > afterStart; }, 3000));
    QTest::qWait(500);
    EXPECT_EQ(Main->GLSViewer->FramesDrawn(), afterStart + 1);
}

// Shown again, the window shows the frame the view kept, without drawing it anew.
TEST_F(Window, ShownAgainItShowsTheSamePicture) {
    if (!OnX11()) GTEST_SKIP() << "reads the window back from the X server's screen";
    TBoxCloser closer;
    const long framesBeforeTurn = Main->GLSViewer->FramesDrawn();
    PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
    Main->ChangeGame([](game::TGame& g) { g.PlayTurn(); });
    const auto screenPicture = [&] { return Main->screen()->grabWindow(Main->winId()).toImage(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main->GLSViewer->FramesDrawn() > framesBeforeTurn; }, 3000));
    const QImage before = screenPicture();
    const long frames = Main->GLSViewer->FramesDrawn();

    Main->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Main->windowHandle()->isExposed(); }, 3000));
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    // A wrong picture never turns right; the right one may take a moment to reach the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenPicture() == before; }, 3000));
    EXPECT_EQ(Main->GLSViewer->FramesDrawn(), frames);
}

// Asked by the program, or through the window as a window manager or the title bar Qt draws on
// Wayland asks (there the compositor ends the connection of a maximised window whose size is not
// the one it gave); and back to the designed size.
TEST_F(Window, MaximisingEnlargesTheView) {
    const struct {
        const char* Name;
        std::function<void(Qt::WindowState)> Ask;
    } ways[] = {
        {"the program", [&](Qt::WindowState state) { Main->setWindowState(state); }},
        {"the window", [&](Qt::WindowState state) { Main->windowHandle()->setWindowStates(state); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        way.Ask(Qt::WindowMaximized);
        (void)QTest::qWaitFor([&] { return Main->GLSViewer->width() > expected::ViewWidth; }, 3000);
        SendAPicture(*Main);
        EXPECT_GT(Main->GLSViewer->width(), expected::ViewWidth);
        EXPECT_GT(Main->GLSViewer->height(), expected::ViewHeight);
        EXPECT_EQ(Main->tb_Toolbar->height(), 24);
        way.Ask(Qt::WindowNoState);
        (void)QTest::qWaitFor([&] { return Main->size() == expected::ClientSize; }, 3000);
        SendAPicture(*Main);
        EXPECT_EQ(Main->size(), expected::ClientSize);
        EXPECT_EQ(Main->minimumSize(), Main->maximumSize());
    }
}

TEST_F(Window, ActionsCarryTheirTextsImagesAndShortcut) {
    EXPECT_EQ(Main->act_NewGame->text(), "New Game");
    EXPECT_EQ(Main->act_Help->text(), QString::fromUtf8("S\u00fag\u00f3"));
    EXPECT_EQ(Main->act_NewGame->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Main->tb_NewGame->toolTip(), "New Game (Ctrl+N)");
    EXPECT_EQ(Main->tb_Help->toolTip(), "Help");
    EXPECT_EQ(Main->tb_NewGame->toolButtonStyle(), Qt::ToolButtonIconOnly);
    ASSERT_EQ(Main->ImageList.size(), 2);
    for (const QIcon& image : Main->ImageList) EXPECT_FALSE(image.pixmap(16, 16).isNull());
    EXPECT_EQ(Main->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(":/icons/morvex3d.png").convertToFormat(QImage::Format_ARGB32));
}

TEST(ApplicationTitle, ComesFromTheProgramFileName) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"morvex3d", "morvex3d"}, {"/usr/games/morvex3d", "morvex3d"},
        {"GAME.V2.EXE", "Game"},  {"C:/Games/MORVEX3D.EXE", "Morvex3d"},
        {"mOrVeX", "morvex"},     {".hidden", ""},
    };
    for (const auto& [file, title] : cases) EXPECT_EQ(app::ApplicationTitleFromFileName(file), title) << file.toStdString();
}

// A box's text breaks its lines where the text has a carriage return, a line feed or both.
TEST(MessageBoxText, EveryLineBreakBecomesOne) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"a\r\rb", "a\n\nb"}, {"a\r\nb", "a\nb"}, {"a\nb", "a\nb"},     {"a\n\rb", "a\n\nb"},
        {"\ra\r", "\na\n"},   {"a\r\n\r\nb", "a\n\nb"}, {"no break", "no break"}, {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(app::TMessageBox::DisplayText(text), shown) << text.toStdString();
}

TEST_F(Window, HelpBoxShowsTheTextUnderTheApplicationTitle) {
    TBoxCloser closer;
    bool hasIcon = true;
    int lines = 0;
    closer.WhileOpen = [&](app::TMessageBox& box) {
        hasIcon = false;
        for (QLabel* label : box.findChildren<QLabel*>())
            if (!label->pixmap().isNull()) hasIcon = true;
        lines = box.TextLabel()->height() / box.TextLabel()->fontMetrics().lineSpacing();
        EXPECT_TRUE(box.OkButton()->isDefault());
    };
    Main->tb_Help->click();
    ASSERT_EQ(closer.Boxes.size(), 1u);
    EXPECT_EQ(closer.Boxes[0].Title, app::ApplicationTitle());
    EXPECT_EQ(closer.Boxes[0].Text, expected::HelpText);
    EXPECT_EQ(lines, 5);  // three lines with an empty one between each two
    EXPECT_FALSE(hasIcon);
    EXPECT_EQ(Main->Session().Game().Cursor(), std::nullopt);  // Help changes nothing of the game
}

// A text as wide as it is, up to half the screen's width, and wrapped there; the box in the
// middle of the screen, and wide enough for its caption however short the text.
TEST_F(Window, TheBoxWrapsAtHalfTheScreenWidthAndStandsInTheMiddle) {
    const int limit = Main->screen()->geometry().width() / 2;
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const QString word = QStringLiteral("lattice ");
    const int words = limit * 3 / metrics.horizontalAdvance(word);  // some three lines' worth
    const struct {
        const char* Name;
        QString Text;
        bool Wraps;
    } cases[] = {
        {"one line", QString(expected::YouLose), false},
        {"a line half as wide as the limit", word.repeated(limit / 2 / metrics.horizontalAdvance(word)).trimmed(), false},
        {"a line three times the limit", word.repeated(words).trimmed(), true},
    };
    for (const auto& c : cases) {
        TBoxCloser closer;
        QSize label;
        QPoint centre;
        int width = 0;
        // The label's own metrics: under Wayland they differ a little from the application font's.
        std::optional<QFontMetrics> drawn;
        closer.WhileOpen = [&](app::TMessageBox& box) {
            label = box.TextLabel()->size();
            centre = box.frameGeometry().center();
            width = box.width();
            drawn.emplace(box.TextLabel()->fontMetrics());
        };
        app::ShowModalMessage(Main.get(), c.Text);
        ASSERT_EQ(closer.Boxes.size(), 1u) << c.Name;
        const int lines = label.height() / drawn->lineSpacing();
        if (c.Wraps) {
            EXPECT_LE(label.width(), limit) << c.Name;
            EXPECT_GE(label.width(), limit - drawn->horizontalAdvance(word)) << c.Name;
            EXPECT_GE(lines, 3) << c.Name;
        } else {
            EXPECT_NEAR(label.width(), drawn->horizontalAdvance(c.Text), 1) << c.Name;
            EXPECT_EQ(lines, 1) << c.Name;
        }
        if (OnX11()) {  // under Wayland the compositor places every window; a client cannot
            EXPECT_LE((centre - Main->screen()->availableGeometry().center()).manhattanLength(), 2) << c.Name;
        }
        EXPECT_GE(width, app::TMessageBox::CaptionWidth(app::ApplicationTitle())) << c.Name << ": no room for the caption";
    }
}

TEST_F(Window, EveryWayOfClosingTheBoxReturns) {
    const std::vector<std::pair<const char*, std::function<void(app::TMessageBox&)>>> ways = {
        {"Enter", [](app::TMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Escape", [](app::TMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close button", [](app::TMessageBox& box) { box.close(); }},
    };
    for (const auto& [name, close] : ways) {
        TBoxCloser closer;
        bool closedByTheWay = false;
        closer.WhileOpen = [&, close = close](app::TMessageBox& box) {
            close(box);
            closedByTheWay = !box.isVisible();
        };
        Main->act_HelpExecute();
        EXPECT_EQ(closer.Boxes.size(), 1u) << name;
        EXPECT_TRUE(closedByTheWay) << name;
    }
}

// Minimised, as the buttons of Qt's title bar on Wayland and of some window managers do, a box
// comes straight back: hidden, it would still block the window. Its loop goes on meanwhile.
TEST_F(Window, AMinimisedBoxComesBack) {
    TBoxCloser closer;
    bool back = false;
    closer.WhileOpen = [&](app::TMessageBox& box) {
        if (!QTest::qWaitForWindowExposed(&box)) return;
        box.windowHandle()->setWindowStates(Qt::WindowMinimized);
        back = QTest::qWaitFor(
            [&] { return box.isVisible() && !box.isMinimized() && QApplication::activeModalWidget() == &box; }, 5000);
    };
    Main->act_HelpExecute();
    ASSERT_EQ(closer.Boxes.size(), 1u);
    EXPECT_TRUE(back);
}

// Maximised (Qt's title bar offers it on Wayland), a box takes the size the compositor gives, as
// the protocol wants, with its button in the middle; left, the state gives it its own size back.
TEST_F(Window, AMaximisedBoxTakesTheGivenSizeAndComesBackToItsOwn) {
    if (OnX11()) GTEST_SKIP() << "without a window manager nothing maximises a window on X11";
    TBoxCloser closer;
    QSize own, enlarged, after;
    int buttonCentre = -1;
    bool fixedAgain = false;
    closer.WhileOpen = [&](app::TMessageBox& box) {
        // As with a title bar's button: the box is on the screen first.
        if (!QTest::qWaitForWindowExposed(&box)) return;
        own = box.size();
        box.windowHandle()->setWindowStates(Qt::WindowMaximized);
        (void)QTest::qWaitFor([&] { return box.width() > own.width() + 100; }, 5000);
        enlarged = box.size();
        SendAPicture(box);
        buttonCentre = box.OkButton()->mapTo(&box, box.OkButton()->rect().center()).x();
        box.windowHandle()->setWindowStates(Qt::WindowNoState);
        fixedAgain = QTest::qWaitFor([&] { return box.size() == own && box.maximumSize() == own; }, 5000);
        after = box.size();
    };
    Main->act_HelpExecute();
    ASSERT_EQ(closer.Boxes.size(), 1u);
    EXPECT_GT(enlarged.width(), own.width() + 100) << "the box did not take the compositor's size";
    EXPECT_NEAR(buttonCentre, enlarged.width() / 2, 2);
    EXPECT_TRUE(fixedAgain) << "the box is " << after.width() << " x " << after.height();
}

// The game says what a piece stands for; the adapter gives it its colour, and the scene shows it.
TEST_F(Window, TheAdapterShowsEachPieceInItsColour) {
    using game::TPieceLook;
    const std::pair<TPieceLook, scene::TColour> table[] = {
        {TPieceLook::Human, {1, 0, 0, 1}},         {TPieceLook::NewestComputer, {0, 1, 1, 1}},
        {TPieceLook::OlderComputer, {0, 0, 1, 1}}, {TPieceLook::HumansLine, {128 / 255.0f, 0, 128 / 255.0f, 1}},
        {TPieceLook::ComputersLine, {0, 1, 1, 1}},
    };
    for (const auto& [look, colour] : table)
        EXPECT_EQ(scene::Colour24(app::TBoardAdapter::ColourOf(look)), colour) << int(look);

    Main->act_NewGameExecute();
    Main->ChangeGame([](game::TGame& g) { g.PlayTurn(); });
    const game::TCellPos computer = Main->Session().Game().LastComputerMove();
    ASSERT_NE(computer.x, game::NoMove);
    const auto diffuse = [&](game::TCellPos p) {
        return Main->Adapter().SphereOf(Main->Session().Game().Cell(p).Piece)->Material().Diffuse;
    };
    EXPECT_EQ(diffuse({0, 0, 0}), (scene::TColour{1, 0, 0, 1}));
    EXPECT_EQ(diffuse(computer), (scene::TColour{0, 1, 1, 1}));
    EXPECT_EQ(PieceCount(Main->Session().Game()), 2);
    EXPECT_EQ(Main->Scene.GLDummyCube->ChildCount(), 5u);  // the lattice, the target, two pieces, the marker
}

TEST_F(Window, CtrlNStartsAGameBeforeDuringAndAfterOne) {
    TBoxCloser closer;
    EXPECT_EQ(Main->Session().Game().Cursor(), std::nullopt);
    PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(Main->Session().Game().Cursor(), std::nullopt);
    EXPECT_EQ(Cursor().X, 0);

    Main->ChangeGame([](game::TGame& g) { g.PlayTurn(); });
    PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(PieceCount(Main->Session().Game()), 0);
    EXPECT_EQ(Main->Scene.GLDummyCube->ChildCount(), 3u);  // the lattice, the target, the marker

    for (int i = 0; i < 4; ++i) Main->ChangeGame([](game::TGame& g) { g.PlayTurn(); });
    ASSERT_TRUE(Main->Session().Game().GameOver());
    PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Main->Session().Game().GameOver());
}

TEST_F(Window, CtrlNDoesNothingWhileABoxIsOpen) {
    TBoxCloser closer;
    bool gameStarted = true;
    closer.WhileOpen = [&](app::TMessageBox&) {
        PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(Main.get(), Qt::Key_N, Qt::ControlModifier);
        gameStarted = Main->Session().Game().Cursor().has_value();
    };
    Main->act_HelpExecute();
    ASSERT_EQ(closer.Boxes.size(), 1u);
    EXPECT_FALSE(gameStarted);
}

namespace {

// Takes the keyboard from every window of the program, as when the player turns to another
// program.
void TakeTheKeyboardFromEveryWindow() {
    if (OnX11()) {
        xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
        xcb_flush(x);
    } else {
        AskWestonToActivate(QString());
    }
}

}  // namespace

// An error box opened while no window is active has no window to stand over; still the main
// window takes nothing under it, not even when it asks for the keyboard back: no key, no Ctrl+N,
// no click on Help.
TEST_F(Window, AnErrorBoxWithNoActiveWindowBlocksTheMainWindow) {
    TBoxCloser closer;
    PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
    Main->ChangeGame([](game::TGame& g) { g.PlayTurn(); });  // two pieces, which a new game would clear
    ASSERT_EQ(PieceCount(Main->Session().Game()), 2);
    PutCursor({1, 1, 1});
    TakeTheKeyboardFromEveryWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 3000));

    bool overNoWindow = false, helpOpened = false;
    scene::TVec3 cursorUnderTheBox;
    int piecesUnderTheBox = 0;
    closer.WhileOpen = [&](app::TMessageBox& box) {
        overNoWindow = box.parentWidget() == nullptr;
        Activate(*Main);  // as a click on its frame would
        (void)QTest::qWaitFor([&] { return Main->isActiveWindow(); }, 500);
        PressKey(*Main, Qt::Key_Left);
        PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
        {
            // Qt runs no timer again while its handler runs, so the closer whose handler this is
            // could not close a box that the click opened.
            TBoxCloser underTheBox;
            ClickOn(Main->tb_Help);
            for (const auto& b : underTheBox.Boxes)
                if (b.Text == expected::HelpText) helpOpened = true;
        }
        cursorUnderTheBox = Cursor();
        piecesUnderTheBox = PieceCount(Main->Session().Game());
    };
    // A handler that fails with no window active: a timer's.
    QTimer::singleShot(0, Main.get(), [] { throw std::runtime_error("the timer's handler failed"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Boxes.empty(); }, 5000));
    EXPECT_TRUE(overNoWindow);
    EXPECT_EQ(closer.Boxes[0].Text, "the timer's handler failed");
    EXPECT_FALSE(helpOpened) << "Help opened under the error box";
    EXPECT_EQ(cursorUnderTheBox, (scene::TVec3{1, 1, 1})) << "the arrow key moved the marker";
    EXPECT_EQ(piecesUnderTheBox, 2) << "Ctrl+N started a new game";
}

TEST_F(Window, AnExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    TThrowOnF12 thrower;
    Main->installEventFilter(&thrower);
    TBoxCloser closer;
    PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
    const auto cursorBefore = Cursor();
    PressKey(*Main, Qt::Key_F12);
    ASSERT_EQ(closer.Boxes.size(), 1u);
    EXPECT_EQ(closer.Boxes[0].Text, TThrowOnF12::Failure);
    EXPECT_EQ(Cursor().X, cursorBefore.X);
    PressKey(*Main, Qt::Key_Left);
    EXPECT_EQ(Cursor().X, 1);
    Main->removeEventFilter(&thrower);
}

TEST_F(Window, ButtonsAndWindowCarryAccessibleNames) {
    EXPECT_EQ(Main->accessibleName(), "Morvex 3D");
    EXPECT_EQ(Main->tb_NewGame->accessibleName(), "New Game");
    EXPECT_EQ(Main->tb_Help->accessibleName(), "Help");
    EXPECT_FALSE(Main->tb_NewGame->accessibleDescription().isEmpty());
    EXPECT_FALSE(Main->tb_Help->accessibleDescription().isEmpty());
    // The install names the desktop entry after the same id.
    EXPECT_EQ(QGuiApplication::desktopFileName(), MORVEX_APP_ID);
}
