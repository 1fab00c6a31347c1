// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardPort.h"
#include "GLSViewer.h"

#include "game/Game.h"
#include "game/KeyCommand.h"
#include "scene/BoardScene.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QToolBar;
class QToolButton;

namespace app {

class TBoardAccessibility;

// The game's one window: a toolbar with New Game and Help above the 3-D view. It owns the scene,
// the game and the port between them, and hands the game's keys and the view's drags on.
class Tf_Main : public QWidget {
    Q_OBJECT
public:
    explicit Tf_Main(QWidget* parent = nullptr);
    ~Tf_Main() override;

    static constexpr int ClientWidth = 535;
    static constexpr int ClientHeight = 472;
    static constexpr QPoint DesignedPosition{286, 127};

    // The scene: GLScene, GLCamera, GLLight, GLDummyCube, GLXYZGrid1, GLDummyNav.
    scene::TBoardScene Scene{scene::Vec3(game::CameraStart)};
    QToolBar* tb_Toolbar;
    QToolButton* tb_NewGame;
    QList<QIcon> ImageList;
    QWidget* p_GLSViewer;
    TGLSViewer* GLSViewer;
    QAction* act_NewGame;
    QToolButton* tb_Help;
    QAction* act_Help;

    // The game reaches the scene and the message box through Port only.
    TBoardPort Port;
    // The game state; MouseX and MouseY are where the last press or drag step was.
    game::TGame Game{Port};
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    // What a screen reader tells of the board; refreshed after every key and action.
    std::unique_ptr<TBoardAccessibility> Accessibility;

    void GLSViewerMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifierState, std::int32_t x, std::int32_t y);
    void GLSViewerMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifierState, std::int32_t x, std::int32_t y);
    // The key is a classic virtual-key code (game::VK_RETURN, ...).
    void FormKeyDown(std::uint16_t key, Qt::KeyboardModifiers modifierState);
    void act_NewGameExecute();
    void act_HelpExecute();

    static const QString HelpText;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyFixedSize(bool fixed);
    void WindowStateChanged(Qt::WindowState state);
    static bool OnWayland();
    bool FirstPaintAhead = false;  // from the window being shown to its first paint
    bool FixedSizeAhead = false;   // from leaving the maximised state to the designed size
};

// The classic virtual-key code of a Qt key, as FormKeyDown expects it; 0 for keys it has none for.
std::uint16_t VirtualKeyOf(int qtKey);
// The modifiers the key table knows of; the keypad flag and the rest are left out.
game::TModifierState ModifierStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace app
