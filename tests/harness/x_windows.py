"""Questions about windows on the display and real input to them, through the X tools."""

import re
import subprocess
import threading
import time

from tests.harness.x_session import SessionError, wait_until

_MWM_HINTS_FUNCTIONS = 1
MWM_FUNC_MOVE = 0x04
MWM_FUNC_CLOSE = 0x20


class Geometry:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __eq__(self, other):
        return (self.x, self.y, self.width, self.height) == (
            other.x, other.y, other.width, other.height)

    def __repr__(self):
        return "%dx%d at (%d, %d)" % (self.width, self.height, self.x, self.y)

    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def overlaps(self, other):
        return (self.x < other.x + other.width and other.x < self.x + self.width
                and self.y < other.y + other.height and other.y < self.y + self.height)


def find_windows(x, pid):
    """The visible windows of process pid."""
    out = x.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
    return [int(line) for line in out.split()]


def window_name(x, window):
    """_NET_WM_NAME, read as its UTF-8 bytes so that no locale gets in the way."""
    out = x.run(["xprop", "-id", str(window), "-notype", "-f", "_NET_WM_NAME", "8c",
                 "_NET_WM_NAME"])
    if "=" not in out:
        return None
    return bytes(int(v) for v in out.split("=", 1)[1].split(",")).decode("utf-8")


def cardinals(x, window, prop):
    out = x.run(["xprop", "-id", str(window), "-notype", prop])
    if "=" not in out:
        return None
    return [int(v) for v in out.split("=", 1)[1].split(",")]


def motif_functions(x, window):
    """The window functions the client allows in _MOTIF_WM_HINTS, or None if it sets none."""
    out = x.run(["xprop", "-id", str(window), "-notype", "_MOTIF_WM_HINTS"])
    if "=" not in out:
        return None
    flags, functions = [int(v, 0) for v in out.split("=", 1)[1].split(",")][:2]
    return functions if flags & _MWM_HINTS_FUNCTIONS else None


def atoms(x, window, prop):
    out = x.run(["xprop", "-id", str(window), "-notype", prop])
    if "=" not in out:
        return set()
    return {name.strip() for name in out.split("=", 1)[1].split(",")}


def size_hints(x, window):
    """The minimum and maximum sizes in WM_NORMAL_HINTS, as (w, h) or None."""
    out = x.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"])

    def size(kind):
        found = re.search(r"%s size: (\d+) by (\d+)" % kind, out)
        return (int(found.group(1)), int(found.group(2))) if found else None

    return size("minimum"), size("maximum")


def geometry(x, window):
    """The window's absolute position on the screen and its size."""
    out = x.run(["xwininfo", "-id", str(window)])
    values = {}
    for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        values[key] = int(re.search(r"%s:\s+(-?\d+)" % key, out).group(1))
    return Geometry(values["Absolute upper-left X"], values["Absolute upper-left Y"],
                    values["Width"], values["Height"])


def top_level_frame(x, window):
    """The child of the root window that holds window: the window manager's frame."""
    while True:
        out = x.run(["xwininfo", "-id", str(window), "-tree"])
        root = re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1)
        if parent == root:
            return window
        window = int(parent, 16)


def active_window(x):
    out = x.run(["xprop", "-root", "-notype", "_NET_ACTIVE_WINDOW"])
    found = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(found.group(1), 16) if found else None


def activate(x, window):
    """Asks the window manager to give window the focus, and waits until it has."""
    if active_window(x) != window:
        x.run(["xdotool", "windowactivate", "--sync", str(window)])
    wait_until(lambda: active_window(x) == window, 10, "window %#x to be active" % window)


def _move_to(x, point):
    """The xdotool command that moves the pointer to point and waits until it is there; none
    if it is there already, for then --sync would wait for a motion that never comes (15 s)."""
    point = (int(point[0]), int(point[1]))
    out = x.run(["xdotool", "getmouselocation", "--shell"])
    at = tuple(int(re.search(r"^%s=(-?\d+)$" % axis, out, re.M).group(1)) for axis in "XY")
    return [] if at == point else ["mousemove", "--sync", str(point[0]), str(point[1])]


def click(x, point, button=1, repeat=1):
    """Moves the pointer to point (screen pixels) and clicks there, through XTEST."""
    x.run(["xdotool"] + _move_to(x, point)
          + ["click", "--repeat", str(repeat), "--delay", "40", str(button)])


def drag(x, start, end, button=1, steps=10):
    """Presses button at start, moves to end in steps, as a hand would, and lets go there:
    a window manager starts a move or a resize only on motion seen while the button is down."""
    argv = ["xdotool"] + _move_to(x, start) + ["sleep", "0.1", "mousedown", str(button),
                                               "sleep", "0.1"]
    for step in range(1, steps + 1):
        point = [start[i] + (end[i] - start[i]) * step / steps for i in (0, 1)]
        argv += ["mousemove", str(int(point[0])), str(int(point[1])), "sleep", "0.03"]
    x.run(argv + ["sleep", "0.1", "mouseup", str(button)])


def key(x, keys):
    """Presses keys in the window that has the focus, through XTEST."""
    x.run(["xdotool", "key", keys])


def wait_for_exit(process, timeout):
    deadline = time.monotonic() + timeout
    while process.poll() is None and time.monotonic() < deadline:
        time.sleep(0.05)
    return process.poll()


class ConfigureWatch:
    """The ConfigureNotify events of a window, as xev reports them, from the moment the watch
    is set up: a window manager answers every request to move or resize a window it manages
    with one, a synthetic one when it grants nothing (ICCCM 4.1.5), and a synthetic one at each
    step of a move it makes, so the harness can wait for that answer instead of giving the
    window manager a moment. Use as a context manager."""

    _MARK = "_MELORIN_WATCHED"
    _NOTICE = re.compile(r"^ConfigureNotify event, serial \d+, synthetic (YES|NO), .*\n"
                         r" +event 0x[0-9a-f]+, window 0x[0-9a-f]+, \((-?\d+),(-?\d+)\), "
                         r"width (\d+), height (\d+),", re.M)

    def __init__(self, x, window):
        self.x, self.window = x, window
        self._lines, self._xev = [], None

    def __enter__(self):
        self._xev = self.x.start(["stdbuf", "-oL", "xev", "-id", str(self.window), "-event",
                                  "structure", "-event", "property"],
                                 stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

        # xev listens once it hears of a property set: set until it does.
        def heard():
            self.x.run(["xprop", "-id", str(self.window), "-f", self._MARK, "8s", "-set",
                        self._MARK, "1"])
            return any(self._MARK in line for line in self._lines)

        wait_until(heard, 10, "xev to watch window %#x" % self.window, interval=0.1)
        return self

    def _read(self):
        for line in self._xev.stdout:
            self._lines.append(line)

    def __exit__(self, *_exc):
        self.x.stop(self._xev)

    def answered(self, action, shows=lambda _synthetic, _geometry: True, timeout=10):
        """Runs action() and waits for a ConfigureNotify that answers it: the first, or the
        first whose (synthetic, Geometry) shows() accepts (a synthetic one's place is on the
        screen, a real one's in the frame). Whether one came in time."""
        since = len(self._lines)
        action()

        def answer():
            return any(shows(found.group(1) == "YES", Geometry(*map(int, found.group(2, 3, 4, 5))))
                       for found in self._NOTICE.finditer("".join(self._lines[since:])))

        try:
            wait_until(answer, timeout, "the window manager's answer")
            return True
        except SessionError:
            return False
