// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tf_Main.h"

#include "BoardAccessible.h"
#include "MessageBox.h"
#include "WindowCaption.h"
#include "WindowPlatform.h"
#include "Words.h"

#include <qdrawutil.h>
#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The panel around the view: two lowered bevels of one pixel each.
class TBevelPanel : public QWidget {
public:
    // The margins equal the two bevels, so a layout on the panel keeps its widgets off them.
    explicit TBevelPanel(QWidget* parent) : QWidget(parent) { setContentsMargins(2, 2, 2, 2); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = rect();
        qDrawShadePanel(&painter, outer, palette(), true, 1);
        // One pixel further in on each side: in a panel 100 pixels wide the outer bevel covers
        // columns 0 and 99, this one 1 and 98.
        qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), true, 1);
    }
};

// The toolbar: always 24 pixels high, with a line along its top edge. (QToolBar resets the
// minimum size it is given, so the height is held through the size hints.)
class TTopLineToolBar : public QToolBar {
public:
    static constexpr int Height = 24;
    explicit TTopLineToolBar(QWidget* parent) : QToolBar(parent) { setMaximumHeight(Height); }
    // The base class still works out the width from the buttons; only the height is replaced. With
    // the least hint and the maximum both at 24, a layout has no other height to give.
    QSize sizeHint() const override { return {QToolBar::sizeHint().width(), Height}; }
    QSize minimumSizeHint() const override { return {QToolBar::minimumSizeHint().width(), Height}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolBar::paintEvent(event);
        // Painted after the base class, whose background would otherwise cover the line. It is two
        // rows, dark above light; drawLine includes its end point, hence width() - 1.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

}  // namespace

// Both Enter keys become one. A key without a counterpart gives 0, which the callers still pass on
// to the session as a key.
std::uint16_t VirtualKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return game::VK_RETURN;
        case Qt::Key_Left:
            return game::VK_LEFT;
        case Qt::Key_Up:
            return game::VK_UP;
        case Qt::Key_Right:
            return game::VK_RIGHT;
        case Qt::Key_Down:
            return game::VK_DOWN;
        default:
            return 0;
    }
}

// The order is fixed by the fields being filled by position: Shift, then Control. Other modifiers,
// such as Alt, are dropped.
game::TModifierState ModifierStateOf(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)};
}

