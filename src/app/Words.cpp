// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Words.h"

#include <QStringList>
#include <QTranslator>

namespace app {

namespace {

QString Early(const QTranslator& catalogue, const char* text) {
    const QString translated = catalogue.translate("Morvex3D", text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString Variable(const QTranslator& catalogue, const char* name) {
    const QString value = qEnvironmentVariable(name);
    //: An environment variable %1 that has no value, in the line that says why no window opened.
    if (value.isEmpty()) return Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "%1 is not set")).arg(QLatin1String(name));
    return QString::fromLatin1(name) + u'=' + value;
}

}  // namespace

QString TWords::Result(game::TResult result) {
    switch (result) {
        case game::TResult::HumanWon:
            //: The box when the player has completed a line. Shout it, in the game's own style.
            //: Orca, the screen reader, reads a box's text aloud only when it has three words or
            //: more (the smiley counts as one): keep the three results that long.
            return tr("YOU WIN! :)");
        case game::TResult::ComputerWon:
            //: The box when the computer has completed a line. "LOOSE" is the game's original
            //: English spelling and stays only in English: write your language's own word, shouted
            //: in the same style, and three words or more, as above.
            return tr("YOU LOOSE! :(");
        case game::TResult::BoardFull:
            break;
    }
    //: The box when the board is full and nobody has a line: three words or more, as above.
    return tr("GAME OVER!");
}

QString TWords::HelpText() {
    //: The Help box. Each carriage return starts a new line; keep the two between paragraphs. The key
    //: names are as printed on a keyboard in your language.
    return tr("New Game -> CTRL+N\r\r"
              "Move -> Up, Down, Left, Right, SHIFT+Up, SHIFT+Down\r\r"
              "Rotate -> with mouse or CTRL+Arrows");
}

//: The first toolbar button: its tooltip (followed by its shortcut) and the name a screen reader
//: says.
QString TWords::NewGame() { return tr("New Game"); }

//: The second toolbar button: its tooltip and the name a screen reader says.
QString TWords::Help() { return tr("Help"); }

//: The Help action's own name, which the toolbar does not show (it shows the tooltip). In English
//: it is the Hungarian word for help, the game's own name for the action.
QString TWords::HelpActionText() { return tr("S\u00fag\u00f3"); }

//: What a screen reader says of the first toolbar button.
QString TWords::NewGameDescription() { return tr("Starts a new game (Ctrl+N)"); }

//: What a screen reader says of the second toolbar button.
QString TWords::HelpDescription() { return tr("Shows the keys of the game"); }

//: The toolbar's button for the buttons that do not fit, which this window never shows; screen
//: readers find it.
QString TWords::MoreButtons() { return tr("More buttons"); }

QString TWords::Ok() {
    // The context is Qt's, and is held in a variable so that our catalogue does not take the
    // text as its own.
    static const char* const qtContext = "QPlatformTheme";
    return QCoreApplication::translate(qtContext, "OK");
}

//: The board's name, as a screen reader says it.
QString TWords::BoardName() { return tr("Board"); }

QString TWords::NoGameYet() {
    //: Said before the first game. %1 is the sentence that tells how to start one.
    return tr("No game yet. %1").arg(NewGameHint());
}

QString TWords::GameOver(const game::TEvent& ending) {
    switch (ending.Result) {
        case game::TResult::HumanWon:
            //: Said when the player has completed a line from the point %1 to the point %2.
            //: %3 is the sentence that tells how to start a new game.
            return tr("Game over: you completed the line from %1 to %2. %3")
                .arg(Point(ending.At), Point(ending.LineEnd), NewGameHint());
        case game::TResult::ComputerWon:
            //: Said when the computer has completed a line from the point %1 to the point %2.
            //: %3 is the sentence that tells how to start a new game.
            return tr("Game over: the computer completed the line from %1 to %2. %3")
                .arg(Point(ending.At), Point(ending.LineEnd), NewGameHint());
        case game::TResult::BoardFull:
            break;
    }
    //: Said when the board is full and nobody has a line. %1 is the sentence that tells how to
    //: start a new game.
    return tr("Game over: the board is full. %1").arg(NewGameHint());
}

QString TWords::NewGameHint() {
    //: How to start a new game, as a screen reader says it: the key's name is spelt out.
    return tr("Press Control+N for a new game.");
}

QString TWords::NewGameStarted(const game::TNamedComputer& opponent, const QString& rest) {
    if (opponent.Name == "easy")
        //: Said when a new game begins against the easy computer (chosen on the command line or
        //: in the launcher's menu); %1 is what follows (where the cursor stands).
        return tr("New game against the easy computer. %1").arg(rest);
    if (opponent.Name == "strong")
        //: Said when a new game begins against the strong computer; %1 is what follows.
        return tr("New game against the strong computer. %1").arg(rest);
    //: Said when a new game begins; %1 is what follows (where the cursor stands).
    return tr("New game. %1").arg(rest);
}

QString TWords::ComputerPlayed(game::TCellPos at, const QString& rest) {
    //: Said after the computer has answered at the point %1; %2 is what follows (where the cursor
    //: stands).
    return tr("Computer played %1. %2").arg(Point(at), rest);
}

QString TWords::CursorStandsOn(game::TCellPos at, std::uint8_t owner, bool newestComputerPiece) {
    QString what;
    switch (owner) {
        case game::Empty:
            //: What stands on the cursor's point: nothing.
            what = tr("empty");
            break;
        case game::Human:
            //: What stands on the cursor's point: a piece of the player's.
            what = tr("your piece");
            break;
        default:
            if (newestComputerPiece)
                //: What stands on the cursor's point: the piece the computer played last.
                what = tr("the computer's newest piece");
            else
                //: What stands on the cursor's point: one of the computer's older pieces.
                what = tr("a computer piece");
    }
    //: The cursor's point %1 and what stands there, %2.
    return tr("%1: %2.").arg(Point(at), what);
}

QString TWords::Point(game::TCellPos p) {
    //: A point of the board by its three coordinates. Keep the letters x, y and z, unless your
    //: language writes coordinates otherwise.
    return tr("x %1, y %2, z %3").arg(int(p.x)).arg(int(p.y)).arg(int(p.z));
}

QString TWords::NeedsOpenGL(const QString& problem) {
    //: The error box when the board cannot be drawn; %1 is the problem found, one of the
    //: sentences below.
    return tr("Morvex 3D needs OpenGL 1.1 or later to draw the board.\n\n%1").arg(problem);
}

QString TWords::NoContext() {
    return tr("No OpenGL rendering context could be created (is GLX or EGL available on this display?).");
}

QString TWords::ContextNotCurrent() { return tr("An OpenGL context was created but could not be made current."); }

//: The error box for an error the game could not name.
QString TWords::UnknownError() { return tr("Unknown error"); }


QString TWords::Caption(const QString& caption, const game::TNamedComputer& opponent) {
    if (opponent.Name == "easy")
        //: Added to the window's caption when the player plays against the easy computer.
        return caption + QStringLiteral(" --- ") + tr("easy computer");
    if (opponent.Name == "strong")
        //: Added to the window's caption when the player plays against the strong computer.
        return caption + QStringLiteral(" --- ") + tr("strong computer");
    return caption;
}

QString TWords::Usage(const QTranslator& catalogue) {
    //: morvex3d --help. Keep the options and the names easy, normal and strong as they are, and
    //: the columns lined up.
    return Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D",
                                              "Usage: morvex3d [--computer=easy|normal|strong]\n"
                                              "Three-dimensional noughts and crosses against the computer.\n"
                                              "\n"
                                              "  --computer=NAME  the computer to play against: easy, normal (the game's own,\n"
                                              "                   the default) or strong\n"
                                              "  --help           show this help and end\n"
                                              "  --version        show the version and end\n"));
}

