// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board scene as the game shows it, for the scene tests and benchmarks: where the camera
// starts, and a board filled with the pieces' colours.

#include "scene/BoardScene.h"
#include "scene/Vector.h"

#include <cstdint>

inline constexpr scene::TVec3 GameCameraStart{-10, 10, -25};

// A piece on every point, red and aqua in turn with some of the computer's turned blue, and the
// cursor at (1, 2, 1): every kind of sphere the game draws, on the fullest board.
inline void FillBoard(scene::TBoardScene& board) {
    for (std::uint8_t x = 0; x < 4; ++x)
        for (std::uint8_t y = 0; y < 4; ++y)
            for (std::uint8_t z = 0; z < 4; ++z) {
                scene::TSphere* piece = board.CreatePieceSphere(x, y, z, (x + y + z) % 2 == 0 ? scene::ColourRed : scene::ColourAqua);
                if ((x + 2 * y + z) % 3 == 0) board.RecolourPiece(piece, scene::ColourBlue);
            }
    scene::TSphere* cursor = board.CreateCursor();
    cursor->SetPositionCoord(0, 1);
    cursor->SetPositionCoord(1, 2);
    cursor->SetPositionCoord(2, 1);
}
