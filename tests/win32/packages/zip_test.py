"""The portable zip under Wine, in a prefix of its own, on a display with a window manager.

    python3 -m tests.win32.packages.zip_test --zip ZIP --license LICENSE --ravu DIR
        --prefix PREFIX [--scenario NAME | --list]

Two scenarios (tests/harness/scenarios.py), each on a display of its own: contents_as_shipped,
what the zip holds (the program, ravu\\ with the shipped pictures, the licence and a
README.txt, both with CRLF line ends); unpacked_game_shows_its_board, the zip unpacked into a
fresh folder, melorin.exe started there, its window showing 36 backs and Alt+F4 ending it with
status 0.
"""

import os
import sys
import zipfile

from tests.harness.scenarios import Scenario, main
from tests.harness.wine_prefix import WinePrefix
from tests.harness.x_session import XSession
from tests.harness import game_board


def crlf_only(text):
    return text.count(b"\n") > 0 and text.count(b"\n") == text.count(b"\r\n") == text.count(b"\r")


def check_contents(_x, checks, args):
    """What the zip holds."""
    with zipfile.ZipFile(args.zip) as archive:
        names = sorted(name for name in archive.namelist() if not name.endswith("/"))
        expected = sorted(["melorin.exe", "LICENSE.txt", "README.txt"]
                          + ["ravu/" + name for name in os.listdir(args.ravu)
                             if name.endswith(".bmp")])
        checks.expect(names == expected, "the zip holds melorin.exe, ravu\\, LICENSE.txt and "
                      "README.txt at its top", "missing %s, unexpected %s"
                      % (sorted(set(expected) - set(names)), sorted(set(names) - set(expected))))
        shipped = all(archive.read("ravu/" + name) == _read(os.path.join(args.ravu, name))
                      for name in os.listdir(args.ravu) if "ravu/" + name in names)
        checks.expect(shipped, "its pictures are the shipped ones, byte for byte")
        for text in ("README.txt", "LICENSE.txt"):
            if text in names:
                checks.expect(crlf_only(archive.read(text)), text + " has CRLF line ends only")
        if "LICENSE.txt" in names:
            checks.expect(archive.read("LICENSE.txt").replace(b"\r\n", b"\n")
                          == _read(args.license), "LICENSE.txt is the licence")


def run_unpacked(x, checks, args):
    """The zip unpacked into a fresh folder, the game started there."""
    folder = os.path.join(x.folder, "unpacked")
    with zipfile.ZipFile(args.zip) as archive:
        archive.extractall(folder)
    with WinePrefix(x, args.prefix) as wine:
        game = wine.start(["melorin.exe"], cwd=folder, log_name="melorin.log")
        try:
            window = game_board.game_window(x, game.pid)
            game_board.check_backs(checks, x, window, os.path.join(folder, "ravu", "def.bmp"),
                                   "melorin.exe started in the unpacked folder")
            game_board.close(x, window)
            status = game.wait(timeout=20)
            checks.expect(status == 0, "Alt+F4 ends the game with status 0", str(status))
        finally:
            x.stop(game)


def _read(path):
    with open(path, "rb") as data:
        return data.read()


def arguments(parser):
    for name in ("zip", "license", "ravu"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--prefix", required=True, type=os.path.abspath)


SCENARIOS = [
    Scenario("contents_as_shipped", XSession, check_contents),
    Scenario("unpacked_game_shows_its_board", XSession, run_unpacked),
]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
