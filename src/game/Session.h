// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Game.h"
#include "KeyCommand.h"

#include <cstdint>

namespace game {

// The game as the player plays it: New Game, every key and every drag over the view come in here.
// Each of them runs to its end in the game and returns what it changed, as the game's ordered list
// of events, for its caller to show (the window, through its adapter). One per program, owned by
// the window.
class TGameSession {
public:
    TGameSession() = default;
    TGameSession(const TGameSession&) = delete;
    TGameSession& operator=(const TGameSession&) = delete;

    const TGame& Game() const { return GameState; }
    // Who chooses the computer's points; it must outlive the session.
    void SetComputer(const TComputer& computer) { GameState.SetComputer(computer); }

    [[nodiscard]] TEvents NewGame();
    // One key-down event, its key a classic virtual-key code: what the key table says, except that
    // while the game is over every key waits for the next New Game.
    [[nodiscard]] TEvents KeyDown(std::uint16_t key, TModifierState modifiers);
    // The mouse over the view, in the view's pixels: a press of any button marks where a drag
    // starts, and each move with the left button held orbits the camera one degree per pixel
    // from the previous point, whatever the state of the game. The camera is no part of the game:
    // an orbit is shown as an event of its own.
    void MouseDown(std::int32_t x, std::int32_t y);
    [[nodiscard]] TEvents MouseMove(bool leftButtonHeld, std::int32_t x, std::int32_t y);
    // Where the last press or drag step was.
    std::int32_t MouseX() const { return LastMouseX; }
    std::int32_t MouseY() const { return LastMouseY; }

    // A change made to the game from outside the player's input, such as a test's set-up; what it
    // changed is returned as any other.
    template <class TChange>
    [[nodiscard]] TEvents Change(TChange&& change) {
        change(GameState);
        return GameState.TakeEvents();
    }

private:
    TGame GameState;
    std::int32_t LastMouseX = 0;
    std::int32_t LastMouseY = 0;
};

}  // namespace game
