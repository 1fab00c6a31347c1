// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The modifier keys held with a key, as the game's key table reads them.

#include "game/KeyCommand.h"

inline constexpr game::TModifierState None{};
inline constexpr game::TModifierState Shift{.Shift = true};
inline constexpr game::TModifierState Ctrl{.Ctrl = true};
inline constexpr game::TModifierState CtrlShift{.Shift = true, .Ctrl = true};
