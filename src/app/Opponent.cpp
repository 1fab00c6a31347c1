// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opponent.h"

#include "Words.h"

namespace app {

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

std::optional<TOpponent> OpponentNamed(const QString& name) {
    if (name == QLatin1String("easy")) return TOpponent::Easy;
    if (name == QLatin1String("normal")) return TOpponent::Normal;
    if (name == QLatin1String("strong")) return TOpponent::Strong;
    return std::nullopt;
}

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
            value = argument.mid(qsizetype(sizeof "--computer=") - 1);
        } else if (argument == QLatin1String("--computer")) {
            if (i + 1 == arguments.size()) return refuse(TWords::ComputerNeedsAName(catalogue));
            value = arguments[++i];
        } else {
            options.Rest << argument;
            continue;
        }
        const std::optional<TOpponent> opponent = OpponentNamed(value);
        if (!opponent) return refuse(TWords::UnknownComputer(catalogue, value));
        options.Opponent = *opponent;
    }
    return options;
}

}  // namespace app
