"""Checks of the game's window that hold on every system the game runs on: its frame cannot
be resized, a whole game is played to the win box, the win box is modal and closes to a new
game, and the close button ends the program with status 0."""

import contextlib
import os
import shutil
import time

from tests.harness.board_player import BoardView, Player
from tests.harness.card_pictures import read_card_set
from tests.harness.screen_capture import capture, write_png
from tests.harness.window_frame import close_button, outer_geometry
from tests.harness.x_session import SCREEN_SIZE, SessionError, wait_until
from tests.harness.x_windows import (ConfigureWatch, activate, active_window, atoms, click, drag,
                                    find_windows, geometry, key, size_hints, top_level_frame,
                                    wait_for_exit, window_name)

CAPTION = "Игра \"Мелорин\""
OUTER_CORNER = (192, 107)
CLIENT_SIZE = (300, 300)
WIN_CAPTION = "Information"
ERROR_CAPTION = "melorin"


def named_window(x, process, name, timeout=60):
    """The visible window of process whose _NET_WM_NAME is exactly name."""

    def found():
        if process.poll() is not None:
            raise AssertionError("the program ended with status %d" % process.returncode)
        return next((w for w in find_windows(x, process.pid) if window_name(x, w) == name), None)

    return wait_until(found, timeout, "a window named %r" % name)


class Program:
    """How the game is started: argv, and env(x), the environment on session x (by default
    the session's own)."""

    def __init__(self, argv, env=None):
        self.argv, self.env = argv, env or (lambda x: x.env())

    @contextlib.contextmanager
    def running(self, x, folder, log_name):
        """The game started in folder; whatever happens, it is not left running."""
        process = x.start(self.argv, cwd=folder, env=self.env(x), log_name=log_name)
        try:
            yield process
        finally:
            x.stop(process)


def check_fixed_size(x, checks, client):
    """The client area is 300x300 and neither the window manager nor a drag changes that."""
    inner = geometry(x, client)
    checks.expect((inner.width, inner.height) == CLIENT_SIZE, "client area is 300x300", repr(inner))
    minimum, maximum = size_hints(x, client)
    checks.expect(minimum == maximum == CLIENT_SIZE, "size hints fix the client at 300x300",
                  "min %s, max %s" % (minimum, maximum))
    allowed = atoms(x, client, "_NET_WM_ALLOWED_ACTIONS")
    checks.expect(not allowed & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                 "_NET_WM_ACTION_MAXIMIZE_VERT"},
                  "the window manager offers no resize or maximise", ", ".join(sorted(allowed)))
    frame = geometry(x, top_level_frame(x, client))
    corner = (frame.x + frame.width - 2, frame.y + frame.height - 2)
    pulled = (corner[0] + 80, corner[1] + 60)

    def resized_or_at(place):
        """A notice of a new size, or of the window moved to place on the screen."""
        return lambda synthetic, seen: ((seen.width, seen.height) != CLIENT_SIZE
                                        or (synthetic and (seen.x, seen.y) == place))

    with ConfigureWatch(x, client) as watch:
        if not watch.answered(lambda: x.run(["xdotool", "windowsize", str(client), "420", "380"])):
            print("# the window manager did not answer the request to resize it", flush=True)
        after = geometry(x, client)
        checks.expect(after == inner, "a request to resize it to 420x380 leaves it 300x300 in "
                      "place", repr(after))
        # xfwm4 moves a window of fixed size by its border instead, along with the pointer: the
        # drag ends when the window is resized or has come to the pointer's end, and the same
        # drag back undoes it.
        moved = (inner.x + pulled[0] - corner[0], inner.y + pulled[1] - corner[1])
        if not watch.answered(lambda: drag(x, corner, pulled), resized_or_at(moved)):
            print("# the window manager neither moved nor resized it on the drag", flush=True)
        after = geometry(x, client)
        checks.expect((after.width, after.height) == CLIENT_SIZE,
                      "a drag on the frame's bottom-right corner leaves it 300x300", repr(after))
        if not watch.answered(lambda: drag(x, pulled, corner), resized_or_at((inner.x, inner.y))):
            print("# the window manager did not move it back on the drag back", flush=True)


