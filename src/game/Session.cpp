// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Session.h"

namespace game {

// Runs each input to its end on the one game state and returns what changed: TakeEvents hands over
// the game's own changes, while an orbit bypasses the game and is made into an event on the spot.
TEvents TGameSession::NewGame() {
    GameState.NewGame();
    return GameState.TakeEvents();
}

TEvents TGameSession::KeyDown(std::uint16_t key, TModifierState modifiers) {
    if (GameState.GameOver()) return {};
    const TKeyCommand command = KeyCommand(key, modifiers);
    switch (command.Kind) {
        case TKeyCommand::TKind::PlayTurn:
            GameState.PlayTurn();
            break;
        case TKeyCommand::TKind::StepCursor:
            GameState.MoveCursorOneStep(command.Axis, command.Step);
            break;
        case TKeyCommand::TKind::Orbit:
            return {TEvent::CameraOrbited(command.PitchDelta, command.TurnDelta)};
        case TKeyCommand::TKind::Nothing:
            return {};
    }
    return GameState.TakeEvents();
}

void TGameSession::MouseDown(std::int32_t x, std::int32_t y) {
    LastMouseX = x;
    LastMouseY = y;
}

TEvents TGameSession::MouseMove(bool leftButtonHeld, std::int32_t x, std::int32_t y) {
    if (!leftButtonHeld) return {};
    // Previous minus current: a drag from (100, 50) to (103, 48) gives pitch 2 and turn -3. The
    // stored point then moves on, so no distance counts twice.
    const std::int32_t pitch = LastMouseY - y;
    const std::int32_t turn = LastMouseX - x;
    LastMouseX = x;
    LastMouseY = y;
    return {TEvent::CameraOrbited(float(pitch), float(turn))};
}

}  // namespace game
