// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "Words.h"

namespace app {

// Goes through the arguments once, left to right, and stops at the first request for help or the
// version or the first refusal, so what follows is not read. A later computer replaces an earlier
// one.
TOptions ReadOptions(const QStringList& arguments, const QTranslator& catalogue) {
    TOptions options;
    const auto refuse = [&](const QString& why) {
        options.Action = TOptions::TAction::Refuse;
        options.Refusal = why;
        return options;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.Action = TOptions::TAction::ShowHelp;
            return options;
        }
        if (argument == QLatin1String("--version")) {
            options.Action = TOptions::TAction::ShowVersion;
            return options;
        }
        QString value;
        if (argument.startsWith(QLatin1String("--computer="))) {
            // sizeof counts the closing zero: 12 - 1 = 11 characters to skip, so
            // "--computer=strong" gives "strong".
            value = argument.mid(qsizetype(sizeof "--computer=") - 1);
        } else if (argument == QLatin1String("--computer")) {
            if (i + 1 == arguments.size()) return refuse(TWords::ComputerNeedsAName(catalogue));
            // Stepping i here keeps the name from being read as an argument of its own; even
            // "--help" in this place is taken as a name.
            value = arguments[++i];
        } else {
            options.Rest << argument;
            continue;
        }
        const game::TNamedComputer* opponent = game::ComputerNamed(value.toStdString());
        if (!opponent) return refuse(TWords::UnknownComputer(catalogue, value));
        options.Opponent = opponent;
    }
    return options;
}

}  // namespace app
