// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scene tests draw the board as the game shows it, from the game's own starting camera.

#include "game/GameTypes.h"
#include "scene/Vector.h"

inline constexpr scene::TVec3 GameCameraStart{game::CameraStart[0], game::CameraStart[1], game::CameraStart[2]};
