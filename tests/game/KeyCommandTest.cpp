// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include "game/KeyCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using game::TAxis;
using game::TKeyCommand;
using game::TModifierState;

namespace {

std::string Text(const TKeyCommand& c) {
    switch (c.Kind) {
        case TKeyCommand::TKind::Nothing:
            return "nothing";
        case TKeyCommand::TKind::PlayTurn:
            return "play";
        case TKeyCommand::TKind::StepCursor:
            return std::string("step ") + "XYZ"[int(c.Axis)] + (c.Step > 0 ? "+" : "-") + std::to_string(std::abs(c.Step));
        case TKeyCommand::TKind::Orbit:
            return "orbit (" + std::to_string(c.PitchDelta) + ", " + std::to_string(c.TurnDelta) + ")";
    }
    return "?";
}

constexpr TModifierState None{};
constexpr TModifierState Shift{.Shift = true};
constexpr TModifierState Ctrl{.Ctrl = true};
constexpr TModifierState CtrlShift{.Shift = true, .Ctrl = true};
constexpr TModifierState Alt{.Alt = true};
constexpr TModifierState AltShift{.Shift = true, .Alt = true};
constexpr TModifierState CtrlAlt{.Ctrl = true, .Alt = true};
constexpr TModifierState All{.Shift = true, .Ctrl = true, .Alt = true};

}  // namespace

TEST(KeyCommand, KeyTable) {
    struct Case {
        const char* Name;
        std::uint16_t Key;
        TModifierState Modifiers;
        TKeyCommand Expected;
    };
    const TKeyCommand play = TKeyCommand::Play();
    const std::vector<Case> cases = {
        {"Enter", game::VK_RETURN, None, play},
        {"Shift+Enter", game::VK_RETURN, Shift, play},
        {"Ctrl+Enter", game::VK_RETURN, Ctrl, play},
        {"Ctrl+Shift+Enter", game::VK_RETURN, CtrlShift, play},
        {"Ctrl+Alt+Shift+Enter", game::VK_RETURN, All, play},

        {"Left", game::VK_LEFT, None, TKeyCommand::Move(TAxis::X, +1)},
        {"Shift+Left", game::VK_LEFT, Shift, TKeyCommand::Move(TAxis::X, +1)},
        {"Ctrl+Left", game::VK_LEFT, Ctrl, TKeyCommand::Turn(0, 5)},
        {"Ctrl+Shift+Left", game::VK_LEFT, CtrlShift, TKeyCommand::Turn(0, 5)},
        {"Alt+Left", game::VK_LEFT, Alt, TKeyCommand::Move(TAxis::X, +1)},

        {"Right", game::VK_RIGHT, None, TKeyCommand::Move(TAxis::X, -1)},
        {"Shift+Right", game::VK_RIGHT, Shift, TKeyCommand::Move(TAxis::X, -1)},
        {"Ctrl+Right", game::VK_RIGHT, Ctrl, TKeyCommand::Turn(0, -5)},
        {"Ctrl+Shift+Right", game::VK_RIGHT, CtrlShift, TKeyCommand::Turn(0, -5)},

        {"Up", game::VK_UP, None, TKeyCommand::Move(TAxis::Z, +1)},
        {"Shift+Up", game::VK_UP, Shift, TKeyCommand::Move(TAxis::Y, +1)},
        {"Ctrl+Up", game::VK_UP, Ctrl, TKeyCommand::Turn(5, 0)},
        {"Ctrl+Shift+Up", game::VK_UP, CtrlShift, TKeyCommand::Move(TAxis::Y, +1)},
        {"Alt+Shift+Up", game::VK_UP, AltShift, TKeyCommand::Move(TAxis::Y, +1)},
        {"Ctrl+Alt+Up", game::VK_UP, CtrlAlt, TKeyCommand::Turn(5, 0)},

        {"Down", game::VK_DOWN, None, TKeyCommand::Move(TAxis::Z, -1)},
        {"Shift+Down", game::VK_DOWN, Shift, TKeyCommand::Move(TAxis::Y, -1)},
        {"Ctrl+Down", game::VK_DOWN, Ctrl, TKeyCommand::Turn(-5, 0)},
        {"Ctrl+Shift+Down", game::VK_DOWN, CtrlShift, TKeyCommand::Move(TAxis::Y, -1)},
        {"Alt+Down", game::VK_DOWN, Alt, TKeyCommand::Move(TAxis::Z, -1)},

        {"Ctrl+Shift+N", 'N', CtrlShift, {}},
        {"Space", ' ', None, {}},
        {"no code", 0, None, {}},
        {"code 36 (Home)", 36, Ctrl, {}},
        {"code 41", 41, Shift, {}},
    };
    for (const Case& c : cases) {
        const TKeyCommand got = game::KeyCommand(c.Key, c.Modifiers);
        EXPECT_EQ(got, c.Expected) << c.Name << ": got " << Text(got) << ", expected " << Text(c.Expected);
    }
}

using CursorStep = TGameFixture;

TEST_F(CursorStep, MovesOneAlongItsAxisAndStopsAtTheEdge) {
    struct Case {
        game::TCellPos From;
        TAxis Axis;
        int Step;
        game::TCellPos To;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, TAxis::X, +1, {2, 1, 1}}, {{3, 1, 1}, TAxis::X, +1, {3, 1, 1}}, {{1, 1, 1}, TAxis::X, -1, {0, 1, 1}},
        {{0, 1, 1}, TAxis::X, -1, {0, 1, 1}}, {{1, 2, 1}, TAxis::Y, +1, {1, 3, 1}}, {{1, 3, 1}, TAxis::Y, +1, {1, 3, 1}},
        {{1, 1, 1}, TAxis::Y, -1, {1, 0, 1}}, {{1, 0, 1}, TAxis::Y, -1, {1, 0, 1}}, {{2, 2, 2}, TAxis::Z, +1, {2, 2, 3}},
        {{2, 2, 3}, TAxis::Z, +1, {2, 2, 3}}, {{2, 2, 2}, TAxis::Z, -1, {2, 2, 1}}, {{2, 2, 0}, TAxis::Z, -1, {2, 2, 0}},
    };
    Game.NewGame();
    Game.PlacePiece(game::Computer, game::PackPos(2, 1, 1));  // occupied points are no obstacle
    for (const Case& c : cases) {
        MoveCursor(c.From);
        Outside.ClearRecords();
        Game.MoveCursorOneStep(c.Axis, c.Step);
        const std::string name =
            TRecordingOutside::Name(c.From) + " along " + "XYZ"[int(c.Axis)] + (c.Step > 0 ? "+" : "-");
        EXPECT_EQ(CursorCell(), c.To) << name;
        // One coordinate set when it moves, nothing at all at the edge.
        EXPECT_EQ(Outside.Log.size(), c.From == c.To ? 0u : 1u) << name;
    }
}

TEST_F(CursorStep, DoesNothingBeforeTheFirstNewGame) {
    for (const TAxis axis : game::Axes) Game.MoveCursorOneStep(axis, +1);
    EXPECT_TRUE(Outside.Log.empty());
}
