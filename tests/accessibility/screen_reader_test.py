#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads of the running program, read through the desktop's accessibility bus
(AT-SPI) by a real client: pyatspi, and Orca, the screen reader players use.

Run inside a private session bus:
    dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM CAPTION [--language=LANG] [unittest arguments]
(CAPTION is the window's caption; the unittest arguments may name one test class). The program
speaks English, or with --language that language (LANGUAGE=LANG), and the game is read in it; the
screen reader itself speaks English; neither depends on the caller's locale. The X display is the
caller's (DISPLAY). The script starts the AT-SPI bus itself, then the program with its
accessibility bridge always on, and plays it with real X key events (xdotool). Every process it
starts is ended before it returns.
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import tty
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

PROGRAM = ""
CAPTION = ""  # the window's, given on the command line
TIMEOUT = 20  # seconds for any one thing to happen

started = []  # every process this script started, newest last


def start(arguments, **options):
    process = subprocess.Popen(arguments, **options)
    started.append(process)
    return process


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    started.remove(process)


def pump(seconds):
    """Runs the main loop (which delivers the AT-SPI events) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_until(condition, what, timeout=TIMEOUT):
    """The condition's first true value, asked until the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + (what() if callable(what) else what))
        pump(0.05)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=TIMEOUT).stdout.strip()


def send_close_request(window):
    """WM_DELETE_WINDOW, as a title bar's close button sends it."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XFlush(display)
    x.XCloseDisplay(display)


def speaking(language, **variables):
    """The caller's environment with these variables, in which a program speaks the language (None:
    English) whatever the caller's own LANG, LC_ALL, LC_MESSAGES and LANGUAGE say."""
    environment = dict(os.environ, **variables)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        environment.pop(name, None)
    if language:
        environment.update(LANGUAGE=language, LANG="C.UTF-8")
    else:
        environment["LC_ALL"] = "C.UTF-8"
    return environment


class TGame:
    """The program, started with its accessibility bridge on, its window found and focused."""

    def __init__(self):
        self.process = start([PROGRAM], env=speaking(LANGUAGE, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        search = ["search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^" + re.escape(CAPTION) + "$"]
        self.window = int(wait_until(lambda: xdotool(*search).split("\n")[0], "the game's window"))
        xdotool("windowfocus", "--sync", str(self.window))

    def keys(self, *keys):
        xdotool("key", "--delay", "50", *keys)

    def close(self):
        """Closes the window and returns the program's exit status."""
        send_close_request(self.window)
        try:
            return self.process.wait(TIMEOUT)
        finally:
            stop(self.process)


# The four-Enter game, with a look at the pieces between the turns, and what each language says of
# it: the table is test support's (tests/support/four-enter-game), which the words and language
# tests play too. Each key, what the board says after it, and how a screen reader learns of it:
# "told" is the focus moving to the board's report of the new text; "box" is the same, and then the
# result box taking the focus, as a sighted player sees the line behind the box before reading it;
# "back" is the focus coming back to the board's report when the box is closed. The keys that
# change nothing the board tells ("same") are left out: a screen reader's silence cannot be waited
# for.
FOUR_ENTER_GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support", "four-enter-game",
                               "four-enter-game.tsv")


def read_four_enter_game():
    """Each language's words, by its column's name: its named texts, and its game as (key, text, how)."""
    with open(FOUR_ENTER_GAME, encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table if line.strip() and not line.startswith("#")]
    header, *rows = rows
    languages = {}
    for column, language in enumerate(header[2:], 2):
        says = {"game": []}
        text = None
        for keys, what, *texts in rows:
            said = texts[column - 2] if column - 2 < len(texts) else ""
            if keys == "-":
                says[what] = said
                continue
            if said:
                text = said
            if what != "same":
                says["game"].append((keys, text, what))
        languages[language] = says
    return languages


LANGUAGES = read_four_enter_game()
ENGLISH = LANGUAGES["en"]
NO_GAME = ENGLISH["no game"]
LANGUAGE = None  # the program's, from --language
SAYS = ENGLISH


def setUpModule():
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise RuntimeError("no session bus of our own: run me inside dbus-run-session")
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def bus_up():
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), None, Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    wait_until(bus_up, "the accessibility bus")
    global pyatspi
    import pyatspi  # connects to the accessibility bus, so only once it is up


