#!/usr/bin/env python3
"""The installed game, started as a desktop menu starts it, on a virtual display (Xvfb) under a
real window manager (xfwm4): the autopkgtest of the Debian package, and a test of the build.

    python3 -m tests.posix.real_window.installed_game_test ENTRY
    python3 -m tests.posix.real_window.installed_game_test --build-dir BUILD [--scenario NAME]

ENTRY is the installed desktop entry (/usr/share/applications/net.melorin.Melorin.desktop for
the package); with --build-dir, BUILD is installed into a temporary prefix first. The entry's
Exec runs in the entry's Path, with the pictures installed there: the board shows 36 backs as in
the installed def.bmp, a whole game is played by presses on the screen, every card checked
against its installed picture, the win box shows and Return closes it, then the window's close
button ends the program with status 0: one scenario, whole_game_from_desktop_entry
(tests/harness/scenarios.py).
"""

import contextlib
import os
import sys

from tests.harness.card_pictures import read_card_set
from tests.posix.real_window.desktop_entry import DesktopEntry, installed
from tests.harness.scenarios import Scenario, main
from tests.harness.window_checks import (CAPTION, Program, check_win_box, close_box, close_window,
                                         face_finder, named_window, new_game,
                                         play_with_every_press)
from tests.harness.x_session import XSession


def play_from_entry(x, checks, args):
    """The game started from its installed desktop entry, with its installed pictures."""
    with contextlib.ExitStack() as stack:
        if args.build_dir:
            entry = stack.enter_context(installed(args.build_dir))
        else:
            entry = DesktopEntry(args.entry)
        play_entry(x, checks, entry)


def play_entry(x, checks, entry):
    folder = entry.keys["Path"]
    faces, back = read_card_set(os.path.join(folder, "ravu"))
    program = Program(entry.keys["Exec"].split())
    with program.running(x, folder, "melorin-installed.log") as process:
        client = named_window(x, process, CAPTION)
        checks.ok("the entry's Exec in its Path (%s) opens the window %s" % (folder, CAPTION))
        player = new_game(x, checks, client, back, face_finder(faces))
        play_with_every_press(x, checks, process, player)
        box = check_win_box(x, checks, process, player)
        close_box(x, checks, process, box, "Return", "the win box")
        close_window(x, checks, process, client)


def arguments(parser):
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("entry", nargs="?")
    where.add_argument("--build-dir")


SCENARIOS = [Scenario("whole_game_from_desktop_entry", XSession, play_from_entry)]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
