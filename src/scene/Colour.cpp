// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Colour.h"

namespace scene {

void AssignColour24(TColour& colour, std::uint32_t value) {
    colour.Red = static_cast<float>(value & 0xFF) / 255.0f;
    colour.Green = static_cast<float>((value >> 8) & 0xFF) / 255.0f;
    colour.Blue = static_cast<float>((value >> 16) & 0xFF) / 255.0f;
    colour.Alpha = 1;
}

TColour Colour24(std::uint32_t value) {
    TColour colour;
    AssignColour24(colour, value);
    return colour;
}

}  // namespace scene