def tearDownModule():
    for process in reversed(list(started)):
        stop(process)


class ScreenReaderClient(unittest.TestCase):
    """pyatspi: the tree, the board's text and the events a screen reader presents."""

    EVENTS = ("focus:", "object:state-changed:focused", "object:property-change:accessible-description",
              "window:activate")

    def setUp(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.record, *self.EVENTS)
        self.game = TGame()
        self.app = wait_until(self.application, "the program on the accessibility bus")
        self.board = wait_until(lambda: pyatspi.findDescendant(self.app, lambda a: a.name == SAYS["board name"]), "the board")
        wait_until(lambda: self.focus_names(), lambda: "the board's report to take the focus; events: %r" % self.events)

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.record, *self.EVENTS)
        if self.game.process in started:
            stop(self.game.process)

    def record(self, event):
        try:
            source = event.source
            parent = source.parent
            self.events.append((event.type, source.getRole(), source.name, source.description,
                                parent.name if parent else None))
        except Exception as error:  # the source may be gone already
            self.events.append((event.type, None, str(error), "", None))

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.game.process.pid:
                return app
        return None

    def focus_names(self):
        """The names of the objects that took the focus, in order."""
        return [e[2] for e in self.events if e[0] == "focus:"]

    def focused(self):
        """The objects of the program that say they have the focus now."""
        return [a.name for a in pyatspi.findAllDescendants(self.app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))]

    def test_tree_names_every_control_and_the_board_has_the_focus(self):
        self.assertEqual(self.app.name, "morvex3d")
        window = self.app[0]
        self.assertEqual((window.name, window.getRole()), ("Morvex 3D", pyatspi.ROLE_FILLER))
        # The buttons a player finds on the screen and can press (a toolbar's hidden extension
        # button is in the tree of some Qt releases, never showing).
        buttons = pyatspi.findAllDescendants(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                             and a.getState().contains(pyatspi.STATE_SHOWING))
        self.assertEqual([b.name for b in buttons], ["New Game", "Help"])
        for button in buttons:
            action = button.queryAction()
            self.assertIn("press", [action.getName(i).lower() for i in range(action.nActions)], button.name)
        self.assertEqual((self.board.getRole(), self.board.description), (pyatspi.ROLE_CANVAS, NO_GAME))
        # What has the focus is the board's report, under the board, telling the board's text.
        self.assertEqual(self.focus_names()[-1], NO_GAME)
        self.assertEqual([e[4] for e in self.events if e[0] == "focus:"][-1], ENGLISH["board name"])
        self.assertEqual(self.focused(), [NO_GAME])
        # Pressed through the bus, as a screen reader's user presses it, New Game starts a game.
        action = buttons[0].queryAction()
        action.doAction([action.getName(i).lower() for i in range(action.nActions)].index("press"))
        wait_until(lambda: self.board.description == ENGLISH["game"][0][1],
                   lambda: "the board to tell a new game; it tells %r" % self.board.description)
        self.assertEqual(self.game.close(), 0)

    def test_four_enter_game_is_told_after_every_key(self):
        for key, text, how in SAYS["game"]:
            with self.subTest(key=key, text=text):
                self.events.clear()
                self.game.keys(key)
                # A text is told as the focus moving to the board's report that says it.
                expected = {"told": [text], "box": [text, SAYS["box button"]], "back": ["Morvex 3D", text]}[how]
                wait_until(lambda: self.focus_names() == expected,
                           lambda: "the focus to move to %r; events: %r" % (expected, self.events))
                if how == "box":
                    self.check_box()
                else:
                    self.assertEqual(self.events[-1][4], SAYS["board name"])
                    self.assertEqual(self.focused(), [text])
                self.assertEqual(self.board.description, text)
        self.assertEqual(self.game.close(), 0)

    def check_box(self):
        """The result box, read as a screen reader finds it: a dialog with its text and a named button."""
        self.assertIn(("window:activate", pyatspi.ROLE_DIALOG), [e[:2] for e in self.events])
        dialogs = [w for w in self.app if w.getRole() == pyatspi.ROLE_DIALOG]
        self.assertEqual(len(dialogs), 1)
        labels = pyatspi.findAllDescendants(dialogs[0], lambda a: a.getRole() == pyatspi.ROLE_LABEL)
        self.assertEqual([a.name for a in labels], [SAYS["result box"]])
        self.assertIn(SAYS["box button"], self.focused())
        self.assertEqual([e[1] for e in self.events if e[0] == "focus:"], [pyatspi.ROLE_FILLER, pyatspi.ROLE_PUSH_BUTTON])


