#!/usr/bin/env python3
"""The real game program on Wayland desktops: weston 10 and GNOME's mutter 43.

    python3 -m tests.posix.real_window.wayland_window_test MELORIN --build-dir BUILD
        [--screenshot OUT.png] [--scenario NAME | --list]

Six scenarios (tests/harness/scenarios.py), each in a session of its own. Those that need the
installed desktop entry, which is what a dock ties the game's windows to, install BUILD into a
temporary prefix first. Under weston nested on Xvfb, in a session that offers both its Wayland
socket and its XWayland display, as a desktop does:
  through_xwayland_by_itself: the game goes through XWayland by itself: its window's outer
     corner at (192, 107), its frame with a close button only, which ends the program, 36
     backs, and the X class the desktop entry names;
  wayland_when_the_user_asks: a QT_QPA_PLATFORM=wayland of the user's own puts it on Wayland
     instead;
and in a session without an X server, on Wayland itself:
  native_from_desktop_entry: started from the installed entry, the caption and the application
     id the compositor was given, the entry's name; a size that cannot change; on the screen the
     36 backs of the installed pictures in a client of 300 x 300 and a frame whose title bar
     holds the caption and a close button, nothing else (saved as a PNG when --screenshot is
     given); the close button ends the program;
  native_whole_game: a whole game with pictures of known colours, every press checked on the
     screen, to the win box, which belongs to the main window, and Return to a new game;
  native_error_box_first: without ravu/, the error box before the window, which opens once
     Return closes the box;
and under mutter, headless, through its XWayland:
  mutter_fixed_frame: the window's outer corner at (192, 107), and no minimising, maximising or
     resizing.
weston's pointer follows the X pointer's motions, not its place (see WestonSession.click).
"""

import os
import sys
import time

from tests.harness.board_player import CARD, CELLS, PAIRS, BoardView, Player
from tests.harness.card_pictures import read_card_set, write_card_set
from tests.posix.real_window.desktop_entry import installed
from tests.harness.screen_capture import capture, write_png
from tests.harness.screen_frame import (buttons_beside_caption, find_board, outer_frame,
                                       rightmost_button)
from tests.harness.wayland_session import BACKGROUND, MutterSession, WestonSession
from tests.harness.scenarios import Scenario, main
from tests.harness.window_checks import (CAPTION, CLIENT_SIZE, ERROR_CAPTION, OUTER_CORNER,
                                         WIN_CAPTION, Program, face_finder, named_window)
from tests.harness.x_session import SessionError, wait_until
from tests.harness.x_windows import (Geometry, atoms, cardinals, find_windows, geometry,
                                    wait_for_exit)

FRAMED_SIZE = (306, 325)  # the outer size the game's frame of its own gives a 300 x 300 client


def toplevels(session, since):
    """What was asked of each window since the log mark, as {request: arguments}, in the
    order the windows were made, each with its "object"; a window that is gone holds
    "destroy". A destroyed window's object number may come back for a new window."""
    windows, live = [], {}
    for request in session.requests(since):
        if request.interface != "xdg_toplevel":
            continue
        key = (request.client, request.object)
        if key not in live:
            live[key] = {"object": request.object}
            windows.append(live[key])
        live[key][request.name] = request.arguments
        if request.name == "destroy":
            del live[key]
    return windows


def titled(session, since, title):
    return [window for window in toplevels(session, since)
            if window.get("set_title") == '"%s"' % title]


def wayland_window(session, since, process, title, timeout=30):
    """The requests of the program's live Wayland window of that title, once it has one."""

    def found():
        if process.poll() is not None:
            raise AssertionError("the program ended with status %d" % process.returncode)
        return next((w for w in titled(session, since, title) if "destroy" not in w), None)

    return wait_until(found, timeout, "a Wayland window titled %r" % title)


def check_frame(checks, image, client, what, allow_left=False):
    """The frame around client on the screen: returns it after checking its title bar."""
    frame = outer_frame(image, client, BACKGROUND)
    left, right = buttons_beside_caption(image, frame, client)
    checks.expect(right == 1, "%s: the title bar holds one button right of the caption" % what,
                  "%d things there" % right)
    if not allow_left:
        checks.expect(left == 0, "%s: and nothing left of the caption, no icon" % what,
                      "%d things there" % left)
    return frame


def close_by_button(w, checks, process, image, frame, client):
    """Clicks the frame's close button, which must end the program with status 0."""
    w.click(rightmost_button(image, frame, client))
    status = wait_for_exit(process, 10)
    checks.expect(status == 0, "its close button ends the program with status 0",
                  "status %s" % status)


def check_outer_corner(checks, corner, what):
    checks.expect(corner == OUTER_CORNER, "%s: the outer top-left corner is at %s"
                  % (what, OUTER_CORNER,), "it is at %s" % (corner,))


def game(args):
    """The game as the build made it, on the desktop's display of choice."""
    return Program([os.path.abspath(args.program)], lambda x: x.desktop_env())


