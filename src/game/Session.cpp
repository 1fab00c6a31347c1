// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Session.h"

namespace game {

void TGameSession::NewGame() {
    GameState.NewGame();
    Changed();
}

void TGameSession::KeyDown(std::uint16_t key, TModifierState modifiers) {
    if (GameState.GameOver) return;
    const TKeyCommand command = KeyCommand(key, modifiers);
    switch (command.Kind) {
        case TKeyCommand::TKind::PlayTurn:
            GameState.PlayTurn();
            break;
        case TKeyCommand::TKind::StepCursor:
            GameState.MoveCursorOneStep(command.Axis, command.Step);
            break;
        case TKeyCommand::TKind::Orbit:
            Host.OrbitCamera(command.PitchDelta, command.TurnDelta);
            return;  // the camera is no part of the game
        case TKeyCommand::TKind::Nothing:
            return;
    }
    Changed();
}

void TGameSession::MouseDown(std::int32_t x, std::int32_t y) {
    LastMouseX = x;
    LastMouseY = y;
}

void TGameSession::MouseMove(bool leftButtonHeld, std::int32_t x, std::int32_t y) {
    if (!leftButtonHeld) return;
    const std::int32_t pitch = LastMouseY - y;
    const std::int32_t turn = LastMouseX - x;
    Host.OrbitCamera(float(pitch), float(turn));
    LastMouseX = x;
    LastMouseY = y;
}

void TGameSession::Changed() const {
    for (const TListener& listener : Listeners) listener();
}

}  // namespace game
