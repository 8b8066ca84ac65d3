"""The Windows game program under Wine, on a real X display (Xvfb) under a real window
manager (xfwm4).

    python3 -m tests.win32.real_window.wine_window_test MELORIN.EXE --probe WINDOW_PROBE.EXE
        --wine-run WINE_RUN.SH --wine-state STATE [--artwork RAVU_DIR] [--screenshot OUT.png]
        [--scenario NAME | --list]

Three scenarios (tests/harness/scenarios.py), each in the test run's Wine session (STATE,
started by CTest's "wine" fixture) on a display of its own, each run of the program in a
temporary working folder:
  known_pictures_three_games: with card pictures of known colours, the caption, the class, the
     outer rectangle that Windows gives the window and the place of its client area on the
     screen, that it cannot be resized, three whole games, each ending in the win box, closed
     the first time by Return, the second by Escape and the third by its close box, each time
     to a face-down new game, and the close button, which must end the program with status 0;
  broken_pictures_error_boxes: three start-up failures, each reported in an error box
     captioned "melorin" before the window shows, with its text: no ravu\\ (closed by Return;
     then an empty window), no def.bmp (closed by Escape; then all 36 faces face up) and a
     5-byte 7.bmp (closed by its OK button; then the faces of pairs 1 to 6 at their first
     places);
  artwork_drawn_as_in_its_files: with the real artwork (ravu/ of the working folder unless
     --artwork names another), five pairs found, a mismatch open, the window saved as a PNG
     (only when --screenshot is given).
"""

import collections
import os
import shutil
import sys
import time

from tests.harness.board_player import CELLS, BoardView
from tests.harness.card_pictures import write_card_set
from tests.harness.scenarios import Scenario, main
from tests.harness.window_checks import (CAPTION, CLIENT_SIZE, ERROR_CAPTION, OUTER_CORNER,
                                         WIN_CAPTION, check_error_box, check_fixed_size,
                                         check_plain_window, check_win_box, close_box,
                                         close_window, face_finder, named_window, new_game,
                                         play_with_every_press, show_artwork,
                                         win_box_obstructions)
from tests.harness.window_frame import outer_geometry
from tests.harness.wine_windows import (WS_CAPTION, WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_SYSMENU,
                                       WS_THICKFRAME, Wine, size, visible_children)
from tests.harness.x_session import XSession, wait_until
from tests.harness.x_windows import (MWM_FUNC_CLOSE, Geometry, click, find_windows, geometry,
                                    motif_functions, window_name)

OUTER_SIZE = (306, 325)
# The frame the game's outer size was made for: a 19-pixel title bar, a 3-pixel dialog frame.
GAME_METRICS = (19, [3, 3])
WIN_TEXT = "Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки %d раз"
MESSAGE_TEXT_ID = 0xFFFF  # the static control that holds a message box's text


def framed_size(metrics):
    """The outer size of the board's client area in a dialog frame with a title bar."""
    frame_x, frame_y = metrics["dialog_frame"]
    return (CLIENT_SIZE[0] + 2 * frame_x, CLIENT_SIZE[1] + 2 * frame_y + metrics["caption"])


def check_main_window(x, checks, wine, client):
    """What Windows says of the window, and where its client area lies on the screen."""
    checks.expect(window_name(x, client) == CAPTION, "caption is %s" % CAPTION)
    window = wine.window(x, CAPTION)
    checks.expect(window["class"] == "TForm1", "its window class is TForm1", window["class"])
    corner, outer = tuple(window["window"][:2]), size(window["window"])
    checks.expect(corner == OUTER_CORNER, "Windows puts its outer corner at %s" % (OUTER_CORNER,),
                  "%s" % (corner,))
    metrics = wine.metrics(x)
    framed = framed_size(metrics)
    checks.expect(outer == framed, "its outer size is %dx%d, the 300x300 client area in a dialog "
                  "frame and title bar as thick as Windows draws them (%s)" % (framed + (metrics,)),
                  "%dx%d" % outer)
    if (metrics["caption"], metrics["dialog_frame"]) == GAME_METRICS:
        checks.expect(outer == OUTER_SIZE, "with the 19-pixel title bar and 3-pixel frame the "
                      "game was made for, that is %dx%d" % OUTER_SIZE, "%dx%d" % outer)
    style = window["style"]
    checks.expect(style & WS_CAPTION == WS_CAPTION and style & WS_SYSMENU
                  and not style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
                  "a caption and a system menu, no sizing frame, no minimise or maximise box",
                  "style %#x" % style)
    left, top, right, bottom = window["client"]
    inner = geometry(x, client)
    checks.expect(inner == Geometry(left, top, right - left, bottom - top),
                  "the client area Windows reports, %s, is where the screen shows it" % inner,
                  "Windows says %s" % window["client"])
    frame, extents = outer_geometry(x, client)
    checks.ok("(xfwm4 draws its own frame around it: %r, extents %s)" % (frame, extents))
    check_fixed_size(x, checks, client)


