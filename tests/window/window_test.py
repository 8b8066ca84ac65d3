#!/usr/bin/env python3
"""The real game program on a real X display (Xvfb) under a real window manager (xfwm4).

    window_test.py MELORIN [--artwork RAVU_DIR] [--screenshot OUT.png]

Runs the program three times, each in a temporary working folder:
  1. with card pictures of known colours: the caption, the window's place and size, that it
     cannot be resized, a whole game played with left, right and middle presses and checked
     on the screen after every press, the win box closed with the Return key, the new game,
     and the close button, which must end the program with status 0;
  2. without ravu/: the error box comes first, with the program's name as its caption, and
     after Return the empty window opens, ignores presses and closes by Alt+F4 with status 0;
  3. with the real artwork (only when --artwork is given): five pairs are found, every card
     checked against its file pixel for pixel, and the window, frame included, is saved as
     a PNG (only when --screenshot is given).
Prints one line per check; the exit status is 0 only when every check passed.
"""

import argparse
import contextlib
import os
import shutil
import sys
import time
import traceback

from board_player import BoardView, Player
from card_pictures import read_card_set, write_card_set
from screen_capture import capture, write_png
from window_frame import close_button, outer_geometry
from x_session import SCREEN_SIZE, SessionError, XSession, wait_until
from x_windows import (activate, active_window, atoms, click, find_windows, geometry, key,
                       size_hints, top_level_frame, wait_for_exit, window_name)

CAPTION = "Игра \"Мелорин\""
OUTER_CORNER = (192, 107)
CLIENT_SIZE = (300, 300)
WIN_CAPTION = "Information"
ERROR_CAPTION = "melorin"


class Checks:
    def __init__(self):
        self.failures = 0

    def ok(self, what):
        print("ok   - " + what, flush=True)

    def expect(self, condition, what, detail=""):
        if condition:
            self.ok(what)
        else:
            self.fail(what, detail)
        return condition

    def fail(self, what, detail=""):
        self.failures += 1
        print("FAIL - %s%s" % (what, (": " + detail) if detail else ""), flush=True)


def named_window(x, process, name, timeout=60):
    """The visible window of process whose _NET_WM_NAME is exactly name."""

    def found():
        if process.poll() is not None:
            raise AssertionError("the program ended with status %d" % process.returncode)
        return next((w for w in find_windows(x, process.pid) if window_name(x, w) == name), None)

    return wait_until(found, timeout, "a window named %r" % name)


@contextlib.contextmanager
def running(x, program, folder, log_name):
    """The program started in folder; whatever happens, it is not left running."""
    process = x.start([program], cwd=folder, log_name=log_name)
    try:
        yield process
    finally:
        x.stop(process)


def check_outer_corner(x, checks, client):
    """The window manager may still be placing a window that has just been mapped, so its
    frame is given a moment to reach its corner."""
    seen = []

    def placed():
        seen.append(outer_geometry(x, client))
        return (seen[-1][0].x, seen[-1][0].y) == OUTER_CORNER

    try:
        wait_until(placed, 5, "the frame at its corner", interval=0.2)
        checks.ok("outer top-left corner at %s" % (OUTER_CORNER,))
    except SessionError:
        checks.fail("outer top-left corner at %s" % (OUTER_CORNER,),
                    "frame is %r, extents %r" % seen[-1])


def check_window_settings(x, checks, client):
    checks.expect(window_name(x, client) == CAPTION, "caption is %s" % CAPTION)
    check_outer_corner(x, checks, client)
    inner = geometry(x, client)
    checks.expect((inner.width, inner.height) == CLIENT_SIZE, "client area is 300x300", repr(inner))
    minimum, maximum = size_hints(x, client)
    checks.expect(minimum == maximum == CLIENT_SIZE, "size hints fix the client at 300x300",
                  "min %s, max %s" % (minimum, maximum))
    allowed = atoms(x, client, "_NET_WM_ALLOWED_ACTIONS")
    checks.expect(not allowed & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                 "_NET_WM_ACTION_MAXIMIZE_VERT"},
                  "the window manager offers no resize or maximise", ", ".join(sorted(allowed)))
    x.run(["xdotool", "windowsize", str(client), "420", "380"])
    time.sleep(0.5)
    after = geometry(x, client)
    checks.expect((after.width, after.height) == CLIENT_SIZE and after == inner,
                  "a request to resize it to 420x380 leaves it 300x300 in place", repr(after))


