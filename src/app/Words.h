// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Computer.h"

#include "game/Events.h"
#include "game/GameTypes.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTranslator;

namespace app {

// Every text of the game that a player reads or hears, in one place and each from the catalogue
// of the player's language (Catalogues.h). With no catalogue, in English and in the C locale, they
// are the game's own English words. Only the window's caption and the product's name stay as they
// are in every language.
class TWords {
    Q_DECLARE_TR_FUNCTIONS(Morvex3D)

public:
    // The box that ends a game.
    static QString Result(game::TResult result);
    // The Help box.
    static QString HelpText();

    // The toolbar's actions and buttons.
    static QString NewGame();
    static QString Help();
    static QString HelpActionText();
    static QString NewGameDescription();
    static QString HelpDescription();
    static QString MoreButtons();

    // The box's one button, from Qt's own catalogue, which names it for every Qt program.
    static QString Ok();

    // What the screen reader says.
    static QString BoardName();
    static QString NoGameYet();
    static QString NewGameHint();
    static QString GameOver(const game::TEvent& ending);
    static QString NewGameStarted(const game::TNamedComputer& opponent, const QString& rest);
    static QString ComputerPlayed(game::TCellPos at, const QString& rest);
    static QString CursorStandsOn(game::TCellPos at, std::uint8_t owner, bool newestComputerPiece);
    static QString Point(game::TCellPos p);

    // Errors.
    static QString NeedsOpenGL(const QString& problem);
    static QString NoContext();
    static QString ContextNotCurrent();
    static QString UnknownError();
    // Why no window could be opened on any of the platforms that Qt tried. This is said while the
    // application object is being made, before it can take a catalogue, so the words come from
    // the catalogue given.
    static QString CannotOpenWindow(const QTranslator& catalogue, const QStringList& platforms);

    // The window's caption with the computer it plays, when that is not the game's own.
    static QString Caption(const QString& caption, const game::TNamedComputer& opponent);

    // The command line, read before the application object exists (as CannotOpenWindow).
    static QString Usage(const QTranslator& catalogue);
    static QString UnknownComputer(const QTranslator& catalogue, const QString& name);
    static QString ComputerNeedsAName(const QTranslator& catalogue);
    static QString UnknownOption(const QString& option);
};

}  // namespace app