def check_win_text(x, checks, wine, player):
    """The text and the one button of the win box, which is owned by the main window."""
    box = wine.window(x, WIN_CAPTION)
    texts = [c["text"] for c in box["children"] if c["id"] == MESSAGE_TEXT_ID]
    checks.expect(texts == [WIN_TEXT % player.presses],
                  "it says the game took %d openings" % player.presses, repr(texts))
    buttons = [c["text"] for c in visible_children(box, "button")]
    checks.expect(buttons == ["OK"], "its one button is OK", repr(buttons))
    checks.expect(box["owner"] == CAPTION, "its owner is the main window", repr(box["owner"]))


def check_main_window_disabled(x, checks, wine, client):
    """Wine shows a disabled window's frame without its close button: it leaves the window
    manager only the move (a click where the button was would shade the window instead)."""
    checks.expect(not wine.window(x, CAPTION)["enabled"],
                  "the main window is disabled while the win box is open")
    functions = motif_functions(x, client)
    checks.expect(functions is not None and not functions & MWM_FUNC_CLOSE,
                  "and its frame offers no close meanwhile", "Motif functions %s" % functions)


def session_wine(args):
    """The test run's Wine session, its programs shown on the display of the scenario's own."""
    return Wine(os.path.abspath(args.wine_run), os.path.abspath(args.wine_state),
                os.path.abspath(args.probe))


def play_three_games(x, checks, args):
    """Three games with pictures of known colours, the win box closed three ways."""
    wine = session_wine(args)
    program = wine.program(os.path.abspath(args.program))
    folder = x.new_folder("known")
    faces, back = write_card_set(folder)
    identify = face_finder(faces)
    with program.running(x, folder, "melorin-known.log") as process:
        client = named_window(x, process, CAPTION)
        check_main_window(x, checks, wine, client)
        player = new_game(x, checks, client, back, identify)
        play_with_every_press(x, checks, process, player)
        for game, way in enumerate(("Return", "Escape", "close box"), 1):
            if game > 1:
                player.play(obstructions=win_box_obstructions(x, process))
            box = check_win_box(x, checks, process, player)
            check_win_text(x, checks, wine, player)
            check_main_window_disabled(x, checks, wine, client)
            close_box(x, checks, process, box, way, "the win box of game %d" % game)
            player = new_game(x, checks, client, back, identify,
                              "then all 36 cards lie face down again")
        player.press(player.next_cell())
        checks.ok("and the new game opens cards")
        close_window(x, checks, process, client)


def check_error_text(x, checks, wine, text):
    """The error box's text and its one button, which it returns."""
    box = wine.window(x, ERROR_CAPTION)
    texts = [c["text"] for c in box["children"] if c["id"] == MESSAGE_TEXT_ID]
    checks.expect(texts == [text], "it says %r" % text, repr(texts))
    buttons = visible_children(box, "button")
    checks.expect([b["text"] for b in buttons] == ["OK"], "its one button is OK")
    return buttons[0]


def windows_path(folder, *names):
    """How Wine names a Linux path: on drive Z:, with backslashes."""
    return "Z:" + os.path.join(folder, *names).replace("/", "\\")


def click_ok(x, checks, process, box, button):
    left, top, right, bottom = button["window"]
    click(x, ((left + right) / 2, (top + bottom) / 2))
    wait_until(lambda: box not in find_windows(x, process.pid), 10, "the error box to close")
    checks.ok("its OK button closes the error box")


def check_board_still(x, checks, view, shown):
    """Presses of every button change nothing on a board without covers."""
    for button, cell in zip((1, 2, 3), ((0, 0), (3, 2), (5, 5))):
        click(x, view.centre(cell), button)
    time.sleep(0.5)
    checks.expect(view.cells() == shown, "presses of all three buttons change nothing")