QString TWords::UnknownComputer(const QTranslator& catalogue, const QString& name) {
    //: The command line named a computer %1 that the game does not have. Keep easy, normal and
    //: strong as they are.
    return Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "there is no computer \"%1\": choose easy, normal or strong")).arg(name);
}

QString TWords::ComputerNeedsAName(const QTranslator& catalogue) {
    //: --computer was the last argument, with no name after it.
    return Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "--computer needs a name: easy, normal or strong"));
}

//: The command line holds an option %1 that neither the game nor Qt knows.
QString TWords::UnknownOption(const QString& option) { return tr("unknown option \"%1\" (morvex3d --help lists them)").arg(option); }

QString TWords::CannotOpenWindow(const QTranslator& catalogue, const QStringList& platforms) {
    QStringList parts;
    for (const QString& platform : platforms) {
        if (platform.startsWith(QLatin1String("wayland")))
            //: Why no window opened: %1 is WAYLAND_DISPLAY's value, or that it is not set.
            parts << Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "no Wayland compositor could be reached (%1)"))
                         .arg(Variable(catalogue, "WAYLAND_DISPLAY"));
        else if (platform == QLatin1String("xcb"))
            //: Why no window opened: %1 is DISPLAY's value, or that it is not set.
            parts << Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "no display could be reached (%1)"))
                         .arg(Variable(catalogue, "DISPLAY"));
        else
            //: Why no window opened: %1 is the name of a Qt platform plugin.
            parts << Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "Qt's platform \"%1\" could not be started")).arg(platform);
    }
    //: The line on the terminal when no window could be opened; %1 says why (one or more of the
    //: reasons above, separated by semicolons).
    return Early(catalogue, QT_TRANSLATE_NOOP("Morvex3D", "cannot open a window: %1")).arg(parts.join(QStringLiteral("; ")));
}

}  // namespace app
