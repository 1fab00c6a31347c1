// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameTypes.h"

#include <cstdint>

namespace game {

// The classic virtual-key codes the key handler is given.
inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_LEFT = 37;
inline constexpr std::uint16_t VK_UP = 38;
inline constexpr std::uint16_t VK_RIGHT = 39;
inline constexpr std::uint16_t VK_DOWN = 40;

// The modifier keys the key table looks at; every other one acts as if it were not held.
struct TModifierState {
    bool Shift = false;
    bool Ctrl = false;
};

inline constexpr float OrbitStep = 5;  // degrees per Ctrl+arrow

// What one key asks for: nothing, the turn, one cursor step along an axis, or an orbit.
struct TKeyCommand {
    enum class TKind : std::uint8_t { Nothing, PlayTurn, StepCursor, Orbit };

    TKind Kind = TKind::Nothing;
    TAxis Axis = TAxis::X;  // StepCursor: the axis, and the direction +1 or -1
    int Step = 0;
    float PitchDelta = 0;  // Orbit: the angles in degrees
    float TurnDelta = 0;

    static constexpr TKeyCommand Play() { return {TKind::PlayTurn}; }
    static constexpr TKeyCommand Move(TAxis axis, int step) { return {TKind::StepCursor, axis, step}; }
    static constexpr TKeyCommand Turn(float PitchDelta, float TurnDelta) {
        return {TKind::Orbit, TAxis::X, 0, PitchDelta, TurnDelta};
    }
    friend bool operator==(const TKeyCommand&, const TKeyCommand&) = default;
};

// The key table. Left and Right follow x (Left is x + 1), Up and Down z, or y with Shift; Ctrl
// turns an arrow into an orbit, except that for Up and Down Shift is looked at first. Enter plays
// whatever is held. Every other key does nothing.
TKeyCommand KeyCommand(std::uint16_t key, TModifierState modifierState);

}  // namespace game