def check_has_focus(x, checks, window, what):
    """A box that opens without the focus would not hear the Return key a user presses."""
    try:
        wait_until(lambda: active_window(x) == window, 5, what + " to have the focus")
        checks.ok(what + " has the focus")
    except SessionError:
        checks.fail(what + " has the focus", "the active window is %s" % active_window(x))


def win_box_obstructions(x, process):
    def boxes():
        return [geometry(x, top_level_frame(x, w)) for w in find_windows(x, process.pid)
                if window_name(x, w) == WIN_CAPTION]

    return boxes


def check_centred(x, checks, box):
    """The box is moved to the middle as it is shown, so it is given a moment to get there;
    the move is made before the frame exists, so the frame may push it by its extents."""
    frames = []

    def centred():
        frames.append(geometry(x, top_level_frame(x, box)))
        centre = frames[-1].centre()
        return (abs(centre[0] - SCREEN_SIZE[0] / 2) <= 16
                and abs(centre[1] - SCREEN_SIZE[1] / 2) <= 32)

    try:
        wait_until(centred, 5, "the box in the middle", interval=0.2)
        checks.ok("the win box is centred on the screen")
    except SessionError:
        checks.fail("the win box is centred on the screen", "its frame is %r" % frames[-1])


def check_win_box(x, checks, process, client, player):
    box = named_window(x, process, WIN_CAPTION, timeout=20)
    checks.ok("after the 18th pair (%d presses) the %r box is shown"
              % (player.presses, WIN_CAPTION))
    check_has_focus(x, checks, box, "the win box")
    check_centred(x, checks, box)
    player.wait_for_board(player.expected(), win_box_obstructions(x, process))
    checks.ok("the whole board lies face up behind the win box")

    click(x, close_button(x, client))
    time.sleep(1.0)
    checks.expect(process.poll() is None and {client, box} <= set(find_windows(x, process.pid)),
                  "the main window's close button does nothing while the win box is open")

    activate(x, box)
    key(x, "Return")
    wait_until(lambda: box not in find_windows(x, process.pid), 10, "the win box to close")
    checks.ok("the Return key closes the win box")


def face_finder(faces):
    """identify() for a Player: the number of the face file a cell shows pixel for pixel."""
    face_by_picture = {picture: n for n, picture in faces.items()}

    def identify(picture):
        if picture not in face_by_picture:
            raise AssertionError("the cell shows no face picture")
        return face_by_picture[picture]

    return identify


def play_known_pictures(x, checks, program):
    """Scenario 1: the game with pictures of known colours, from start to close."""
    folder = os.path.join(x.folder, "known")
    os.makedirs(folder)
    faces, back = write_card_set(folder)
    with running(x, program, folder, "melorin-known.log") as process:
        client = named_window(x, process, CAPTION)
        check_window_settings(x, checks, client)
        play_whole_game(x, checks, process, client, back, face_finder(faces))


def play_whole_game(x, checks, process, client, back, identify):
    view = BoardView(x, client)
    player = Player(view, back, identify)
    player.wait_for_board(player.expected())
    checks.ok("the board shows 36 backs, each pixel as in def.bmp")

    first = player.next_cell()
    player.press(first, repeat=2)
    checks.ok("a double click opens the card %s, exactly face %d" % (first, player.face_of[first]))
    click(x, view.centre(first), 1)
    player.assert_unchanged()
    checks.ok("a press on the open card changes nothing")
    player.play(until_pairs=1)
    matched = next(iter(player.matched))
    click(x, view.centre(matched), 3)
    player.assert_unchanged()
    checks.ok("a press on a matched card changes nothing")
    player.play(obstructions=win_box_obstructions(x, process))
    checks.expect(player.buttons_used == {1, 2, 3},
                  "presses of the left, right and middle buttons open cards, every one checked",
                  "buttons that opened cards: %s" % sorted(player.buttons_used))

    check_win_box(x, checks, process, client, player)
    new_game = Player(view, back, identify)
    new_game.wait_for_board(new_game.expected())
    checks.ok("after the box, all 36 cards lie face down again")
    new_game.press(new_game.next_cell())
    checks.ok("and the new game opens cards")

    click(x, close_button(x, client))
    status = wait_for_exit(process, 30)
    checks.expect(status == 0, "the close button ends the program with status 0",
                  "status %s" % status)