def check_has_focus(x, checks, window, what):
    """A box that opens without the focus would not hear the Return key a user presses. On a
    loaded machine the window manager may take some seconds to hand it over."""
    try:
        wait_until(lambda: active_window(x) == window, 15, what + " to have the focus")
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


def check_win_box(x, checks, process, player):
    """The win box after the last pair, over the face-up board; returns it, still open."""
    box = named_window(x, process, WIN_CAPTION, timeout=20)
    checks.ok("after the 18th pair (%d presses) the %r box is shown"
              % (player.presses, WIN_CAPTION))
    check_has_focus(x, checks, box, "the win box")
    check_centred(x, checks, box)
    player.wait_for_board(player.expected(), win_box_obstructions(x, process))
    checks.ok("the whole board lies face up behind the win box")
    return box


def check_close_button_inert(x, checks, process, client, box):
    click(x, close_button(x, client))
    time.sleep(1.0)
    checks.expect(process.poll() is None and {client, box} <= set(find_windows(x, process.pid)),
                  "the main window's close button does nothing while the win box is open")


def close_box(x, checks, process, box, way, what):
    """Closes a box the way a user would: "Return", "Escape" or "close box" (its frame's)."""
    if way == "close box":
        click(x, close_button(x, box))
    else:
        activate(x, box)
        key(x, way)
    wait_until(lambda: box not in find_windows(x, process.pid), 10, what + " to close")
    checks.ok("%s closes %s" % ("its close box" if way == "close box" else "the %s key" % way,
                                what))


def face_finder(faces):
    """identify() for a Player: the number of the face file a cell shows pixel for pixel."""
    face_by_picture = {picture: n for n, picture in faces.items()}

    def identify(picture):
        if picture not in face_by_picture:
            raise AssertionError("the cell shows no face picture")
        return face_by_picture[picture]

    return identify


def new_game(x, checks, client, back, identify, what="the board shows 36 backs"):
    """A Player for a game that has just begun, once all 36 cards lie face down."""
    player = Player(BoardView(x, client), back, identify)
    player.wait_for_board(player.expected())
    checks.ok(what + ", each pixel as in def.bmp")
    return player


def play_with_every_press(x, checks, process, player):
    """A whole game with double clicks, presses that must change nothing and all three
    buttons, up to the win box, which is left open."""
    view = player.view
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


def check_error_box(x, checks, process, what):
    """The error box of a failed start, before the main window shows; returns it, open."""
    box = named_window(x, process, ERROR_CAPTION)
    checks.ok("%s an error box captioned %r is shown" % (what, ERROR_CAPTION))
    check_has_focus(x, checks, box, "the error box")
    shown = [w for w in find_windows(x, process.pid) if window_name(x, w) == CAPTION]
    checks.expect(not shown, "the main window is not shown while the error box is open")
    return box


def check_plain_window(x, checks, client):
    """A window without cards: only its background colour, and a press changes nothing."""

    def plain():
        # Until its first paint the window shows what the X server leaves in a window without
        # a background, black, which no system's button face is.
        colours = capture(x, client).colours()
        return len(colours) == 1 and colours != {b"\x00\x00\x00"} and colours

    background = wait_until(plain, 10, "a window of one colour")
    checks.ok("it shows only its background colour %s" % bytes(next(iter(background))).hex())
    click(x, BoardView(x, client).centre((2, 3)), 1)
    time.sleep(0.5)
    checks.expect(capture(x, client).colours() == background, "a press changes nothing")


def close_window(x, checks, process, client, way="close button"):
    """Closes the main window by its "close button" or by "alt+F4"; the program must end with
    status 0."""
    if way == "close button":
        click(x, close_button(x, client))
    else:
        activate(x, client)
        key(x, way)
    status = wait_for_exit(process, 30)
    checks.expect(status == 0, "%s ends the program with status 0"
                  % ("the close button" if way == "close button" else way.title()),
                  "status %s" % status)


def show_artwork(x, checks, program, artwork, screenshot):
    """The real pictures, a few pairs found, saved as a screenshot."""
    folder = x.new_folder("artwork")
    shutil.copytree(artwork, os.path.join(folder, "ravu"))
    faces, back = read_card_set(os.path.join(folder, "ravu"))
    with program.running(x, folder, "melorin-artwork.log") as process:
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
        close_window(x, checks, process, client)
