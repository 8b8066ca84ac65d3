"""The real game program on a real X display (Xvfb) under a real window manager (xfwm4).

    python3 -m tests.posix.real_window.window_test MELORIN [--artwork RAVU_DIR]
        [--screenshot OUT.png] [--scenario NAME | --list]

Three scenarios (tests/harness/scenarios.py), each on a display of its own and in a temporary
working folder:
  known_pictures_whole_game: with card pictures of known colours, the caption, the window's
     place and size, that it cannot be resized, a whole game played with left, right and middle
     presses and checked on the screen after every press, the win box closed with the Return
     key, the new game, and the close button, which must end the program with status 0;
  no_pictures_error_box_first: without ravu/, the error box comes first, with the program's
     name as its caption, and after Return the empty window opens, ignores presses and closes by
     Alt+F4 with status 0;
  artwork_drawn_as_in_its_files: with the real artwork (ravu/ of the working folder unless
     --artwork names another), five pairs are found, every card checked against its file pixel
     for pixel, and the window, frame included, is saved as a PNG (only when --screenshot is
     given).
"""

import os
import sys

from tests.harness.card_pictures import write_card_set
from tests.harness.scenarios import Scenario, main
from tests.harness.window_checks import (CAPTION, OUTER_CORNER, Program, check_close_button_inert,
                                         check_error_box, check_fixed_size, check_plain_window,
                                         check_win_box, close_box, close_window, face_finder,
                                         named_window, new_game, play_with_every_press,
                                         show_artwork)
from tests.harness.window_frame import outer_geometry
from tests.harness.x_session import SessionError, XSession, wait_until
from tests.harness.x_windows import window_name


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


def game(args):
    return Program([os.path.abspath(args.program)])


def play_known_pictures(x, checks, args):
    """The game with pictures of known colours, from start to close."""
    folder = x.new_folder("known")
    faces, back = write_card_set(folder)
    with game(args).running(x, folder, "melorin-known.log") as process:
        client = named_window(x, process, CAPTION)
        checks.expect(window_name(x, client) == CAPTION, "caption is %s" % CAPTION)
        check_outer_corner(x, checks, client)
        check_fixed_size(x, checks, client)
        identify = face_finder(faces)
        player = new_game(x, checks, client, back, identify)
        play_with_every_press(x, checks, process, player)
        box = check_win_box(x, checks, process, player)
        check_close_button_inert(x, checks, process, client, box)
        close_box(x, checks, process, box, "Return", "the win box")
        player = new_game(x, checks, client, back, identify, "after the box, all 36 cards lie "
                          "face down again")
        player.press(player.next_cell())
        checks.ok("and the new game opens cards")
        close_window(x, checks, process, client)


def start_without_pictures(x, checks, args):
    """No ravu/ folder."""
    folder = x.new_folder("empty")
    with game(args).running(x, folder, "melorin-empty.log") as process:
        box = check_error_box(x, checks, process, "without ravu/")
        close_box(x, checks, process, box, "Return", "the error box")
        client = named_window(x, process, CAPTION)
        checks.ok("then the main window opens")
        check_outer_corner(x, checks, client)
        check_plain_window(x, checks, client)
        close_window(x, checks, process, client, "alt+F4")


def play_artwork(x, checks, args):
    """The real pictures, a few pairs found, saved as a screenshot."""
    show_artwork(x, checks, game(args), args.artwork, args.screenshot)


def arguments(parser):
    parser.add_argument("program")
    parser.add_argument("--artwork", type=os.path.abspath, default="ravu")
    parser.add_argument("--screenshot", type=os.path.abspath)


SCENARIOS = [
    Scenario("known_pictures_whole_game", XSession, play_known_pictures),
    Scenario("no_pictures_error_box_first", XSession, start_without_pictures),
    Scenario("artwork_drawn_as_in_its_files", XSession, play_artwork),
]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
