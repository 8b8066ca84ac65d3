"""A Wine prefix of a test's own, whose programs show on an XSession's display and use its bus.

The prefix is kept between runs (making one takes 700 MB and several seconds). A persistent
wineserver is started first, in the foreground of a process of ours and with no descriptor of
the harness: a server that a program starts itself inherits that program's output, and a
harness reading that output would wait until the server exits. The same holds for the services
that wineboot starts. close() ends the server and every program of the prefix (wineserver -k).
"""

import os
import re
import shlex
import subprocess
import sys

from tests.harness.x_session import SessionError, tried_twice, wait_until

# The build finds them (cmake/win32.cmake) and hands them to the tests and the benchmark; a
# script only lists its scenarios without them.
WINE = os.environ.get("MELORIN_WINE")
_WINESERVER = os.environ.get("MELORIN_WINESERVER")
# The variables of wine.env, which the shell side sources too.
_ENV_FILE = os.path.join(os.path.dirname(__file__), "wine.env")
with open(_ENV_FILE) as _env:
    _WINE_VARIABLES = dict(
        assignment.split("=", 1) for assignment in shlex.split(_env.read(), comments=True))
_SYSTEM_FOLDER = re.compile(r"^[a-z]:\\windows\\", re.IGNORECASE)
_DRIVE_PATH = re.compile(r"^[a-z]:\\", re.IGNORECASE)


def wineboot(wine, env, log_path):
    """Makes the prefix of env on its first use and starts the services every program needs; a
    step that only prepares, so tried twice. The services keep the descriptors they inherit, so
    the output goes to the file log_path."""

    def boot():
        with open(log_path, "wb") as log:
            status = subprocess.run([wine, "wineboot"], env=env, stdin=subprocess.DEVNULL,
                                    stdout=log, stderr=subprocess.STDOUT, timeout=300).returncode
        with open(log_path, "rb") as log:
            return status, None, log.read()

    tried_twice(boot, "wineboot in %s" % env["WINEPREFIX"])


class WinePrefix:
    """Use as a context manager inside an XSession: the server runs and the prefix is booted."""

    def __init__(self, session, path):
        if not (WINE and _WINESERVER):
            raise SessionError("MELORIN_WINE and MELORIN_WINESERVER name no Wine")
        self.session, self.path = session, os.path.abspath(path)
        self._server = None

    def __enter__(self):
        os.makedirs(self.path, exist_ok=True)
        try:
            self._server = self.session.start(
                [_WINESERVER, "-f", "-p"], env=self.env(),
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self._boot()
        except BaseException:
            self.close()
            raise
        return self

    def _boot(self):
        wineboot(WINE, self.env(), os.path.join(self.session.folder, "wineboot.log"))

    def __exit__(self, *_exc):
        self.close()

    def env(self, **extra):
        return self.session.env(WINEPREFIX=self.path, **_WINE_VARIABLES, **extra)

    def run(self, argv, cwd=None, timeout=60, check=True):
        """Runs a Wine program to its end; returns (status, output as text)."""
        result = subprocess.run([WINE] + argv, cwd=cwd, env=self.env(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=timeout, check=False)
        output = (result.stdout + result.stderr).decode("utf-8", errors="replace")
        if check and result.returncode != 0:
            raise AssertionError("wine %s ended with status %d: %s"
                                 % (" ".join(argv), result.returncode, output.strip()))
        return result.returncode, output

    def start(self, argv, cwd=None, log_name=None):
        """Starts a Wine program in the session and returns its Popen."""
        return self.session.start([WINE] + argv, cwd=cwd, env=self.env(), log_name=log_name,
                                  stdin=subprocess.DEVNULL)

    def programs(self):
        """{pid: command line} of the programs running in this prefix, Wine's own services
        (everything in C:\\windows) left out."""
        found = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    if ("WINEPREFIX=%s" % self.path).encode() not in environ.read().split(b"\0"):
                        continue
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue
            if _DRIVE_PATH.match(command) and not _SYSTEM_FOLDER.match(command):
                found[int(entry)] = command
        return found

    def wait_for_programs(self, timeout=60):
        """Waits until no program of ours runs in the prefix, such as an uninstaller's copy
        that its first process started and left running."""
        wait_until(lambda: not self.programs(), timeout, "the programs in %s to end" % self.path,
                   interval=0.1)

    def unix_path(self, windows_path):
        """Where a path on drive C: lies in the prefix."""
        if not windows_path.lower().startswith("c:\\"):
            raise ValueError("%s is not on drive C:" % windows_path)
        parts = [part for part in windows_path[3:].split("\\") if part]
        return os.path.join(self.path, "drive_c", *parts)

    def registry_values(self, key):
        """The values of a registry key as {name: (type, data)}, or None without the key."""
        status, output = self.run(["reg", "query", key], check=False)
        if status != 0:
            return None
        values = {}
        for line in output.splitlines():
            found = re.match(r"^    (.*?)    (REG_\w+)    ?(.*)$", line)
            if found:
                values[found.group(1)] = (found.group(2), found.group(3))
        return values

    def close(self):
        if self._server is not None:
            subprocess.run([_WINESERVER, "-k"], env=self.env(), stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            try:
                self._server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.session.stop(self._server)
            self._server = None


if __name__ == "__main__":
    # python3 -m tests.harness.wine_prefix WINE LOG: wineboot in the environment's WINEPREFIX,
    # for the test run's Wine session (tests/win32/wine_session/wine_session.sh).
    try:
        wineboot(sys.argv[1], dict(os.environ), sys.argv[2])
    except SessionError as error:
        sys.exit("wine_prefix: %s" % error)