def through_xwayland(w, checks, args):
    """weston, a desktop with XWayland: the game goes through X by itself."""
    with installed(args.build_dir) as entry:
        check_through_xwayland(w, checks, game(args), w.new_folder("known"), entry)


def check_through_xwayland(w, checks, program, folder, entry):
    _, back = write_card_set(folder)
    w.wait_for_empty_screen()
    mark = w.log_mark()
    xw = w.xwayland()
    with program.running(w, folder, "melorin-xwayland.log") as process:
        client_window = named_window(xw, process, CAPTION)
        checks.ok("the window opens on weston's X server, with nothing telling it to")
        checks.expect(not titled(w, mark, CAPTION), "and not as a Wayland window")
        # weston may still be placing the window it has just mapped.
        image, client = wait_until(lambda: board_shown(w, back, geometry(xw, client_window)), 10,
                                   "36 backs")
        checks.expect((client.width, client.height) == CLIENT_SIZE, "the client is 300x300",
                      repr(client))
        checks.ok("the board shows 36 backs, each as in def.bmp")
        # weston draws the window's frame itself and tells X nothing of it: it is measured
        # where the screen shows it. Its icon at the left is weston's own window menu.
        frame = check_frame(checks, image, client, "weston's frame", allow_left=True)
        check_outer_corner(checks, (frame.x, frame.y), "weston's frame")
        wm_class = xw.run(["xprop", "-id", str(client_window), "-notype", "WM_CLASS"])
        startup_class = entry.keys.get("StartupWMClass")
        checks.expect(wm_class.strip().endswith(', "%s"' % startup_class),
                      "the X window's class is the entry's StartupWMClass %r" % startup_class,
                      wm_class.strip())
        close_by_button(w, checks, process, image, frame, client)


def board_shown(w, back, client):
    """The screen and client, once the screen shows 36 backs at client's origin."""
    image = capture(w, "root")
    shown = find_board(image.crop(client.x, client.y, client.width, client.height), back)
    return (image, client) if shown == (0, 0) else None


def user_choice_wins(w, checks, args):
    """weston, with XWayland, and QT_QPA_PLATFORM=wayland set by the user."""
    folder = w.new_folder("known")
    write_card_set(folder)
    mark = w.log_mark()
    chosen = Program(game(args).argv,
                     lambda x: dict(x.desktop_env(), QT_QPA_PLATFORM="wayland"))
    with chosen.running(w, folder, "melorin-chosen.log") as process:
        wayland_window(w, mark, process, CAPTION)
        checks.ok("QT_QPA_PLATFORM=wayland puts the window on Wayland")
        checks.expect(not find_windows(w.xwayland(), process.pid), "and none on the X server")


def native_from_entry(w, checks, args):
    """weston without an X server: the game started from its installed desktop entry."""
    with installed(args.build_dir) as entry:
        check_native_from_entry(w, checks, entry, args.screenshot)


def check_native_from_entry(w, checks, entry, screenshot):
    folder = entry.keys["Path"]
    _, back = read_card_set(os.path.join(folder, "ravu"))
    w.wait_for_empty_screen()
    mark = w.log_mark()
    program = Program(entry.keys["Exec"].split(), lambda x: x.native_env())
    with program.running(w, folder, "melorin-native.log") as process:
        window = wayland_window(w, mark, process, CAPTION)
        checks.ok("the compositor is given the caption %s" % CAPTION)
        checks.expect(window.get("set_app_id") == '"%s"' % entry.id,
                      "the application id is the installed entry's name, %s" % entry.id,
                      window.get("set_app_id"))
        fixed = window.get("set_min_size")
        checks.expect(fixed is not None and fixed == window.get("set_max_size"),
                      "its least and greatest sizes are one: it cannot be resized",
                      "min %s, max %s" % (fixed, window.get("set_max_size")))

        def board():
            image = capture(w, "root")
            at = find_board(image, back)
            return at and (image, at)

        image, at = wait_until(board, 15, "36 backs on the screen")
        checks.ok("the screen shows 36 backs as in the installed def.bmp, at %s" % (at,))
        client = Geometry(at[0], at[1], *CLIENT_SIZE)
        frame = check_frame(checks, image, client, "the frame of its own")
        checks.expect((frame.width, frame.height) == FRAMED_SIZE,
                      "the frame is %dx%d around the 300x300 client" % FRAMED_SIZE, repr(frame))
        checks.expect(fixed == "%d, %d" % FRAMED_SIZE, "and the size the compositor was given",
                      fixed)
        if screenshot:
            write_png(screenshot, image.crop(frame.x, frame.y, frame.width, frame.height))
            checks.ok("screenshot of the window saved to " + screenshot)
        close_by_button(w, checks, process, image, frame, client)


class ScreenBoard(BoardView):
    """The board of a Wayland window, found on weston's screen at origin and pressed through
    weston's pointer."""

    def __init__(self, w, origin):
        self.x, self.origin = w, Geometry(origin[0], origin[1], *CLIENT_SIZE)

    def cells(self):
        image = capture(self.x, "root")
        return {cell: image.region(self.origin.x + cell[0] * CARD, self.origin.y + cell[1] * CARD,
                                   CARD, CARD) for cell in CELLS}

    def press(self, cell, button, repeat=1):
        self.x.click(self.centre(cell), button, repeat)


