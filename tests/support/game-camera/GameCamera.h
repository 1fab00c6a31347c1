#pragma once

// The scene tests draw the board as the game shows it, from the game's own starting camera.

#include "game/GameTypes.h"
#include "scene/Vector.h"

inline constexpr scene::TVec3 GameCameraStart{game::CameraStart[0], game::CameraStart[1], game::CameraStart[2]};
