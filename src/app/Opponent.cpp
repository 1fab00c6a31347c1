// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opponent.h"

namespace app {

// Maps a choice of opponent to the computer that plays it, and a name to that choice; a value
// outside the enumerators ends at the normal computer.
const game::TComputer& ComputerOf(TOpponent opponent) {
    switch (opponent) {
        case TOpponent::Easy:
            return game::EasyComputer();
        case TOpponent::Strong:
            return game::StrongComputer();
        case TOpponent::Normal:
            break;
    }
    return game::NormalComputer();
}

// Matches exactly, case included: "Easy" or an empty name gives nullopt, not a default.
std::optional<TOpponent> OpponentNamed(const QString& name) {
    if (name == QLatin1String("easy")) return TOpponent::Easy;
    if (name == QLatin1String("normal")) return TOpponent::Normal;
    if (name == QLatin1String("strong")) return TOpponent::Strong;
    return std::nullopt;
}

}  // namespace app