// Builds the window from the inside out: actions, toolbar, view, then the connections between
// them. The adapter's first callback runs a modal box, so it returns only when the player has
// closed it.
Tf_Main::Tf_Main(QWidget* parent, const game::TNamedComputer& opponent)
    : QWidget(parent),
      BoardAdapter(
          Scene, [this](const game::TEvent& ending) { ShowModalMessage(this, TWords::Result(ending.Result)); },
          [this](std::span<const game::TEvent> shown) {
              // Accessibility is made in the constructor's last step, so the pointer is tested
              // before use.
              if (Accessibility) Accessibility->GameChanged(shown);
          }) {
    // The title bar offers only what works: the window keeps its size, and window managers do
    // not maximise a window whose least and greatest sizes are the same.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(TWords::Caption(QString::fromUtf8(WindowCaption), opponent));
    GameSession.SetComputer(opponent.Computer);
    setAccessibleName(QStringLiteral("Morvex 3D"));
    setFocusPolicy(Qt::StrongFocus);

    ImageList = {QIcon(QStringLiteral(":/icons/newgame.png")), QIcon(QStringLiteral(":/icons/help.png"))};

    act_NewGame = new QAction(ImageList[0], TWords::NewGame(), this);
    act_NewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    act_NewGame->setShortcutContext(Qt::WindowShortcut);
    act_Help = new QAction(ImageList[1], TWords::HelpActionText(), this);
    // A tooltip is the hint, followed by the shortcut in parentheses where there is one.
    const auto hint = [](QAction* action, const QString& text) {
        // Reads the shortcut from the action, so it has to be set before this runs. The help
        // action is given none and gets the bare text.
        const QKeySequence key = action->shortcut();
        action->setToolTip(key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    };
    hint(act_NewGame, TWords::NewGame());
    hint(act_Help, TWords::Help());
    connect(act_NewGame, &QAction::triggered, this, &Tf_Main::act_NewGameExecute);
    connect(act_Help, &QAction::triggered, this, &Tf_Main::act_HelpExecute);

    tb_Toolbar = new TTopLineToolBar(this);
    tb_Toolbar->setObjectName(QStringLiteral("tb_Toolbar"));
    tb_Toolbar->setMovable(false);
    tb_Toolbar->setFloatable(false);
    tb_Toolbar->setIconSize(QSize(16, 16));
    tb_Toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tb_Toolbar->setFocusPolicy(Qt::NoFocus);
    tb_Toolbar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    tb_Toolbar->addAction(act_NewGame);
    tb_Toolbar->addAction(act_Help);
    // The toolbar makes a button when an action is added, so the buttons can be fetched only after
    // addAction.
    tb_NewGame = qobject_cast<QToolButton*>(tb_Toolbar->widgetForAction(act_NewGame));
    tb_Help = qobject_cast<QToolButton*>(tb_Toolbar->widgetForAction(act_Help));
    for (QToolButton* button : {tb_NewGame, tb_Help}) {
        button->setFixedSize(23, 22);
        button->setAutoRaise(true);
        // A click on a button must not take the keyboard from the window, whose keyPressEvent
        // feeds the game.
        button->setFocusPolicy(Qt::NoFocus);
    }
    tb_NewGame->setObjectName(QStringLiteral("tb_NewGame"));
    tb_Help->setObjectName(QStringLiteral("tb_Help"));
    // The buttons show images only, so screen readers get their names here.
    tb_NewGame->setAccessibleName(TWords::NewGame());
    tb_NewGame->setAccessibleDescription(TWords::NewGameDescription());
    tb_Help->setAccessibleName(TWords::Help());
    tb_Help->setAccessibleDescription(TWords::HelpDescription());

    p_GLSViewer = new TBevelPanel(this);
    p_GLSViewer->setObjectName(QStringLiteral("p_GLSViewer"));
    p_GLSViewer->setFocusPolicy(Qt::NoFocus);
    // The view keeps references to the scene and camera rather than copies, so it draws whatever
    // state they have at the time of the paint.
    GLSViewer = new TGLSViewer(Scene.GLScene, *Scene.GLCamera, p_GLSViewer);
    GLSViewer->setObjectName(QStringLiteral("GLSViewer"));
    auto* panelLayout = new QVBoxLayout(p_GLSViewer);
    // The panel's own margins of 2 still apply, so the view starts just inside the bevels.
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(GLSViewer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tb_Toolbar);
    // The stretch of 1 gives the view all the height the toolbar leaves.
    layout->addWidget(p_GLSViewer, 1);

    connect(GLSViewer, &TGLSViewer::MouseDown, this, &Tf_Main::GLSViewerMouseDown);
    connect(GLSViewer, &TGLSViewer::MouseMove, this, &Tf_Main::GLSViewerMouseMove);
    // A change only marks the picture as out of date and asks for a paint, so several changes
    // before the next paint cost one frame. The callback holds a plain pointer to the view, which
    // is why the destructor takes it back.
    Scene.GLScene.SetOnChange([viewer = GLSViewer] { viewer->SceneChanged(); });

    Platform = std::make_unique<TWindowPlatform>(*this, QSize(ClientWidth, ClientHeight));
    move(DesignedPosition);
    Accessibility = std::make_unique<TBoardAccessibility>(*this, *GLSViewer, GameSession.Game(), opponent);
}

// From here on, changes to the scene no longer reach the view.
Tf_Main::~Tf_Main() { Scene.GLScene.SetOnChange(nullptr); }

// Every key that arrives is accepted, even one the game has no use for, so none travels on to a
// parent widget. Repeats from a held key are passed on like first presses.
void Tf_Main::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(VirtualKeyOf(event->key()), event->modifiers());
    event->accept();
}

// Keys, mouse moves and the new-game action share one path: the session plays the input first and
// returns the outcome, which the adapter then shows. Dropping the result would leave the board
// behind the game.
void Tf_Main::FormKeyDown(std::uint16_t key, Qt::KeyboardModifiers modifierState) {
    BoardAdapter.Show(GameSession.KeyDown(key, ModifierStateOf(modifierState)));
}

// Any button counts as a press, and nothing is shown for it. The position is in the view's logical
// pixels, the same measure GLSViewerMouseMove uses, so the two can be compared.
void Tf_Main::GLSViewerMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
    GameSession.MouseDown(x, y);
}

// Only the left button's state goes along. During a drag beyond the view, x and y can be negative
// or larger than its size.
void Tf_Main::GLSViewerMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
    BoardAdapter.Show(GameSession.MouseMove(buttons.testFlag(Qt::LeftButton), x, y));
}

void Tf_Main::act_NewGameExecute() { BoardAdapter.Show(GameSession.NewGame()); }

// Leaves the session untouched; the call returns once the box is closed.
void Tf_Main::act_HelpExecute() { ShowModalMessage(this, TWords::HelpText()); }

}  // namespace app
