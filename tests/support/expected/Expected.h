// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests expect the player to see, written here once in the game's own numbers and words.
// Never taken from the program's constants: a wrong value in the program must fail the tests.

namespace expected {

// The window's client area, and where its frame's top-left corner stands on an X desktop.
inline constexpr int ClientWidth = 535;
inline constexpr int ClientHeight = 472;
inline constexpr int WindowX = 286;
inline constexpr int WindowY = 127;
// The 3-D view inside it, in logical pixels.
inline constexpr int ViewWidth = 531;
inline constexpr int ViewHeight = 444;
// The toolbar along the client area's top with New Game at its left end and Help beside it, and
// the view below it inside a bevel of two pixels.
inline constexpr int ToolbarHeight = 24;
inline constexpr int ToolButtonWidth = 23;
inline constexpr int ToolButtonHeight = 22;
inline constexpr int ViewLeft = 2;
inline constexpr int ViewTop = ToolbarHeight + 2;

// The boxes at the end of a game.
inline constexpr char YouWin[] = "YOU WIN! :)";
inline constexpr char YouLose[] = "YOU LOOSE! :(";
inline constexpr char GameOver[] = "GAME OVER!";
// What the board's text tells before the first game and after each end.
inline constexpr char NewGameHint[] = "Press Control+N for a new game.";
// The Help box's text as the box shows it.
inline constexpr char HelpText[] =
    "New Game -> CTRL+N\n\nMove -> Up, Down, Left, Right, SHIFT+Up, SHIFT+Down\n\nRotate -> with mouse or CTRL+Arrows";
// The window's caption; the version is the release's own, from project(VERSION).
inline constexpr char Caption[] = "Morvex 3D v" MORVEX_VERSION " --- www.morvex3d.example";

// The caption's ending, and the spoken new game, when the player has chosen another computer than
// the game's own.
inline constexpr char EasyCaptionEnding[] = " --- easy computer";
inline constexpr char StrongCaptionEnding[] = " --- strong computer";
inline constexpr char NewGameAgainstTheStrongComputer[] = "New game against the strong computer. x 0, y 0, z 0: empty.";

// What a player reads and hears in some of the game's languages.
namespace hu {
inline constexpr char HelpTooltip[] = "S\u00fag\u00f3";
inline constexpr char NoDisplayLine[] =
    "morvex3d: nem siker\u00fclt ablakot nyitni: nem \u00e9rhet\u0151 el kijelz\u0151 (a DISPLAY k\u00f6rnyezeti "
    "v\u00e1ltoz\u00f3 nincs be\u00e1ll\u00edtva)";
}  // namespace hu
namespace de {
inline constexpr char NoDisplayLine[] =
    "morvex3d: kann kein Fenster \u00f6ffnen: kein Display erreichbar (DISPLAY ist nicht gesetzt)";
}  // namespace de
namespace fr {
inline constexpr char NoDisplayLine[] =
    "morvex3d: impossible d'ouvrir une fen\u00eatre\u00a0: aucun affichage n'a pu \u00eatre atteint (DISPLAY n'est pas "
    "d\u00e9fini)";
}  // namespace fr
namespace es {
// Qt's own catalogue names the key "Control".
inline constexpr char NewGameTooltip[] = "Nueva partida (Control+N)";
inline constexpr char HelpFirstLine[] = "Nueva partida -> CTRL+N";
inline constexpr char Ok[] = "Aceptar";
}  // namespace es

// A pixel of a red piece's lit body as the screen shows it; its white highlight and the aqua
// pieces are not red.
constexpr bool IsRedPiecePixel(int red, int green, int blue) { return red > 150 && green < 60 && blue < 60; }

}  // namespace expected
