// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardAdapter.h"
#include "GLSViewer.h"
#include "game/Computer.h"

#include "game/KeyCommand.h"
#include "game/Session.h"
#include "scene/BoardScene.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>

class QAction;
class QToolBar;
class QToolButton;

namespace app {

class TBoardAccessibility;
class TWindowPlatform;

// The game's one window: a toolbar with New Game and Help above the 3-D view. It owns the scene,
// the game's session and the adapter that shows the session's events on the scene, and hands the
// keys, the actions and the view's drags to the session.
class Tf_Main : public QWidget {
    Q_OBJECT
public:
    // The window plays against the computer given, by default the normal one.
    explicit Tf_Main(QWidget* parent = nullptr, const game::TNamedComputer& opponent = game::DefaultComputer());
    ~Tf_Main() override;

    static constexpr int ClientWidth = 535;
    static constexpr int ClientHeight = 472;
    static constexpr QPoint DesignedPosition{286, 127};

    // The scene: GLScene, GLCamera, GLLight, GLDummyCube, GLXYZGrid1, GLDummyNav.
    scene::TBoardScene Scene;
    QToolBar* tb_Toolbar;
    QToolButton* tb_NewGame;
    QList<QIcon> ImageList;
    QWidget* p_GLSViewer;
    TGLSViewer* GLSViewer;
    QAction* act_NewGame;
    QToolButton* tb_Help;
    QAction* act_Help;

    void GLSViewerMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifierState, std::int32_t x, std::int32_t y);
    void GLSViewerMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifierState, std::int32_t x, std::int32_t y);
    // The key is a classic virtual-key code (game::VK_RETURN, ...).
    void FormKeyDown(std::uint16_t key, Qt::KeyboardModifiers modifierState);
    void act_NewGameExecute();
    void act_HelpExecute();

    // The game as it is played here, for tests and tools that look at it.
    const game::TGameSession& Session() const { return GameSession; }
    // A change made to the game from outside the player's input, such as a test's set-up; it is
    // shown as any other.
    template <class TChange>
    void ChangeGame(TChange&& change) {
        BoardAdapter.Show(GameSession.Change(std::forward<TChange>(change)));
    }
    // What shows the game on the scene, for tests that look at a piece's sphere.
    const TBoardAdapter& Adapter() const { return BoardAdapter; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The session's events reach the scene, the message box and the screen reader through the
    // adapter only, once the session has returned them.
    TBoardAdapter BoardAdapter;
    game::TGameSession GameSession;
    // What a screen reader tells of the board; it follows the session.
    std::unique_ptr<TBoardAccessibility> Accessibility;
    // The window systems' share: size limits around the maximised state, Wayland's title bar.
    std::unique_ptr<TWindowPlatform> Platform;
};

// The classic virtual-key code of a Qt key that the key table knows, as FormKeyDown expects it;
// 0 for every other key, which does nothing.
std::uint16_t VirtualKeyOf(int qtKey);
// The modifiers the key table knows of; the keypad flag and the rest are left out.
game::TModifierState ModifierStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace app
