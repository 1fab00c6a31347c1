// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace scene {

struct TColour {
    float Red = 0, Green = 0, Blue = 0, Alpha = 1;

    friend bool operator==(const TColour&, const TColour&) = default;
};

// 24-bit colour value: low byte red, middle byte green, high byte blue; opaque.
TColour Colour24(std::uint32_t value);

// The colours the scene assigns from 24-bit values: white for the highlights and the cursor marker,
// the rest for the pieces.
inline constexpr std::uint32_t ColourWhite = 0xFFFFFF;
inline constexpr std::uint32_t ColourRed = 0x0000FF;
inline constexpr std::uint32_t ColourAqua = 0xFFFF00;
inline constexpr std::uint32_t ColourBlue = 0xFF0000;
inline constexpr std::uint32_t ColourPurple = 0x800080;

enum class TBlending { Opaque, Translucent };

// Front-face material of a drawn object; the defaults are OpenGL's own.
struct TMaterial {
    TColour Ambient{0.2f, 0.2f, 0.2f, 1};
    TColour Diffuse{0.8f, 0.8f, 0.8f, 1};
    TColour Specular{0, 0, 0, 1};
    TColour Emission{0, 0, 0, 1};
    std::uint8_t Shininess = 0;  // 0..128
    TBlending Blending = TBlending::Opaque;

    friend bool operator==(const TMaterial&, const TMaterial&) = default;
};

}  // namespace scene
