// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// Player codes kept in TCell::Owner.
inline constexpr std::uint8_t Empty = 0;
inline constexpr std::uint8_t Human = 1;
inline constexpr std::uint8_t Computer = 2;

// A reference to something the outside made for the game. The game only stores it and hands it
// back to IGameHost; it never looks inside. The tag keeps a piece from passing for the cursor.
template <class Tag>
class TOpaqueRef {
public:
    constexpr TOpaqueRef() = default;
    constexpr TOpaqueRef(std::nullptr_t) {}
    explicit constexpr TOpaqueRef(void* object) : Object(object) {}
    // For the outside that made it, to find its own object again.
    constexpr void* Get() const { return Object; }
    friend bool operator==(TOpaqueRef, TOpaqueRef) = default;

private:
    void* Object = nullptr;
};

using TPieceRef = TOpaqueRef<struct TPieceTag>;
using TCursorRef = TOpaqueRef<struct TCursorTag>;

struct TCell {
    std::uint8_t Owner = Empty;
    TPieceRef Piece = nullptr;  // meaningful only while HasPiece is set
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

// The cursor marker's position as the view holds it: whole numbers 0..3 in floats.
struct TCursorPos {
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend bool operator==(const TCursorPos&, const TCursorPos&) = default;
};

constexpr float Coord(const TCursorPos& p, TAxis axis) {
    return axis == TAxis::X ? p.X : axis == TAxis::Y ? p.Y : p.Z;
}
constexpr void SetCoord(TCursorPos& p, TAxis axis, float value) {
    (axis == TAxis::X ? p.X : axis == TAxis::Y ? p.Y : p.Z) = value;
}

// Where the camera stands at start and after every New Game, in world coordinates.
inline constexpr std::array<float, 3> CameraStart = {-10, 10, -25};

// 24-bit colour values (low byte red, middle green, high byte blue) of the pieces.
inline constexpr std::uint32_t ColourRed = 0x0000FF;
inline constexpr std::uint32_t ColourAqua = 0xFFFF00;
inline constexpr std::uint32_t ColourBlue = 0xFF0000;
inline constexpr std::uint32_t ColourPurple = 0x800080;

// The colour a new piece of the player shows: red for the human, aqua for any other code.
constexpr std::uint32_t PieceColour(std::uint8_t player) { return player == Human ? ColourRed : ColourAqua; }

}  // namespace game
