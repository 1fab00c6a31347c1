// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyCommand.h"

namespace game {

// Maps a key and its modifiers to a command returned by value, keeping no state and touching no
// game, so the caller decides whether to carry it out.
TKeyCommand KeyCommand(std::uint16_t key, TModifierState modifierState) {
    using C = TKeyCommand;
    const bool ctrl = modifierState.Ctrl;
    const bool shift = modifierState.Shift;
    switch (key) {
        case VK_RETURN:
            return C::Play();
        case VK_LEFT:
            return ctrl ? C::Turn(0, OrbitStep) : C::Move(TAxis::X, +1);
        case VK_RIGHT:
            return ctrl ? C::Turn(0, -OrbitStep) : C::Move(TAxis::X, -1);
        case VK_UP:
            return shift ? C::Move(TAxis::Y, +1) : ctrl ? C::Turn(OrbitStep, 0) : C::Move(TAxis::Z, +1);
        case VK_DOWN:
            return shift ? C::Move(TAxis::Y, -1) : ctrl ? C::Turn(-OrbitStep, 0) : C::Move(TAxis::Z, -1);
        default:
            // The default member initialisers give this the kind Nothing, for which the session
            // returns no events.
            return {};
    }
}

}  // namespace game