def start_without_pictures(x, checks, program):
    """Scenario 2: no ravu/ folder."""
    folder = os.path.join(x.folder, "empty")
    os.makedirs(folder)
    with running(x, program, folder, "melorin-empty.log") as process:
        close_error_box_and_window(x, checks, process)


def close_error_box_and_window(x, checks, process):
    box = named_window(x, process, ERROR_CAPTION)
    checks.ok("without ravu/ an error box captioned %r is shown" % ERROR_CAPTION)
    check_has_focus(x, checks, box, "the error box")
    shown = [w for w in find_windows(x, process.pid) if window_name(x, w) == CAPTION]
    checks.expect(not shown, "the main window is not shown while the error box is open")
    activate(x, box)
    key(x, "Return")
    client = named_window(x, process, CAPTION)
    checks.ok("after Return the main window opens")
    check_outer_corner(x, checks, client)

    def plain():
        colours = capture(x, client).colours()
        return len(colours) == 1 and colours

    background = wait_until(plain, 10, "a window of one colour")
    checks.ok("it shows only its background colour %s" % bytes(next(iter(background))).hex())
    view = BoardView(x, client)
    click(x, view.centre((2, 3)), 1)
    time.sleep(0.5)
    checks.expect(capture(x, client).colours() == background, "a press changes nothing")
    activate(x, client)
    key(x, "alt+F4")
    status = wait_for_exit(process, 30)
    checks.expect(status == 0, "Alt+F4 ends the program with status 0", "status %s" % status)


def show_artwork(x, checks, program, artwork, screenshot):
    """Scenario 3: the real pictures, a few pairs found, saved as a screenshot."""
    folder = os.path.join(x.folder, "artwork")
    os.makedirs(folder)
    shutil.copytree(artwork, os.path.join(folder, "ravu"))
    faces, back = read_card_set(os.path.join(folder, "ravu"))
    with running(x, program, folder, "melorin-artwork.log") as process:
        client = named_window(x, process, CAPTION)
        player = Player(BoardView(x, client), back, face_finder(faces))
        player.play(until_pairs=5)
        player.open_mismatch()
        checks.ok("the artwork: the back and %d faces drawn as in their files, pixel for pixel"
                  % len(player.picture_of))
        if screenshot:
            frame, _ = outer_geometry(x, client)
            write_png(screenshot, capture(x, "root").crop(frame.x, frame.y, frame.width,
                                                          frame.height))
            checks.ok("screenshot of the window saved to " + screenshot)
        click(x, close_button(x, client))
        status = wait_for_exit(process, 30)
        checks.expect(status == 0, "the close button ends the program with status 0",
                      "status %s" % status)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--artwork")
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    screenshot = os.path.abspath(args.screenshot) if args.screenshot else None
    artwork = os.path.abspath(args.artwork) if args.artwork else None

    checks = Checks()
    with XSession() as x:
        print("display %s, xfwm4 managing it" % x.display, flush=True)
        run_scenario(checks, play_known_pictures, x, program)
        run_scenario(checks, start_without_pictures, x, program)
        if artwork:
            run_scenario(checks, show_artwork, x, program, artwork, screenshot)
        if checks.failures:
            dump_logs(x.folder)
    print("%d failed" % checks.failures if checks.failures else "all passed", flush=True)
    return 1 if checks.failures else 0


def run_scenario(checks, scenario, x, *args):
    print("# " + scenario.__doc__.strip(), flush=True)
    began = time.monotonic()
    try:
        scenario(x, checks, *args)
    except Exception as error:  # a broken step ends its scenario, not the harness
        checks.fail(scenario.__name__, "%s: %s" % (type(error).__name__, error))
        traceback.print_exc(limit=4, file=sys.stdout)
    print("# (%.1f s)" % (time.monotonic() - began), flush=True)


def dump_logs(work):
    for name in sorted(os.listdir(work)):
        if name.endswith(".log"):
            with open(os.path.join(work, name), errors="replace") as log:
                text = log.read()[-4000:]
            print("--- %s ---\n%s" % (name, text), flush=True)


if __name__ == "__main__":
    sys.exit(main())
