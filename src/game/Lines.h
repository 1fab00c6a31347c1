// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameTypes.h"

#include <array>
#include <cstddef>

namespace game {

// The 76 straight lines of the 4 x 4 x 4 lattice in the order the evaluation examines them,
// each with its cells in examination order. The lines come in ten families; a finished game
// stops the evaluation only between families, never inside one.
struct TLine {
    std::array<TCellPos, 4> Cells;
};

inline constexpr std::size_t LineCount = 76;
inline constexpr std::size_t FamilyCount = 10;

namespace detail {

constexpr std::array<TLine, LineCount> BuildLines() {
    std::array<TLine, LineCount> lines{};
    std::size_t n = 0;
    auto add = [&](auto cell) {
        for (std::uint8_t i = 0; i < 4; ++i) lines[n].Cells[i] = cell(i);
        ++n;
    };
    using u8 = std::uint8_t;
    // rows along z, x outer, y inner
    for (u8 x = 0; x < 4; ++x)
        for (u8 y = 0; y < 4; ++y) add([=](u8 i) { return TCellPos{x, y, i}; });
    // rows along x, y outer, z inner
    for (u8 y = 0; y < 4; ++y)
        for (u8 z = 0; z < 4; ++z) add([=](u8 i) { return TCellPos{i, y, z}; });
    // rows along y, x outer, z inner
    for (u8 x = 0; x < 4; ++x)
        for (u8 z = 0; z < 4; ++z) add([=](u8 i) { return TCellPos{x, i, z}; });
    // the four space diagonals, one family each
    add([](u8 i) { return TCellPos{i, i, i}; });
    add([](u8 i) { return TCellPos{i, i, u8(3 - i)}; });
    add([](u8 i) { return TCellPos{u8(3 - i), i, i}; });
    add([](u8 i) { return TCellPos{i, u8(3 - i), i}; });
    // diagonals of the planes z = k, x = k, y = k
    for (u8 k = 0; k < 4; ++k) {
        add([=](u8 i) { return TCellPos{i, i, k}; });
        add([=](u8 i) { return TCellPos{u8(3 - i), i, k}; });
    }
    for (u8 k = 0; k < 4; ++k) {
        add([=](u8 i) { return TCellPos{k, i, i}; });
        add([=](u8 i) { return TCellPos{k, u8(3 - i), i}; });
    }
    for (u8 k = 0; k < 4; ++k) {
        add([=](u8 i) { return TCellPos{i, k, i}; });
        add([=](u8 i) { return TCellPos{u8(3 - i), k, i}; });
    }
    return lines;
}

}  // namespace detail

inline constexpr std::array<TLine, LineCount> Lines = detail::BuildLines();

// Index of the first line of each family; the last entry closes the last family.
inline constexpr std::array<std::size_t, FamilyCount + 1> FamilyStart = {0, 16, 32, 48, 49, 50, 51, 52, 60, 68, 76};

}  // namespace game
