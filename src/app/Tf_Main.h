#pragma once

#include "GLSViewer.h"

#include "game/Game.h"
#include "scene/BoardScene.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class TBoardAccessibility;
class QToolBar;
class QToolButton;

// The game's one window: a toolbar with New Game and Help above the 3-D view. It owns the scene
// and the game, gives the game its view (pieces, cursor, camera) and its message box, and turns
// keys and mouse drags into moves and orbits.
class Tf_Main : public QWidget, private game::IGameOutside {
    Q_OBJECT
public:
    explicit Tf_Main(QWidget* parent = nullptr);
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

    // The game state; MouseX and MouseY are where the last press or drag step was.
    game::TGame Game{*this};
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    // What a screen reader tells of the board; refreshed after every key and action.
    std::unique_ptr<TBoardAccessibility> Accessibility;

    void GLSViewerMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y);
    void GLSViewerMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y);
    // Key codes are the classic virtual-key codes: Enter 13, Left 37, Up 38, Right 39, Down 40.
    void FormKeyDown(std::uint16_t Key, Qt::KeyboardModifiers Shift);
    void act_NewGameExecute();
    void act_HelpExecute();

    static const QString HelpText;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the game asks of the view and the window.
    game::TPieceRef CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) override;
    void RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) override;
    void DestroyPiece(game::TPieceRef piece) override;
    game::TCursorRef CreateCursor() override;
    game::TCursorPos CursorPosition(game::TCursorRef cursor) const override;
    void SetCursorCoord(game::TCursorRef cursor, int axis, float value) override;
    void SetCameraCoord(int axis, float value) override;
    void ShowMessage(std::string_view text) override;

    void MoveCursorOneStep(int axis, int step);
    void ApplyFixedSize(bool fixed);
};

// The classic virtual-key code of a Qt key, as FormKeyDown expects it; 0 for keys it has none for.
std::uint16_t VirtualKeyOf(int qtKey);