def native_game(w, checks, args):
    """weston without an X server: a whole game on Wayland itself, to the win box and on."""
    folder = w.new_folder("game")
    faces, back = write_card_set(folder)
    w.wait_for_empty_screen()
    mark = w.log_mark()
    native = Program(game(args).argv, lambda x: x.native_env())
    with native.running(w, folder, "melorin-native-game.log") as process:
        window = wayland_window(w, mark, process, CAPTION)
        origin = wait_until(lambda: find_board(capture(w, "root"), back), 15, "36 backs")
        player = Player(ScreenBoard(w, origin), back, face_finder(faces))
        player.wait_for_board(player.expected())
        checks.ok("the board shows 36 backs, each pixel as in def.bmp")

        player.play(until_pairs=PAIRS - 1)
        checks.expect(player.buttons_used == {1, 2, 3},
                      "17 pairs found with the left, right and middle buttons, every press "
                      "checked on the screen", "buttons: %s" % sorted(player.buttons_used))
        # weston may lay the win box over the board, so the box alone tells the last pair
        # was found.
        last = [cell for cell in CELLS if cell not in player.face_up()]
        for cell in last:
            player.view.press(cell, 1)
        box = wayland_window(w, mark, process, WIN_CAPTION, timeout=10)
        checks.ok("the last pair (%d presses in all) opens the %r box"
                  % (player.presses + len(last), WIN_CAPTION))
        checks.expect(box.get("set_parent") == window["object"],
                      "over the main window, which it belongs to",
                      "set_parent(%s), the window is %s" % (box.get("set_parent"),
                                                            window["object"]))

        def closed():
            w.run(["xdotool", "key", "Return"])
            time.sleep(0.5)
            return all("destroy" in b for b in titled(w, mark, WIN_CAPTION))

        wait_until(closed, 10, "the win box to close", interval=0)
        checks.ok("the Return key closes it")
        player = Player(ScreenBoard(w, origin), back, face_finder(faces))
        player.wait_for_board(player.expected())
        checks.ok("and a new game begins with 36 backs")


def native_error_box(w, checks, args):
    """weston without an X server: no ravu/, so the error box comes before the window."""
    folder = w.new_folder("empty")
    mark = w.log_mark()
    native = Program(game(args).argv, lambda x: x.native_env())
    with native.running(w, folder, "melorin-native-empty.log") as process:
        box = wayland_window(w, mark, process, ERROR_CAPTION)
        checks.ok("an error box captioned %r opens" % ERROR_CAPTION)
        checks.expect(not titled(w, mark, CAPTION), "before the main window")

        def closed():
            w.run(["xdotool", "key", "Return"])
            time.sleep(0.5)
            return "destroy" in titled(w, mark, ERROR_CAPTION)[0]

        wait_until(closed, 10, "the box to close", interval=0)
        checks.ok("the Return key closes it")
        wayland_window(w, mark, process, CAPTION)
        checks.ok("then the main window opens")
        checks.expect("set_parent" not in box, "the box had no window to stay over yet")


def under_mutter(m, checks, args):
    """mutter 43, headless, a desktop with XWayland."""
    folder = m.new_folder("known")
    write_card_set(folder)
    with game(args).running(m, folder, "melorin-mutter.log") as process:
        window = named_window(m, process, CAPTION)
        checks.ok("the window opens on mutter's X server")
        client = geometry(m, window)
        checks.expect((client.width, client.height) == CLIENT_SIZE, "the client is 300x300",
                      repr(client))

        def placed():
            extents = cardinals(m, window, "_NET_FRAME_EXTENTS")
            inner = geometry(m, window)
            return extents and (inner.x - extents[0], inner.y - extents[2])

        try:
            wait_until(lambda: placed() == OUTER_CORNER, 5, "the frame at its corner",
                       interval=0.2)
        except SessionError:
            pass
        check_outer_corner(checks, placed(), "mutter's frame")
        # mutter draws its frame's buttons for the actions it allows; headless, it shows no
        # screen to look at them on.
        allowed = atoms(m, window, "_NET_WM_ALLOWED_ACTIONS")
        checks.expect(not allowed & {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                     "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}
                      and "_NET_WM_ACTION_CLOSE" in allowed,
                      "mutter allows closing it, and neither minimising, maximising nor resizing",
                      ", ".join(sorted(allowed)))


def arguments(parser):
    parser.add_argument("program")
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--screenshot", type=os.path.abspath)


SCENARIOS = [
    Scenario("through_xwayland_by_itself", WestonSession, through_xwayland),
    Scenario("wayland_when_the_user_asks", WestonSession, user_choice_wins),
    Scenario("native_from_desktop_entry", WestonSession, native_from_entry),
    Scenario("native_whole_game", WestonSession, native_game),
    Scenario("native_error_box_first", WestonSession, native_error_box),
    Scenario("mutter_fixed_frame", MutterSession, under_mutter),
]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
