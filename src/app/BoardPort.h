// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/IGameHost.h"
#include "scene/BoardScene.h"

#include <functional>
#include <string_view>

namespace app {

// The game's host: its pieces, cursor marker and camera live in the board scene, its messages go
// to whatever shows a modal message. The handles it gives the game are the scene's spheres.
class TBoardPort final : public game::IGameHost {
public:
    using TShowMessage = std::function<void(std::string_view text)>;

    TBoardPort(scene::TBoardScene& boardScene, TShowMessage showMessage);

    game::TPieceRef CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) override;
    void RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) override;
    void DestroyPiece(game::TPieceRef piece) override;
    game::TCursorRef CreateCursor() override;
    game::TCursorPos CursorPosition(game::TCursorRef cursor) const override;
    void SetCursorCoord(game::TCursorRef cursor, game::TAxis axis, float value) override;
    void SetCameraCoord(game::TAxis axis, float value) override;
    void OrbitCamera(float pitchDelta, float turnDelta) override;
    void ShowMessage(std::string_view text) override;

    // The spheres behind the handles this port gives out.
    static scene::TSphere* SphereOf(game::TPieceRef piece) { return static_cast<scene::TSphere*>(piece.Get()); }
    static scene::TSphere* SphereOf(game::TCursorRef cursor) { return static_cast<scene::TSphere*>(cursor.Get()); }

private:
    scene::TBoardScene& Scene;
    TShowMessage Show;
};

}  // namespace app
