// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Computer.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QTranslator;

namespace app {

// What the command line asks for. The program's own options are read before the application
// object exists (--help and --version need no display); Qt's own (-platform, ...) are left for Qt.
struct TOptions {
    enum class TAction : std::uint8_t { Play, ShowHelp, ShowVersion, Refuse };
    TAction Action = TAction::Play;
    const game::TNamedComputer* Opponent = &game::DefaultComputer();
    QString Refusal;  // why the command line is refused, in the player's language
    QStringList Rest;  // the arguments that are not the program's own, for Qt
};

// Reads argv[1...]; the words of a refusal come from the catalogue given, since no application
// object exists yet to take it.
TOptions ReadOptions(const QStringList& arguments, const QTranslator& catalogue);

}  // namespace app
