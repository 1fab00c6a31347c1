<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Morvex3D</name>
    <message>
        <source>YOU WIN! :)</source>
        <extracomment>The box when the player has completed a line. Shout it, in the game&apos;s own style. Orca, the screen reader, reads a box&apos;s text aloud only when it has three words or more (the smiley counts as one): keep the three results that long.</extracomment>
        <translation>¡HAS GANADO! :)</translation>
    </message>
    <message>
        <source>YOU LOOSE! :(</source>
        <extracomment>The box when the computer has completed a line. &quot;LOOSE&quot; is the game&apos;s original English spelling and stays only in English: write your language&apos;s own word, shouted in the same style, and three words or more, as above.</extracomment>
        <translation>¡HAS PERDIDO! :(</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <extracomment>The box when the board is full and nobody has a line: three words or more, as above.</extracomment>
        <translation>¡FIN DE LA PARTIDA!</translation>
    </message>
    <message>
        <source>New Game -&gt; CTRL+N<byte value="xd"/><byte value="xd"/>Move -&gt; Up, Down, Left, Right, SHIFT+Up, SHIFT+Down<byte value="xd"/><byte value="xd"/>Rotate -&gt; with mouse or CTRL+Arrows</source>
        <extracomment>The Help box. Each carriage return starts a new line; keep the two between paragraphs. The key names are as printed on a keyboard in your language.</extracomment>
        <translation>Nueva partida -&gt; CTRL+N<byte value="xd"/><byte value="xd"/>Mover -&gt; Arriba, Abajo, Izquierda, Derecha, MAYÚS+Arriba, MAYÚS+Abajo<byte value="xd"/><byte value="xd"/>Girar -&gt; con el ratón o CTRL+Flechas</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The first toolbar button: its tooltip (followed by its shortcut) and the name a screen reader says.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The second toolbar button: its tooltip and the name a screen reader says.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Súgó</source>
        <extracomment>The Help action&apos;s own name, which the toolbar does not show (it shows the tooltip). In English it is the Hungarian word for help, the game&apos;s own name for the action.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Starts a new game (Ctrl+N)</source>
        <extracomment>What a screen reader says of the first toolbar button.</extracomment>
        <translation>Empieza una nueva partida (Ctrl+N)</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <extracomment>What a screen reader says of the second toolbar button.</extracomment>
        <translation>Muestra las teclas del juego</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>The toolbar&apos;s button for the buttons that do not fit, which this window never shows; screen readers find it.</extracomment>
        <translation>Más botones</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader says it.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>No game yet. %1</source>
        <extracomment>Said before the first game. %1 is the sentence that tells how to start one.</extracomment>
        <translation>Aún no hay ninguna partida. %1</translation>
    </message>
    <message>
        <source>Game over: you completed the line from %1 to %2. %3</source>
        <extracomment>Said when the player has completed a line from the point %1 to the point %2. %3 is the sentence that tells how to start a new game.</extracomment>
        <translation>Fin de la partida: has completado la línea de %1 a %2. %3</translation>
    </message>
    <message>
        <source>Game over: the computer completed the line from %1 to %2. %3</source>
        <extracomment>Said when the computer has completed a line from the point %1 to the point %2. %3 is the sentence that tells how to start a new game.</extracomment>
        <translation>Fin de la partida: el ordenador ha completado la línea de %1 a %2. %3</translation>
    </message>
    <message>
        <source>Game over: the board is full. %1</source>
        <extracomment>Said when the board is full and nobody has a line. %1 is the sentence that tells how to start a new game.</extracomment>
        <translation>Fin de la partida: el tablero está lleno. %1</translation>
    </message>
    <message>
        <source>Press Control+N for a new game.</source>
        <extracomment>How to start a new game, as a screen reader says it: the key&apos;s name is spelt out.</extracomment>
        <translation>Pulsa Control+N para empezar una nueva partida.</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <extracomment>Said when a new game begins; %1 is what follows (where the cursor stands).</extracomment>
        <translation>Nueva partida. %1</translation>
    </message>
    <message>
        <source>Computer played %1. %2</source>
        <extracomment>Said after the computer has answered at the point %1; %2 is what follows (where the cursor stands).</extracomment>
        <translation>El ordenador ha jugado en %1. %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What stands on the cursor&apos;s point: nothing.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>your piece</source>
        <extracomment>What stands on the cursor&apos;s point: a piece of the player&apos;s.</extracomment>
        <translation>tu ficha</translation>
    </message>
    <message>
        <source>the computer&apos;s newest piece</source>
        <extracomment>What stands on the cursor&apos;s point: the piece the computer played last.</extracomment>
        <translation>la última ficha del ordenador</translation>
    </message>
    <message>
        <source>a computer piece</source>
        <extracomment>What stands on the cursor&apos;s point: one of the computer&apos;s older pieces.</extracomment>
        <translation>una ficha del ordenador</translation>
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
        <translation>Morvex 3D necesita OpenGL 1.1 o posterior para dibujar el tablero.

%1</translation>
    </message>
    <message>
        <source>No OpenGL rendering context could be created (is GLX or EGL available on this display?).</source>
        <translation>No se ha podido crear un contexto de renderizado OpenGL (¿están disponibles GLX o EGL en esta pantalla?).</translation>
    </message>
    <message>
        <source>An OpenGL context was created but could not be made current.</source>
        <translation>Se ha creado un contexto OpenGL, pero no se ha podido activar.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>The error box for an error the game could not name.</extracomment>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>An environment variable %1 that has no value, in the line that says why no window opened.</extracomment>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>no Wayland compositor could be reached (%1)</source>
        <extracomment>Why no window opened: %1 is WAYLAND_DISPLAY&apos;s value, or that it is not set.</extracomment>
        <translation>no se ha podido conectar con ningún compositor Wayland (%1)</translation>
    </message>
    <message>
        <source>no display could be reached (%1)</source>
        <extracomment>Why no window opened: %1 is DISPLAY&apos;s value, or that it is not set.</extracomment>
        <translation>no se ha podido conectar con ninguna pantalla (%1)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform &quot;%1&quot; could not be started</source>
        <extracomment>Why no window opened: %1 is the name of a Qt platform plugin.</extracomment>
        <translation>no se ha podido iniciar la plataforma «%1» de Qt</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>The line on the terminal when no window could be opened; %1 says why (one or more of the reasons above, separated by semicolons).</extracomment>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>New game against the easy computer. %1</source>
        <extracomment>Said when a new game begins against the easy computer (chosen on the command line or in the launcher&apos;s menu); %1 is what follows (where the cursor stands).</extracomment>
        <translation>Nueva partida contra el ordenador fácil. %1</translation>
    </message>
    <message>
        <source>New game against the strong computer. %1</source>
        <extracomment>Said when a new game begins against the strong computer; %1 is what follows.</extracomment>
        <translation>Nueva partida contra el ordenador fuerte. %1</translation>
    </message>
    <message>
        <source>easy computer</source>
        <extracomment>Added to the window&apos;s caption when the player plays against the easy computer.</extracomment>
        <translation>ordenador fácil</translation>
    </message>
    <message>
        <source>strong computer</source>
        <extracomment>Added to the window&apos;s caption when the player plays against the strong computer.</extracomment>
        <translation>ordenador fuerte</translation>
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
        <translation>Uso: morvex3d [--computer=easy|normal|strong]
Tres en raya en tres dimensiones contra el ordenador.

  --computer=NOMBRE  el ordenador contra el que juegas: easy (fácil), normal
                     (el del juego, por omisión) o strong (fuerte)
  --help             muestra esta ayuda y termina
  --version          muestra la versión y termina
</translation>
    </message>
    <message>
        <source>there is no computer &quot;%1&quot;: choose easy, normal or strong</source>
        <extracomment>The command line named a computer %1 that the game does not have. Keep easy, normal and strong as they are.</extracomment>
        <translation>no hay ningún ordenador «%1»: elige easy, normal o strong</translation>
    </message>
    <message>
        <source>--computer needs a name: easy, normal or strong</source>
        <extracomment>--computer was the last argument, with no name after it.</extracomment>
        <translation>--computer necesita un nombre: easy, normal o strong</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (morvex3d --help lists them)</source>
        <extracomment>The command line holds an option %1 that neither the game nor Qt knows.</extracomment>
        <translation>opción desconocida «%1» (morvex3d --help las enumera)</translation>
    </message>
</context>
</TS>
