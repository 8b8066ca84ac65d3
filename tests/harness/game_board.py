"""The game as a player starts it from a package: its window, its board of 36 backs, its close."""

from tests.harness.board_player import CELLS, BoardView
from tests.harness.card_pictures import read_bmp
from tests.harness.window_checks import CAPTION
from tests.harness.x_session import SessionError, wait_until
from tests.harness.x_windows import activate, find_windows, key, window_name


def game_window(x, pid, timeout=30):
    """The visible window of process pid with the game's caption."""
    return wait_until(
        lambda: next((w for w in find_windows(x, pid) if window_name(x, w) == CAPTION), None),
        timeout, "the game's window (process %d)" % pid)


def check_backs(checks, x, window, back_file, what):
    """Checks that every one of the 36 cells shows the back read from back_file."""
    back = read_bmp(back_file)
    view = BoardView(x, window)
    shown = {}

    def all_backs():
        shown.update(view.cells())
        return all(shown[cell] == back for cell in CELLS)

    try:
        wait_until(all_backs, 15, "36 backs")
        checks.ok("%s shows 36 backs, each pixel for pixel %s" % (what, back_file))
    except SessionError:
        wrong = [cell for cell in CELLS if shown.get(cell) != back]
        checks.fail("%s shows 36 backs" % what, "%d cells differ, the first at column %d row %d"
                    % (len(wrong), wrong[0][0], wrong[0][1]))


def close(x, window):
    """Closes the game as a player would, with Alt+F4 in its active window."""
    activate(x, window)
    key(x, "alt+F4")