class Orca(unittest.TestCase):
    """What Orca, the screen reader, would speak. Its debug file logs each utterance as a line
    "SPEECH OUTPUT: '...'"; the file is a pseudo-terminal, to which Orca writes line by line."""

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="morvex-orca-")
        os.mkdir(os.path.join(self.home, "run"), 0o700)
        self.log, terminal = os.openpty()
        tty.setraw(terminal)
        os.set_blocking(self.log, False)
        self.pending = b""
        self.spoken = []
        # Orca speaks English, in which the test hears its own words ("dialog") and its start.
        environment = speaking(None, HOME=self.home, XDG_RUNTIME_DIR=os.path.join(self.home, "run"),
                               XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                               XDG_DATA_HOME=os.path.join(self.home, "data"), XDG_CACHE_HOME=os.path.join(self.home, "cache"))
        self.orca = start(["orca", "--debug-file", os.ttyname(terminal), "-u", os.path.join(self.home, "prefs")],
                          env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(terminal)
        self.wait_to_hear("Screen reader on.")

    def tearDown(self):
        if self.orca in started:
            stop(self.orca)
        os.close(self.log)
        shutil.rmtree(self.home, ignore_errors=True)

    def heard(self):
        """Everything Orca has spoken so far."""
        try:
            while chunk := os.read(self.log, 65536):
                self.pending += chunk
        except (BlockingIOError, OSError):
            pass
        *lines, self.pending = self.pending.split(b"\n")
        for line in lines:
            said = re.search(rb"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$", line)
            if said:
                self.spoken.append(said.group(1).decode(errors="replace").strip())
        if self.orca.poll() is not None:
            raise AssertionError("Orca ended with status %d (another Orca of this user running?)" % self.orca.returncode)
        return self.spoken

    def wait_to_hear(self, text, since=0):
        wait_until(lambda: text in self.heard()[since:], lambda: "Orca to speak %r; it spoke %r" % (text, self.spoken[since:]))

    def test_speaks_the_board_after_an_arrow_a_turn_and_the_end_of_the_game(self):
        game = TGame()
        self.wait_to_hear(SAYS["no game"])
        for key, text, how in SAYS["game"]:
            with self.subTest(key=key, text=text):
                since = len(self.heard())
                game.keys(key)
                self.wait_to_hear("morvex3d dialog " + SAYS["result box"] if how == "box" else text, since)
        self.assertEqual(game.close(), 0)


def main():
    global PROGRAM, CAPTION, LANGUAGE, SAYS
    PROGRAM = sys.argv.pop(1)
    CAPTION = sys.argv.pop(1)
    if len(sys.argv) > 1 and sys.argv[1].startswith("--language="):
        LANGUAGE = sys.argv.pop(1).split("=", 1)[1]
        SAYS = LANGUAGES[LANGUAGE]
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
