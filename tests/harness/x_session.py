"""A private X display with a real window manager, for running programs as a user would.

Xvfb picks a free display itself (-displayfd). The window manager, xfwm4, runs under
dbus-run-session with a private XDG_RUNTIME_DIR; programs started through the session
share its bus and its display.

Everything the session starts joins one process group, led by a small guard process that
outlives the harness only to kill that group and remove the session's folder: so nothing
is left behind, even when the harness itself is killed (a test time-out).
"""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN_SIZE = (1280, 1024)

# $1: the harness's pid, $2: the session's folder. The guard ignores TERM so that the
# session can end its group with TERM first and still count on the guard's clean-up.
_GUARD = """
trap '' TERM
while kill -0 "$1" 2>/dev/null; do sleep 0.5; done
kill -TERM 0
sleep 1
rm -rf "$2"
kill -KILL 0
"""


def _raise_exit(signum, _frame):
    raise SystemExit(128 + signum)


class SessionError(RuntimeError):
    pass


class XSession:
    """Use as a context manager: the display is up and managed inside the block.

    folder is a private temporary folder, removed with the session; the harness keeps its
    own files there too, and every program's output goes to folder/<log_name>."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="melorin-x-")
        self.runtime_dir = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self._home = os.path.join(self.folder, "home")
        os.mkdir(self._home)
        self.display = None
        self.bus_address = None
        self._guard = None

    def __enter__(self):
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(signum, _raise_exit)
        try:
            self._guard = subprocess.Popen(
                ["sh", "-c", _GUARD, "guard", str(os.getpid()), self.folder],
                process_group=0,
            )
            self._start_display()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_exc):
        self.close()

    def __str__(self):
        return "display %s, xfwm4 managing it" % self.display

    def new_folder(self, name):
        """A new folder in the session's own: a working folder for one run of a program."""
        folder = os.path.join(self.folder, name)
        os.makedirs(folder)
        return folder

    def env(self, **extra):
        """The environment of a program shown on this display."""
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "XAUTHORITY"):
            env.pop(name, None)
        env.update(
            DISPLAY=self.display or "",
            XDG_RUNTIME_DIR=self.runtime_dir,
            XDG_CONFIG_HOME=os.path.join(self._home, "config"),
            XDG_CACHE_HOME=os.path.join(self._home, "cache"),
            XDG_DATA_HOME=os.path.join(self._home, "data"),
            QT_QPA_PLATFORM="xcb",
            LC_ALL="C.UTF-8",
        )
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        else:
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.update(extra)
        return env

    def start(self, argv, cwd=None, env=None, log_name=None, **popen):
        """Starts argv in the session's process group."""
        if log_name is not None:
            with open(os.path.join(self.folder, log_name), "wb") as log:
                return self.start(argv, cwd, env, None, stdout=log, stderr=subprocess.STDOUT,
                                  **popen)
        return subprocess.Popen(
            argv,
            cwd=cwd,
            env=env if env is not None else self.env(),
            process_group=self._guard.pid,
            **popen,
        )

    def stop(self, process):
        """Ends one program started by start(): TERM, then KILL if it lingers."""
        for signum in (signal.SIGTERM, signal.SIGKILL):
            if process.poll() is not None:
                return
            process.send_signal(signum)
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                pass

    def run(self, argv, timeout=20, check=True):
        """Runs a short X client to its end and returns its output as text."""
        return self.run_bytes(argv, timeout, check).decode("utf-8", errors="replace")

    def run_bytes(self, argv, timeout=20, check=True):
        result = subprocess.run(
            argv, env=self.env(), capture_output=True, timeout=timeout, check=False
        )
        if check and result.returncode != 0:
            raise SessionError(
                "%s failed with status %d: %s"
                % (" ".join(argv), result.returncode, result.stderr.decode(errors="replace"))
            )
        return result.stdout

    def close(self):
        if self._guard is not None:
            _end_group(self._guard.pid)
            self._guard.wait()
            self._guard = None
        shutil.rmtree(self.folder, ignore_errors=True)

    def _start_display(self):
        read_end, write_end = os.pipe()
        width, height = SCREEN_SIZE
        self.start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            env=dict(os.environ),
            pass_fds=(write_end,),
            log_name="xvfb.log",
        )
        os.close(write_end)
        number = _read_line(read_end, timeout=20)
        os.close(read_end)
        if not number.isdigit():
            raise SessionError("Xvfb did not report a display number")
        self.display = ":" + number

    def _start_window_manager(self):
        # GTK's accessibility bridge would start a bus of its own for nothing.
        manager = self._start_with_bus("xfwm4 --compositor=off", self.env(NO_AT_BRIDGE="1"),
                                       "xfwm4.log")

        # xfwm4 waits at its start for the settings service that the bus starts for it, and a
        # D-Bus call may wait 25 s: on a loaded machine it has once taken more than 30 s to
        # manage the display. One that ends is reported at once, and its log in either case.
        def managing():
            if manager.poll() is not None:
                raise SessionError("xfwm4 ended with status %d" % manager.returncode)
            return self._window_manager_ready()

        try:
            wait_until(managing, 60, "xfwm4 to manage the display")
        except SessionError as error:
            with open(os.path.join(self.folder, "xfwm4.log"), errors="replace") as log:
                raise SessionError("%s; its log:\n%s" % (error, log.read()[-2000:])) from None

    def _start_with_bus(self, command, env, log_name):
        """Starts command, a shell command line, in a D-Bus session of its own, which the
        programs started later share; returns the session's process."""
        read_end, write_end = os.pipe()
        script = 'printf "%%s\\n" "$DBUS_SESSION_BUS_ADDRESS" >&%d; exec %s' % (write_end, command)
        process = self.start(
            ["dbus-run-session", "--", "sh", "-c", script],
            env=env,
            pass_fds=(write_end,),
            log_name=log_name,
        )
        os.close(write_end)
        self.bus_address = _read_line(read_end, timeout=20)
        os.close(read_end)
        if not self.bus_address:
            raise SessionError("dbus-run-session did not start a bus")
        return process

    def _window_manager_ready(self):
        check = self.run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], check=False)
        if "window id #" not in check:
            return False
        window = check.split("#")[1].split(",")[0].strip()
        name = self.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"], check=False)
        return "Xfwm4" in name


def _end_group(pgid):
    """TERM to the whole group, a moment's grace, then KILL to what is left, the guard too."""
    os.killpg(pgid, signal.SIGTERM)
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and _members_besides(pgid):
        time.sleep(0.05)
    try:
        os.killpg(pgid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def _members_besides(pgid):
    """Whether the group holds any live process other than its leader, the guard."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == pgid:
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == pgid and fields[0] != "Z":
            return True
    return False


def _read_line(fd, timeout):
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            break
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode(errors="replace").strip()


def wait_until(ready, timeout, what, interval=0.05):
    """Polls ready() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = ready()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise SessionError("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(interval)


def tried_twice(run, what):
    """Runs a step of the harness that only reads or prepares, and once more if it fails: Wine
    has, on a loaded machine, failed such a step once and done it when run again. run() gives
    (status, result, output as bytes); a failed run is printed with its output, a second failure
    raises, and the result of the run that succeeded is returned."""
    for attempt in (1, 2):
        status, result, output = run()
        if status == 0:
            return result
        print("# %s ended with status %s (run %d): %s"
              % (what, status, attempt,
                 output.decode(errors="replace").strip()[-2000:] or "no output"), flush=True)
    raise SessionError("%s failed twice" % what)
