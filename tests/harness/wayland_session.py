"""Private Wayland sessions for running the game as on today's Linux desktops.

WestonSession: weston 10 nested on a private Xvfb display (its x11 backend, drawn with
pixman), with its own socket, XDG_RUNTIME_DIR and XWayland. Its output fills the Xvfb
screen, so a screenshot of the Xvfb root is what weston shows, in weston's own coordinates,
and keys sent to the Xvfb display reach weston's focused window. weston logs every Wayland
request its clients make (its "proto" scope): that log is what the compositor was told.

MutterSession: GNOME's compositor, mutter 43, headless, inside its own D-Bus session, with
its XWayland.

Both are XSessions whose display is the session's X display (Xvfb for weston, XWayland for
mutter), so the X tools and the window checks work on them unchanged.
"""

import copy
import glob
import os
import re

from tests.harness.screen_capture import capture
from tests.harness.x_session import SCREEN_SIZE, XSession, wait_until

SOCKET = "wayland-melorin"

# No panel, no animations, a plain background of a known colour; the screensaver and idle
# lock never come.
_WESTON_INI = """[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff%02x%02x%02x
animation=none
close-animation=none
startup-animation=none
focus-animation=none
"""
BACKGROUND = (0x20, 0x40, 0x60)
_POINTER_PIXELS = 1000  # more than the pointer covers, less than any window

# A request in weston's protocol log: "client <its address>", then whatever else weston names it by
# besides (14 on adds "(PID n)"), "rq" for a request ("ev" for an event), the object as
# interface@number, and the request with its arguments.
_REQUEST = re.compile(r"\] client (0x[0-9a-f]+)(?: \([^()]*\))* rq ([a-z_0-9]+)@(\d+)\."
                      r"([a-z_0-9]+)\((.*)\)$")


class Request:
    """One Wayland request as weston logged it: the client, the object and its arguments."""

    def __init__(self, client, interface, object_id, name, arguments):
        self.client, self.interface, self.name = client, interface, name
        self.object = "%s@%s" % (interface, object_id)
        self.arguments = arguments


def _wayland_env(env, **extra):
    """A program's environment in a Wayland session: the caller's choice of plugin is gone,
    so that the program makes its own."""
    env.pop("QT_QPA_PLATFORM", None)
    env.update(extra)
    return env


class WestonSession(XSession):
    def __init__(self):
        super().__init__()
        self.xwayland_display = None
        self._log = os.path.join(self.folder, "weston.log")

    def __str__(self):
        return "weston on Xvfb %s, its XWayland %s" % (self.display, self.xwayland_display)

    def _start_window_manager(self):
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as out:
            out.write(_WESTON_INI % BACKGROUND)
        width, height = SCREEN_SIZE
        self.start(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--width=%d" % width,
             "--height=%d" % height, "--socket=" + SOCKET, "--config=" + config, "--xwayland",
             "--log=" + self._log, "--logger-scopes=log,proto"],
            env=self.env(),
            log_name="weston-output.log",
        )
        found = wait_until(lambda: re.search(r"xserver listening on display (:\d+)",
                                             self._read_log()), 30, "weston's XWayland")
        self.xwayland_display = found.group(1)
        wait_until(lambda: os.path.exists(os.path.join(self.runtime_dir, SOCKET)), 10,
                   "weston's socket")
        self._park_pointer()

    def _read_log(self, since=0):
        """weston's log from byte since on."""
        try:
            with open(self._log, "rb") as log:
                log.seek(since)
                return log.read().decode("utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def wait_for_empty_screen(self, timeout=10):
        """Until no window is left on the screen: at most the pointer shows on the plain
        background."""
        def empty():
            counts = capture(self, "root").colour_counts()
            return sum(counts.values()) - counts[bytes(BACKGROUND)] < _POINTER_PIXELS

        wait_until(empty, timeout, "an empty screen", interval=0.1)

    def click(self, point, button=1, repeat=1):
        """Clicks button repeat times at point (screen pixels) through weston's pointer.

        weston moves its pointer by the X pointer's motions only, from the middle of the
        screen where it starts, so the two are first pushed into the top-left corner, where
        both stop, and from there moved together. The pointer goes back to that corner, where
        it hides no window's contents: weston draws it into the screen.

        It comes to point as a hand brings it, its last step a pixel inside the window: from
        weston 14 on, the compositor tells a window the pointer's place only on its entering,
        and XWayland (24) then gives a press no X window at all, neither the program's nor
        weston's own frame with its close button, until the pointer has moved within it."""
        self._park_pointer()
        x, y = int(point[0]), int(point[1])
        self.run(["xdotool", "mousemove_relative", str(x - 1), str(y), "sleep", "0.1",
                  "mousemove_relative", "1", "0", "sleep", "0.1",
                  "click", "--repeat", str(repeat), "--delay", "40", str(button), "sleep", "0.1"])
        self._park_pointer()

    def _park_pointer(self):
        self.run(["xdotool", "mousemove_relative", "--", "-10000", "-10000"])

    def native_env(self):
        """A session without an X server: only the Wayland socket."""
        env = _wayland_env(self.env(), WAYLAND_DISPLAY=SOCKET)
        env.pop("DISPLAY")
        return env

    def desktop_env(self):
        """A Wayland desktop with its X server beside it, as GNOME and KDE give programs."""
        return _wayland_env(self.env(), WAYLAND_DISPLAY=SOCKET, DISPLAY=self.xwayland_display,
                            XDG_SESSION_TYPE="wayland")

    def xwayland(self):
        """This session seen through its XWayland display: the X tools run there."""
        view = copy.copy(self)
        view.display = self.xwayland_display
        return view

    def log_mark(self):
        """Where the protocol log ends now: requests() after it are the ones made since."""
        return os.path.getsize(self._log)

    def requests(self, since=0):
        found = []
        for line in self._read_log(since).splitlines():
            match = _REQUEST.search(line)
            if match:
                found.append(Request(*match.groups()))
        return found


class MutterSession(XSession):
    """The display is mutter's XWayland; mutter is its window manager."""

    def __init__(self):
        super().__init__()
        self._xauthority = None

    def __str__(self):
        return "mutter's XWayland %s" % self.display

    def _start_display(self):
        """mutter brings its own X server, so there is no Xvfb."""

    def _start_window_manager(self):
        env = self.env(NO_AT_BRIDGE="1")
        del env["DISPLAY"]
        self._start_with_bus("mutter --headless --wayland --wayland-display=%s "
                             "--virtual-monitor %dx%d" % ((SOCKET,) + SCREEN_SIZE), env,
                             "mutter.log")
        log = os.path.join(self.folder, "mutter.log")

        def display():
            with open(log, errors="replace") as text:
                return re.search(r"Using public X11 display (:\d+)", text.read())

        self.display = wait_until(display, 30, "mutter's XWayland display").group(1)
        self._xauthority = wait_until(
            lambda: glob.glob(os.path.join(self.runtime_dir, ".mutter-Xwaylandauth.*")), 10,
            "mutter's X authority file")[0]
        wait_until(self._managed, 30, "mutter to manage its X display")

    def env(self, **extra):
        env = super().env(**extra)
        if self._xauthority:
            env.setdefault("XAUTHORITY", self._xauthority)
        return env

    def desktop_env(self):
        """GNOME's session: the Wayland socket and the X server beside it."""
        return _wayland_env(self.env(), WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland")

    def _managed(self):
        check = self.run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id #" in check
