"""Windows programs on a session's display, run in the test run's Wine session, and what
Windows itself says of their windows (window_probe.exe).

The prefix, the server and the bus are the test run's (tests/win32/wine_session/wine_session.sh starts
them, wine_run.sh runs a program in them); only the display is the session's own, the one with
a window manager. A program whose first window starts Wine's desktop process starts it on this
display and in the session's process group, so it ends with the session at the latest.
"""

import json
import os

from tests.harness.window_checks import Program
from tests.harness.x_session import tried_twice

WS_MAXIMIZEBOX = 0x00010000
WS_MINIMIZEBOX = 0x00020000
WS_THICKFRAME = 0x00040000
WS_SYSMENU = 0x00080000
WS_CAPTION = 0x00C00000


class Wine:
    def __init__(self, run_script, state, probe):
        self.run_script, self.state, self.probe = run_script, state, probe

    def argv(self, exe):
        """wine_run.sh ends in an exec of Wine: the process is the Windows program itself."""
        return ["bash", self.run_script, self.state, exe]

    def env(self, x):
        return x.env(MELORIN_WINE_DISPLAY=x.display)

    def program(self, exe):
        return Program(self.argv(exe), self.env)

    def windows(self, x):
        """The visible top-level windows of the desktop, as window_probe.exe reports them."""
        return json.loads(tried_twice(lambda: self._probe(x), "window_probe.exe"))

    def metrics(self, x):
        """The thickness of the frame Windows draws: {"caption": the title bar's height,
        "dialog_frame": [its width at either side, its height at top and bottom]}."""
        return json.loads(tried_twice(lambda: self._probe(x, "--metrics"),
                                      "window_probe.exe --metrics"))

    def _probe(self, x, *options):
        """One run of the probe: its status, its report and what it wrote to standard error.

        Its output goes through a file: a pipe would stay open for as long as any Wine process
        that the probe happens to start."""
        path = os.path.join(x.folder, "probe.json")
        log_path = os.path.join(x.folder, "probe.log")
        with open(path, "wb") as out, open(log_path, "wb") as log:
            probe = x.start(self.argv(self.probe) + list(options), env=self.env(x), stdout=out,
                            stderr=log)
            try:
                status = probe.wait(timeout=30)
            finally:
                x.stop(probe)
        with open(path, "rb") as report, open(log_path, "rb") as log:
            return status, report.read(), log.read()

    def window(self, x, title):
        """The one visible top-level window titled title."""
        found = [w for w in self.windows(x) if w["title"] == title]
        if len(found) != 1:
            raise AssertionError("%d windows titled %r" % (len(found), title))
        return found[0]


def size(rect):
    return (rect[2] - rect[0], rect[3] - rect[1])


def visible_children(window, class_name):
    return [c for c in window["children"] if c["visible"] and c["class"].lower() == class_name]
