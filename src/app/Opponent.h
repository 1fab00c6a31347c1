// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Computer.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace app {

// The computers a player can choose to play against; Normal is the game's own.
enum class TOpponent : std::uint8_t { Easy, Normal, Strong };

const game::TComputer& ComputerOf(TOpponent opponent);
// The name the command line and the desktop entry's actions give it: easy, normal, strong.
std::optional<TOpponent> OpponentNamed(const QString& name);

}  // namespace app
