<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Morvex3D</name>
    <message>
        <source>YOU WIN! :)</source>
        <extracomment>The box when the player has completed a line. Shout it, in the game&apos;s own style. Orca, the screen reader, reads a box&apos;s text aloud only when it has three words or more (the smiley counts as one): keep the three results that long.</extracomment>
        <translation>GRATULÁLOK, NYERTÉL! :)</translation>
    </message>
    <message>
        <source>YOU LOOSE! :(</source>
        <extracomment>The box when the computer has completed a line. &quot;LOOSE&quot; is the game&apos;s original English spelling and stays only in English: write your language&apos;s own word, shouted in the same style, and three words or more, as above.</extracomment>
        <translation>SAJNOS VESZTETTÉL! :(</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <extracomment>The box when the board is full and nobody has a line: three words or more, as above.</extracomment>
        <translation>VÉGE A JÁTÉKNAK!</translation>
    </message>
    <message>
        <source>New Game -&gt; CTRL+N<byte value="xd"/><byte value="xd"/>Move -&gt; Up, Down, Left, Right, SHIFT+Up, SHIFT+Down<byte value="xd"/><byte value="xd"/>Rotate -&gt; with mouse or CTRL+Arrows</source>
        <extracomment>The Help box. Each carriage return starts a new line; keep the two between paragraphs. The key names are as printed on a keyboard in your language.</extracomment>
        <translation>Új játék -&gt; CTRL+N<byte value="xd"/><byte value="xd"/>Mozgatás -&gt; Fel, Le, Balra, Jobbra, SHIFT+Fel, SHIFT+Le<byte value="xd"/><byte value="xd"/>Forgatás -&gt; egérrel vagy CTRL+nyilakkal</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The first toolbar button: its tooltip (followed by its shortcut) and the name a screen reader says.</extracomment>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The second toolbar button: its tooltip and the name a screen reader says.</extracomment>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Súgó</source>
        <extracomment>The Help action&apos;s own name, which the toolbar does not show (it shows the tooltip). In English it is the Hungarian word for help, the game&apos;s own name for the action.</extracomment>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Starts a new game (Ctrl+N)</source>
        <extracomment>What a screen reader says of the first toolbar button.</extracomment>
        <translation>Új játékot kezd (Ctrl+N)</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <extracomment>What a screen reader says of the second toolbar button.</extracomment>
        <translation>Megmutatja a játék billentyűit</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>The toolbar&apos;s button for the buttons that do not fit, which this window never shows; screen readers find it.</extracomment>
        <translation>További gombok</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader says it.</extracomment>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>No game yet. %1</source>
        <extracomment>Said before the first game. %1 is the sentence that tells how to start one.</extracomment>
        <translation>Még nincs játék. %1</translation>
    </message>
    <message>
        <source>Game over: you completed the line from %1 to %2. %3</source>
        <extracomment>Said when the player has completed a line from the point %1 to the point %2. %3 is the sentence that tells how to start a new game.</extracomment>
        <translation>Vége a játéknak: kiraktad a sort %1 és %2 között. %3</translation>
    </message>
    <message>
        <source>Game over: the computer completed the line from %1 to %2. %3</source>
        <extracomment>Said when the computer has completed a line from the point %1 to the point %2. %3 is the sentence that tells how to start a new game.</extracomment>
        <translation>Vége a játéknak: a gép kirakta a sort %1 és %2 között. %3</translation>
    </message>
    <message>
        <source>Game over: the board is full. %1</source>
        <extracomment>Said when the board is full and nobody has a line. %1 is the sentence that tells how to start a new game.</extracomment>
        <translation>Vége a játéknak: betelt a tábla. %1</translation>
    </message>
    <message>
        <source>Press Control+N for a new game.</source>
        <extracomment>How to start a new game, as a screen reader says it: the key&apos;s name is spelt out.</extracomment>
        <translation>Új játékhoz nyomd meg a Control+N billentyűt.</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <extracomment>Said when a new game begins; %1 is what follows (where the cursor stands).</extracomment>
        <translation>Új játék. %1</translation>
    </message>
    <message>
        <source>Computer played %1. %2</source>
        <extracomment>Said after the computer has answered at the point %1; %2 is what follows (where the cursor stands).</extracomment>
        <translation>A gép lépése: %1. %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What stands on the cursor&apos;s point: nothing.</extracomment>
        <translation>üres</translation>
    </message>
    <message>
        <source>your piece</source>
        <extracomment>What stands on the cursor&apos;s point: a piece of the player&apos;s.</extracomment>
        <translation>a te bábud</translation>
    </message>
    <message>
        <source>the computer&apos;s newest piece</source>
        <extracomment>What stands on the cursor&apos;s point: the piece the computer played last.</extracomment>
        <translation>a gép legutóbbi bábuja</translation>
    </message>
    <message>
        <source>a computer piece</source>
        <extracomment>What stands on the cursor&apos;s point: one of the computer&apos;s older pieces.</extracomment>
        <translation>a gép egyik bábuja</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The cursor&apos;s point %1 and what stands there, %2.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>x %1, y %2, z %3</source>
        <extracomment>A point of the board by its three coordinates. Keep the letters x, y and z, unless your language writes coordinates otherwise.</extracomment>
        <translation>x %1, y %2, z %3</translation>
    </message>
    <message>
        <source>Morvex 3D needs OpenGL 1.1 or later to draw the board.

%1</source>
        <extracomment>The error box when the board cannot be drawn; %1 is the problem found, one of the sentences below.</extracomment>
        <translation>A Morvex 3D-nek a tábla kirajzolásához legalább OpenGL 1.1 szükséges.

%1</translation>
    </message>
    <message>
        <source>No OpenGL rendering context could be created (is GLX or EGL available on this display?).</source>
        <translation>Nem sikerült OpenGL-renderelési kontextust létrehozni (elérhető-e GLX vagy EGL ezen a kijelzőn?).</translation>
    </message>
    <message>
        <source>An OpenGL context was created but could not be made current.</source>
        <translation>Az OpenGL-kontextus létrejött, de nem sikerült aktívvá tenni.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>The error box for an error the game could not name.</extracomment>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>An environment variable %1 that has no value, in the line that says why no window opened.</extracomment>
        <translation>a %1 környezeti változó nincs beállítva</translation>
    </message>
    <message>
        <source>no Wayland compositor could be reached (%1)</source>
        <extracomment>Why no window opened: %1 is WAYLAND_DISPLAY&apos;s value, or that it is not set.</extracomment>
        <translation>nem érhető el Wayland-kompozitor (%1)</translation>
    </message>
    <message>
        <source>no display could be reached (%1)</source>
        <extracomment>Why no window opened: %1 is DISPLAY&apos;s value, or that it is not set.</extracomment>
        <translation>nem érhető el kijelző (%1)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform &quot;%1&quot; could not be started</source>
        <extracomment>Why no window opened: %1 is the name of a Qt platform plugin.</extracomment>
        <translation>a Qt „%1” platformját nem sikerült elindítani</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>The line on the terminal when no window could be opened; %1 says why (one or more of the reasons above, separated by semicolons).</extracomment>
        <translation>nem sikerült ablakot nyitni: %1</translation>
    </message>
    <message>
        <source>New game against the easy computer. %1</source>
        <extracomment>Said when a new game begins against the easy computer (chosen on the command line or in the launcher&apos;s menu); %1 is what follows (where the cursor stands).</extracomment>
        <translation>Új játék a gyenge gép ellen. %1</translation>
    </message>
    <message>
        <source>New game against the strong computer. %1</source>
        <extracomment>Said when a new game begins against the strong computer; %1 is what follows.</extracomment>
        <translation>Új játék az erős gép ellen. %1</translation>
    </message>
    <message>
        <source>easy computer</source>
        <extracomment>Added to the window&apos;s caption when the player plays against the easy computer.</extracomment>
        <translation>gyenge gép</translation>
    </message>
    <message>
        <source>strong computer</source>
        <extracomment>Added to the window&apos;s caption when the player plays against the strong computer.</extracomment>
        <translation>erős gép</translation>
    </message>
    <message>
        <source>Usage: morvex3d [--computer=easy|normal|strong]
Three-dimensional noughts and crosses against the computer.

  --computer=NAME  the computer to play against: easy, normal (the game&apos;s own,
                   the default) or strong
  --help           show this help and end
  --version        show the version and end
</source>
        <extracomment>morvex3d --help. Keep the options and the names easy, normal and strong as they are, and the columns lined up.</extracomment>
        <translation>Használat: morvex3d [--computer=easy|normal|strong]
Térbeli amőba a gép ellen.

  --computer=NÉV  a gép, amely ellen játszol: easy (gyenge), normal (a játék
                  saját gépe, alapértelmezett) vagy strong (erős)
  --help          ez a súgó, majd kilépés
  --version       a verzió kiírása, majd kilépés
</translation>
    </message>
    <message>
        <source>there is no computer &quot;%1&quot;: choose easy, normal or strong</source>
        <extracomment>The command line named a computer %1 that the game does not have. Keep easy, normal and strong as they are.</extracomment>
        <translation>nincs „%1” nevű gép: válassz az easy, normal és strong közül</translation>
    </message>
    <message>
        <source>--computer needs a name: easy, normal or strong</source>
        <extracomment>--computer was the last argument, with no name after it.</extracomment>
        <translation>a --computer után meg kell adni a gépet: easy, normal vagy strong</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (morvex3d --help lists them)</source>
        <extracomment>The command line holds an option %1 that neither the game nor Qt knows.</extracomment>
        <translation>ismeretlen kapcsoló: „%1” (a morvex3d --help felsorolja őket)</translation>
    </message>
</context>
</TS>
