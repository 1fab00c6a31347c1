// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Game.h"
#include "KeyCommand.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The game as the player plays it: New Game, every key and every drag over the view come in here,
// and after each change of the game whoever follows it hears of it (the board's description for
// screen readers, and anything else that subscribes). The picture needs no word from here: it
// follows the scene, which the host changes. One per program, owned by the window.
class TGameSession {
public:
    using TListener = std::function<void()>;

    explicit TGameSession(IGameHost& host) : Host(host), GameState(host) {}
    TGameSession(const TGameSession&) = delete;
    TGameSession& operator=(const TGameSession&) = delete;

    const TGame& Game() const { return GameState; }

    void NewGame();
    // One key-down event, its key a classic virtual-key code: what the key table says, except that
    // while the game is over every key waits for the next New Game.
    void KeyDown(std::uint16_t key, TModifierState modifiers);
    // The mouse over the view, in the view's pixels: a press of any button marks where a drag
    // starts, and each move with the left button held orbits the camera one degree per pixel
    // from the previous point, whatever the state of the game.
    void MouseDown(std::int32_t x, std::int32_t y);
    void MouseMove(bool leftButtonHeld, std::int32_t x, std::int32_t y);
    // Where the last press or drag step was.
    std::int32_t MouseX() const { return LastMouseX; }
    std::int32_t MouseY() const { return LastMouseY; }

    // A change made to the game from outside the player's input, such as a test's set-up; the
    // listeners hear of it as of any other.
    template <class TChange>
    void Change(TChange&& change) {
        change(GameState);
        Changed();
    }

    // The listener is called after every change of the game. It must live as long as the session.
    void Subscribe(TListener listener) { Listeners.push_back(std::move(listener)); }

private:
    void Changed() const;

    IGameHost& Host;
    TGame GameState;
    std::int32_t LastMouseX = 0;
    std::int32_t LastMouseY = 0;
    std::vector<TListener> Listeners;
};

}  // namespace game
