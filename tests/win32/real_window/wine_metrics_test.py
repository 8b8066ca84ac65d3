"""The Windows game program under Wine with a title bar and frame set like those of Windows 10,
in a Wine prefix of the test's own, on a display of its own under xfwm4.

    python3 -m tests.win32.real_window.wine_metrics_test MELORIN.EXE --probe WINDOW_PROBE.EXE
        --prefix PREFIX [--scenario NAME | --list]

Each row of METRICS is a scenario (tests/harness/scenarios.py), named by the row, on a display
of its own: the metrics are written to the prefix's registry (in negative twips,
as Windows keeps them) and the prefix's server is ended, so that the next program reads them;
then the game starts with pictures of known colours and must give its client area the
board's 300x300 whatever the frame: Windows' own client rectangle, the client area the screen
shows, all 36 backs whole, pixel for pixel, and the outer corner at (192, 107). Alt+F4 must end
it with status 0. The prefix is kept between runs (making one takes several seconds), and
the scenarios take it in turn.
"""

import collections
import os
import sys

from tests.harness.card_pictures import write_card_set
from tests.harness.scenarios import Scenario, main
from tests.harness.window_checks import CAPTION, CLIENT_SIZE, OUTER_CORNER
from tests.harness.wine_prefix import WINE, WinePrefix
from tests.harness.wine_windows import Wine, size
from tests.harness.x_session import XSession
from tests.harness.x_windows import Geometry, geometry, wait_for_exit
from tests.harness import game_board

WINDOW_METRICS = r"HKCU\Control Panel\Desktop\WindowMetrics"

# A twip is 1/1440 inch: at 96 dpi, 15 twips make a pixel. Windows makes the title bar one
# pixel taller than CaptionHeight. Wine draws a dialog frame 3 pixels thick whatever
# BorderWidth and PaddedBorderWidth say (they widen only sizing frames there), so under Wine
# only the title bar grows: the outer sizes are what Wine's AdjustWindowRectEx gives.
Metrics = collections.namedtuple("Metrics", "scenario name values outer_size")
METRICS = [
    Metrics("wine_title_bar_19_pixels", "Wine 8's own metrics: a 19-pixel title bar",
            {"CaptionHeight": "-270", "BorderWidth": "-15", "PaddedBorderWidth": "0"},
            (306, 325)),
    Metrics("windows_10_title_bar_23_pixels",
            "Windows 10's metrics: a 23-pixel title bar, a 1-pixel border padded by 4",
            {"CaptionHeight": "-330", "BorderWidth": "-15", "PaddedBorderWidth": "-60"},
            (306, 329)),
]


def set_metrics(x, prefix, values):
    """Writes the metrics; closing the prefix ends its server, whose successor reads them."""
    with WinePrefix(x, prefix) as wine:
        for name, value in values.items():
            wine.run(["reg", "add", WINDOW_METRICS, "/v", name, "/t", "REG_SZ", "/d", value, "/f"])


class PrefixProbe(Wine):
    """window_probe.exe run in the test's own prefix rather than the test run's session."""

    def __init__(self, prefix, probe):
        super().__init__(None, None, probe)
        self.prefix = prefix

    def argv(self, exe):
        return [WINE, exe]

    def env(self, _x):
        return self.prefix.env()


def check_board_whole(x, checks, wine, args, metrics):
    """The game under the metrics: its client area, its 36 backs, its corner."""
    folder = os.path.join(x.folder, "game-%d" % METRICS.index(metrics))
    write_card_set(folder)
    game = wine.start([args.program], cwd=folder, log_name="melorin-%s.log"
                      % os.path.basename(folder))
    try:
        client = game_board.game_window(x, game.pid)
        window = PrefixProbe(wine, args.probe).window(x, CAPTION)
        left, top, right, bottom = window["client"]
        checks.expect((right - left, bottom - top) == CLIENT_SIZE,
                      "Windows gives it a client area of 300x300", "%s" % window["client"])
        shown = geometry(x, client)
        checks.expect(shown == Geometry(left, top, *CLIENT_SIZE),
                      "the screen shows a 300x300 client area where Windows puts it",
                      "%r, Windows says %s" % (shown, window["client"]))
        if (shown.width, shown.height) == CLIENT_SIZE:
            game_board.check_backs(checks, x, client, os.path.join(folder, "ravu", "def.bmp"),
                                   "it")
        else:
            checks.fail("it shows 36 backs whole", "the bottom row or right column is cut off")
        corner, outer = tuple(window["window"][:2]), size(window["window"])
        checks.expect(corner == OUTER_CORNER, "its outer corner is at %s" % (OUTER_CORNER,),
                      "%s" % (corner,))
        checks.expect(outer == metrics.outer_size, "its outer size is %dx%d, the client area "
                      "and the frame Wine draws for these metrics" % metrics.outer_size,
                      "%dx%d" % outer)
        game_board.close(x, client)
        status = wait_for_exit(game, 30)
        checks.expect(status == 0, "Alt+F4 ends it with status 0", "status %s" % status)
    finally:
        x.stop(game)


def under(metrics):
    """The scenario of one set of window metrics."""

    def run(x, checks, args):
        set_metrics(x, args.prefix, metrics.values)
        with WinePrefix(x, args.prefix) as wine:
            check_board_whole(x, checks, wine, args, metrics)

    run.__doc__ = "The game under " + metrics.name
    return run


def arguments(parser):
    parser.add_argument("program", type=os.path.abspath)
    parser.add_argument("--probe", required=True, type=os.path.abspath)
    parser.add_argument("--prefix", required=True, type=os.path.abspath)


SCENARIOS = [Scenario(metrics.scenario, XSession, under(metrics)) for metrics in METRICS]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
