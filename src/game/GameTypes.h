#pragma once

#include <cstdint>

namespace game {

// Player codes kept in TCell::Owner.
inline constexpr std::uint8_t Empty = 0;
inline constexpr std::uint8_t Human = 1;
inline constexpr std::uint8_t Computer = 2;

// Opaque references to what shows a piece or the cursor in the view. The game only stores them
// and hands them back to IGameOutside; it never looks inside.
using TPieceRef = void*;
using TCursorRef = void*;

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

// The cursor marker's position as the view holds it: whole numbers 0..3 in floats.
struct TCursorPos {
    float X = 0;
    float Y = 0;
    float Z = 0;
};

// 24-bit colour values (low byte red, middle green, high byte blue) the game gives its pieces.
inline constexpr std::uint32_t ColourAqua = 0xFFFF00;
inline constexpr std::uint32_t ColourBlue = 0xFF0000;
inline constexpr std::uint32_t ColourPurple = 0x800080;

}  // namespace game
