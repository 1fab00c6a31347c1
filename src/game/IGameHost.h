// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameTypes.h"

#include <string_view>

namespace game {

// What the game needs of the program it runs in: the view holds its pieces, its cursor marker and
// the camera, and the window shows its messages. The game keeps no picture of its own.
class IGameHost {
public:
    virtual ~IGameHost() = default;

    // A new piece sphere at the point, in the player's PieceColour.
    virtual TPieceRef CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) = 0;
    virtual void RecolourPiece(TPieceRef piece, std::uint32_t colour24) = 0;
    // Takes the piece out of the view and frees it.
    virtual void DestroyPiece(TPieceRef piece) = 0;

    // Destroys the existing cursor marker, if any, and creates a new one at (0, 0, 0).
    virtual TCursorRef CreateCursor() = 0;
    virtual TCursorPos CursorPosition(TCursorRef cursor) const = 0;
    virtual void SetCursorCoord(TCursorRef cursor, TAxis axis, float value) = 0;

    virtual void SetCameraCoord(TAxis axis, float value) = 0;
    // Turns the camera about the board's centre by the angles in degrees.
    virtual void OrbitCamera(float pitchDelta, float turnDelta) = 0;

    // Shows the text in a modal box and returns once the player has closed it.
    virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace game
