// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace game {

// The linear congruential source behind every computer's tie-breaks, as a function of its state,
// so that a search on a copy of the position draws exactly what the game itself would.
constexpr std::uint32_t DrawBelow(std::uint32_t& seed, std::uint32_t n) {
    seed = seed * 134775813u + 1u;  // wraps modulo 2^32
    return static_cast<std::uint32_t>((std::uint64_t(n) * seed) >> 32);
}

}  // namespace game
