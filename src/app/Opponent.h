// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Computer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QTranslator;

namespace app {

// The computers a player can choose to play against; Normal is the game's own.
enum class TOpponent : std::uint8_t { Easy, Normal, Strong };

const game::TComputer& ComputerOf(TOpponent opponent);
// The name the command line and the desktop entry's actions give it: easy, normal, strong.
std::optional<TOpponent> OpponentNamed(const QString& name);

// What the command line asks for. The program's own options are read before the application
// object exists (--help and --version need no display); Qt's own (-platform, ...) are left for Qt.
struct TOptions {
    enum class TAction : std::uint8_t { Play, ShowHelp, ShowVersion, Refuse };
    TAction Action = TAction::Play;
    TOpponent Opponent = TOpponent::Normal;
    QString Refusal;  // why the command line is refused, in the player's language
    QStringList Rest;  // the arguments that are not the program's own, for Qt
};

// Reads argv[1...]; the words of a refusal come from the catalogue given, since no application
// object exists yet to take it.
TOptions ReadOptions(const QStringList& arguments, const QTranslator& catalogue);

}  // namespace app
