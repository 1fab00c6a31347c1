// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Modifiers.h"

#include "game/KeyCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using game::TAxis;
using game::TKeyCommand;
using game::TModifierState;

namespace {

// Puts a command into words for the failure message, reading only the fields that its kind uses.
std::string Text(const TKeyCommand& c) {
    switch (c.Kind) {
        case TKeyCommand::TKind::Nothing:
            return "nothing";
        case TKeyCommand::TKind::PlayTurn:
            return "play";
        case TKeyCommand::TKind::StepCursor:
            // The axis serves as an index into "XYZ", so its values must be 0, 1 and 2. The sign
            // is written apart from the absolute value, so a step of -1 along Y reads "step Y-1".
            return std::string("step ") + "XYZ"[int(c.Axis)] + (c.Step > 0 ? "+" : "-") + std::to_string(std::abs(c.Step));
        case TKeyCommand::TKind::Orbit:
            return "orbit (" + std::to_string(c.PitchDelta) + ", " + std::to_string(c.TurnDelta) + ")";
    }
    // The switch has no default, so a kind added without a case of its own ends up here.
    return "?";
}

}  // namespace

// Up and Down differ from Left and Right when Ctrl and Shift are both held: Shift wins for the
// vertical arrows, which step along Y, while Ctrl wins for the horizontal ones, which turn.
TEST(KeyCommand, KeyTable) {
    struct Case {
        const char* Name;
        std::uint16_t Key;
        TModifierState Modifiers;
        TKeyCommand Expected;
    };
    const TKeyCommand play = TKeyCommand::Play();
    // An expected {} is a default-constructed command, the answer wanted for keys without a
    // meaning.
    const std::vector<Case> cases = {
        {"Enter", game::VK_RETURN, None, play},
        {"Shift+Enter", game::VK_RETURN, Shift, play},
        {"Ctrl+Enter", game::VK_RETURN, Ctrl, play},
        {"Ctrl+Shift+Enter", game::VK_RETURN, CtrlShift, play},

        {"Left", game::VK_LEFT, None, TKeyCommand::Move(TAxis::X, +1)},
        {"Shift+Left", game::VK_LEFT, Shift, TKeyCommand::Move(TAxis::X, +1)},
        {"Ctrl+Left", game::VK_LEFT, Ctrl, TKeyCommand::Turn(0, 5)},
        {"Ctrl+Shift+Left", game::VK_LEFT, CtrlShift, TKeyCommand::Turn(0, 5)},

        {"Right", game::VK_RIGHT, None, TKeyCommand::Move(TAxis::X, -1)},
        {"Shift+Right", game::VK_RIGHT, Shift, TKeyCommand::Move(TAxis::X, -1)},
        {"Ctrl+Right", game::VK_RIGHT, Ctrl, TKeyCommand::Turn(0, -5)},
        {"Ctrl+Shift+Right", game::VK_RIGHT, CtrlShift, TKeyCommand::Turn(0, -5)},

        {"Up", game::VK_UP, None, TKeyCommand::Move(TAxis::Z, +1)},
        {"Shift+Up", game::VK_UP, Shift, TKeyCommand::Move(TAxis::Y, +1)},
        {"Ctrl+Up", game::VK_UP, Ctrl, TKeyCommand::Turn(5, 0)},
        {"Ctrl+Shift+Up", game::VK_UP, CtrlShift, TKeyCommand::Move(TAxis::Y, +1)},

        {"Down", game::VK_DOWN, None, TKeyCommand::Move(TAxis::Z, -1)},
        {"Shift+Down", game::VK_DOWN, Shift, TKeyCommand::Move(TAxis::Y, -1)},
        {"Ctrl+Down", game::VK_DOWN, Ctrl, TKeyCommand::Turn(-5, 0)},
        {"Ctrl+Shift+Down", game::VK_DOWN, CtrlShift, TKeyCommand::Move(TAxis::Y, -1)},

        {"Ctrl+Shift+N", 'N', CtrlShift, {}},
        {"Space", ' ', None, {}},
        {"no code", 0, None, {}},
        {"code 36 (Home)", 36, Ctrl, {}},
        {"code 41", 41, Shift, {}},
    };
    for (const Case& c : cases) {
        const TKeyCommand got = game::KeyCommand(c.Key, c.Modifiers);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name tells which one failed.
        EXPECT_EQ(got, c.Expected) << c.Name << ": got " << Text(got) << ", expected " << Text(c.Expected);
    }
}
