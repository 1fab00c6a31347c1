// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Session.h"

namespace game {

void TGameSession::NewGame() {
    GameState.NewGame();
    ShowEvents();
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
            Orbit(command.PitchDelta, command.TurnDelta);
            return;
        case TKeyCommand::TKind::Nothing:
            return;
    }
    ShowEvents();
}

void TGameSession::MouseDown(std::int32_t x, std::int32_t y) {
    LastMouseX = x;
    LastMouseY = y;
}

void TGameSession::MouseMove(bool leftButtonHeld, std::int32_t x, std::int32_t y) {
    if (!leftButtonHeld) return;
    const std::int32_t pitch = LastMouseY - y;
    const std::int32_t turn = LastMouseX - x;
    LastMouseX = x;
    LastMouseY = y;
    Orbit(float(pitch), float(turn));
}

void TGameSession::Orbit(float pitchDelta, float turnDelta) {
    Show({TEvent::CameraOrbited(pitchDelta, turnDelta)});
}

void TGameSession::ShowEvents() {
    const TEvents events = std::move(GameState.Events);
    GameState.Events.clear();
    Show(events);
}

}  // namespace game
