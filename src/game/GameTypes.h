// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace game {

// Player codes kept in TCell::Owner.
inline constexpr std::uint8_t Empty = 0;
inline constexpr std::uint8_t Human = 1;
inline constexpr std::uint8_t Computer = 2;

// Names a piece in the events that tell of it, from its placing to its removal; the view keeps
// whatever shows it under this name. 0 is no piece.
using TPieceId = std::uint32_t;

struct TCell {
    std::uint8_t Owner = Empty;
    TPieceId Piece = 0;  // meaningful only while HasPiece is set
    bool HasPiece = false;
    std::int32_t Score = 0;
};

struct TCellPos {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t z = 0;
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// A lattice point in one integer: x | y << 8 | z << 16; the top byte is ignored.
using PackedPos = std::uint32_t;

constexpr PackedPos PackPos(std::uint8_t x, std::uint8_t y, std::uint8_t z) {
    return PackedPos(x) | PackedPos(y) << 8 | PackedPos(z) << 16;
}

constexpr TCellPos UnpackPos(PackedPos pos) {
    return {std::uint8_t(pos & 0xFF), std::uint8_t(pos >> 8 & 0xFF), std::uint8_t(pos >> 16 & 0xFF)};
}

// "No newest computer piece" is marked by x = 255.
inline constexpr std::uint8_t NoMove = 255;

// An axis of the lattice and of the view; the values are the coordinates' indices.
enum class TAxis : std::uint8_t { X = 0, Y = 1, Z = 2 };
inline constexpr std::array<TAxis, 3> Axes = {TAxis::X, TAxis::Y, TAxis::Z};

constexpr std::uint8_t& Coord(TCellPos& p, TAxis axis) { return axis == TAxis::X ? p.x : axis == TAxis::Y ? p.y : p.z; }

}  // namespace game