def check_empty_board(x, checks, client, _faces):
    check_plain_window(x, checks, client)


def check_all_faces_up(x, checks, client, faces):
    identify = face_finder(faces)
    view = BoardView(x, client)

    def all_faces():
        shown = view.cells()
        try:
            counts = collections.Counter(identify(picture) for picture in shown.values())
        except AssertionError:
            return None
        return shown if set(counts.values()) == {2} else None

    shown = wait_until(all_faces, 10, "36 faces, each pair twice")
    checks.ok("then all 36 faces lie face up, each pair twice")
    check_board_still(x, checks, view, shown)


def check_first_six_pairs(x, checks, client, faces):
    """Faces 1 to 6 in the first row, their twins in the fourth, the background elsewhere."""
    view = BoardView(x, client)

    def laid_out():
        shown = view.cells()
        background = shown[(0, 1)]
        if len(set(background[i:i + 3] for i in range(0, len(background), 3))) != 1:
            return None
        want = {(column, row): faces[column + 1] if row in (0, 3) else background
                for column, row in CELLS}
        return shown if shown == want else None

    shown = wait_until(laid_out, 10, "faces 1 to 6 in rows 1 and 4")
    checks.ok("then faces 1 to 6 and their twins lie at their first places, the rest is "
              "background")
    check_board_still(x, checks, view, shown)


def remove_ravu(folder):
    shutil.rmtree(os.path.join(folder, "ravu"))


def remove_back(folder):
    os.remove(os.path.join(folder, "ravu", "def.bmp"))


def shorten_face_7(folder):
    with open(os.path.join(folder, "ravu", "7.bmp"), "wb") as out:
        out.write(b"BM\0\0\0")


BrokenStart = collections.namedtuple("BrokenStart", "what spoil text box_closed_by board ended_by")
BROKEN_STARTS = [
    BrokenStart("without ravu\\", remove_ravu,
                lambda folder: 'Cannot open file "%s". Path not found.'
                % windows_path(folder, "ravu", "1.bmp"),
                "Return", check_empty_board, "close button"),
    BrokenStart("without ravu\\def.bmp", remove_back,
                lambda folder: 'Cannot open file "%s". File not found.'
                % windows_path(folder, "ravu", "def.bmp"),
                "Escape", check_all_faces_up, "alt+F4"),
    BrokenStart("with a 5-byte ravu\\7.bmp", shorten_face_7, lambda folder: "Stream read error.",
                "OK", check_first_six_pairs, "close button"),
]


def start_with_broken_pictures(x, checks, args):
    """The error box of each kind of failure, closed three ways."""
    wine = session_wine(args)
    program = wine.program(os.path.abspath(args.program))
    for number, case in enumerate(BROKEN_STARTS):
        folder = os.path.join(x.folder, "broken%d" % number)
        faces, _back = write_card_set(folder)
        case.spoil(folder)
        with program.running(x, folder, "melorin-broken%d.log" % number) as process:
            box = check_error_box(x, checks, process, case.what)
            button = check_error_text(x, checks, wine, case.text(folder))
            if case.box_closed_by == "OK":
                click_ok(x, checks, process, box, button)
            else:
                close_box(x, checks, process, box, case.box_closed_by, "the error box")
            client = named_window(x, process, CAPTION)
            checks.expect(wine.window(x, CAPTION)["window"][:2] == list(OUTER_CORNER),
                          "then the main window opens at %s" % (OUTER_CORNER,))
            case.board(x, checks, client, faces)
            close_window(x, checks, process, client, case.ended_by)


def play_artwork(x, checks, args):
    """The real pictures, a few pairs found, saved as a screenshot."""
    program = session_wine(args).program(os.path.abspath(args.program))
    show_artwork(x, checks, program, args.artwork, args.screenshot)


def arguments(parser):
    parser.add_argument("program")
    parser.add_argument("--probe", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--wine-state", required=True)
    parser.add_argument("--artwork", type=os.path.abspath, default="ravu")
    parser.add_argument("--screenshot", type=os.path.abspath)


SCENARIOS = [
    Scenario("known_pictures_three_games", XSession, play_three_games),
    Scenario("broken_pictures_error_boxes", XSession, start_with_broken_pictures),
    Scenario("artwork_drawn_as_in_its_files", XSession, play_artwork),
]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
