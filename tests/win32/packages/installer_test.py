"""The Windows installer under Wine, in a prefix of its own, on a display with a window manager.

    python3 -m tests.win32.packages.installer_test --installer NEW.exe --older OLD.exe
        --version V --icon ICO --ravu DIR --prefix PREFIX [--scenario NAME | --list]

Two scenarios (tests/harness/scenarios.py), each on a display of its own, in the kept prefix
in turn: install_play_uninstall (1 to 3) and upgrade_into_chosen_folder (4).
  1. A silent install (/S): the files in Program Files\\Melorin, the Start-menu shortcut read
     from its .lnk (target, working folder, icon), the uninstall key with every value, the
     flower on the installer and the uninstaller.
  2. The game started through that shortcut, from a folder without pictures: its window shows
     36 backs, so it runs in the shortcut's working folder, and Alt+F4 ends it; started as the
     shortcut names it, Alt+F4 ends it with status 0.
  3. The quiet uninstall command of the key: the files, the shortcut and the key are gone, and
     the prefix holds nothing it did not hold before the install but the uninstaller's copy of
     itself in the user's Temp folder, which Windows removes at the next start, and Wine at the
     next start of the prefix (checked after one); Wine's reflection of the host's fonts, which
     a font installed on the machine meanwhile changes, is told apart (host_fonts.py).
  4. An upgrade: OLD.exe installed into a folder of the user's choice, then NEW.exe over it:
     one version, one key and one shortcut, in the folder the user chose, with the file that
     only OLD.exe had gone; then uninstalled as in 3.
"""

import glob
import ntpath
import os
import re
import shlex
import shutil
import sys
import time

from tests.harness.scenarios import Scenario, main
from tests.harness.wine_prefix import WinePrefix
from tests.harness.x_session import XSession, wait_until
from tests.harness import game_board
from tests.win32.packages import host_fonts, icons, prefix_state, shell_link

PROGRAMS = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
SHORTCUT = PROGRAMS + r"\Melorin.lnk"
DEFAULT_FOLDER = r"C:\Program Files\Melorin"
CHOSEN_FOLDER = r"C:\Games\Melorin"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
KEY = UNINSTALL + r"\Melorin"
PUBLISHER = "The Melorin developers"
ONLY_IN_OLDER = "NEWS.txt"  # what tests/win32/packages/older_version.cmake adds

# The key of the control set Windows runs with, as the registry file names it: Wine 8 writes it
# as CurrentControlSet, Wine 10 as the numbered set that CurrentControlSet links to.
_CONTROL = r"\[System\\\\(?:CurrentControlSet|ControlSet\d{3})\\\\Control\\\\"
# What Wine changes in a prefix by itself: the links of the serial ports at each start, and the
# device classes of the display once a program has opened a window (Wine 10 stamps the display
# driver's date, DriverDateData, at every start).
_CHURN = re.compile(r"^(changed file dosdevices/|\w+ +registry system\.reg " + _CONTROL
                    + r"Class\\\\)")
# The uninstaller runs from a copy of itself in the user's Temp folder, which it marks for
# removal at the next start; the folder of that copy is marked first, while it still holds the
# copy. By design of NSIS, so on Windows too.
_PENDING_REMOVAL = re.compile(r"^added   registry system\.reg " + _CONTROL
                              + r"Session Manager\] PendingFileRenameOperations ")


def uninstaller_copy(temp):
    """The uninstaller's copy and its folder, in the Temp folder temp (relative to the prefix:
    users/<name>/Temp under Wine 8, users/<name>/AppData/Local/Temp under Wine 10, as on
    Windows)."""
    return re.compile(r"^added   (folder|file) %s/~nsu[0-9A-F]+\.tmp(/Un\.exe)? "
                      % re.escape(temp))


def remains(before, after, prefix):
    """What differs between two states of the prefix but Wine's own changes: its churn, and
    its reflection of the host's fonts, which a font package installed or removed on the
    machine during the run changes (printed, for they are left out)."""
    fonts = host_fonts.reflected(before, after, prefix)
    for line in prefix_state.differences({what: before[what] for what in fonts if what in before},
                                         {what: after[what] for what in fonts if what in after}):
        print("#   Wine's reflection of a host font, left out: " + line)
    return [line for line in prefix_state.differences(before, after, left_out=fonts)
            if not _CHURN.match(line)]


def expected_files(ravu):
    return sorted(["melorin.exe", "uninstall.exe", "LICENSE.txt", "README.txt"]
                  + ["ravu/" + name for name in os.listdir(ravu) if name.endswith(".bmp")])


def installed_files(folder):
    found = []
    for path, _folders, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(path, name), folder).replace(os.sep, "/")
                  for name in files]
    return sorted(found)


class InstallerTest:
    def __init__(self, args, x, checks):
        self.args, self.x, self.checks = args, x, checks
        self.icon = icons.ico_images(args.icon)
        self.temp = None

    def session(self):
        return WinePrefix(self.x, self.args.prefix)

    def find_temp(self, wine):
        """The user's Temp folder, where the uninstaller copies itself, relative to the prefix."""
        _status, output = wine.run(["cmd", "/c", "echo %TEMP%"])
        self.temp = os.path.relpath(wine.unix_path(output.strip()), self.args.prefix)

    def state(self):
        """The prefix's files and registry, taken with no server running in it."""
        return prefix_state.take(self.args.prefix)

    def install(self, wine, installer, *options):
        status, output = wine.run([installer, "/S"] + list(options), check=False)
        self.checks.expect(status == 0, "%s %s ends with status 0"
                           % (os.path.basename(installer), " ".join(("/S",) + options)),
                           "status %d: %s" % (status, output))
        # The installer runs the uninstaller of the version it replaces.
        wine.wait_for_programs()

    def check_files(self, wine, folder):
        found = installed_files(wine.unix_path(folder))
        expected = expected_files(self.args.ravu)
        self.checks.expect(found == expected, "%s holds the program, ravu\\ and the texts" % folder,
                           "missing %s, unexpected %s" % (sorted(set(expected) - set(found)),
                                                          sorted(set(found) - set(expected))))
        installed = os.path.join(wine.unix_path(folder), "ravu")
        same = all(_same_file(os.path.join(self.args.ravu, name), os.path.join(installed, name))
                   for name in os.listdir(self.args.ravu)
                   if os.path.exists(os.path.join(installed, name)))
        self.checks.expect(same, "the installed pictures are the shipped ones, byte for byte")

    def check_shortcut(self, wine, folder):
        program = folder + r"\melorin.exe"
        link = shell_link.read(wine.unix_path(SHORTCUT))
        self.checks.expect(link.local_base_path == program, "the shortcut's target is " + program,
                           repr(link.local_base_path))
        self.checks.expect(link.working_dir == folder, "the shortcut starts in " + folder,
                           repr(link.working_dir))
        self.checks.expect((link.icon_location, link.icon_index) == (program, 0),
                           "the shortcut's icon is the program's first",
                           "%r, %d" % (link.icon_location, link.icon_index))
        others = [name for name in os.listdir(wine.unix_path(PROGRAMS))
                  if "melorin" in name.lower()]
        self.checks.expect(others == ["Melorin.lnk"], "the Start menu holds one Melorin shortcut",
                           repr(others))

    def check_key(self, wine, folder, version):
        values = wine.registry_values(KEY) or {}
        uninstaller = folder + r"\uninstall.exe"
        size = sum(os.path.getsize(os.path.join(wine.unix_path(folder), name))
                   for name in expected_files(self.args.ravu))
        expected = {
            "DisplayName": ("REG_SZ", "Melorin"),
            "DisplayVersion": ("REG_SZ", version),
            "Publisher": ("REG_SZ", PUBLISHER),
            "DisplayIcon": ("REG_SZ", folder + r"\melorin.exe,0"),
            "InstallLocation": ("REG_SZ", folder),
            "UninstallString": ("REG_SZ", '"%s"' % uninstaller),
            "QuietUninstallString": ("REG_SZ", '"%s" /S' % uninstaller),
            "NoModify": ("REG_DWORD", "0x1"),
            "NoRepair": ("REG_DWORD", "0x1"),
        }
        for name, value in expected.items():
            self.checks.expect(values.get(name) == value, "the key's %s is %s" % (name, value[1]),
                               repr(values.get(name)))
        kind, data = values.get("EstimatedSize", ("none", "0"))
        kilobytes = int(data, 16) if kind == "REG_DWORD" else -1
        # Counted in whole kilobytes per file, so a little more than the bytes / 1024.
        files = len(expected_files(self.args.ravu))
        self.checks.expect(size // 1024 <= kilobytes <= size // 1024 + files,
                           "the key's EstimatedSize, %d KB, is the size of the files" % kilobytes,
                           "%d bytes installed" % size)
        _status, listing = wine.run(["reg", "query", UNINSTALL])
        keys = [line for line in listing.splitlines() if "melorin" in line.lower()]
        self.checks.expect(len(keys) == 1, "one uninstall key names Melorin", repr(keys))

    def check_icons(self, wine, folder):
        # The shortcut and the list of programs show the program's own icon.
        for what, path in (("installer", self.args.installer),
                           ("uninstaller", wine.unix_path(folder + r"\uninstall.exe")),
                           ("program", wine.unix_path(folder + r"\melorin.exe"))):
            groups = icons.program_icon_groups(path)
            self.checks.expect(groups == [self.icon], "the %s's icon is the flower, all %d images"
                               % (what, len(self.icon)), "%d icon groups" % len(groups))

    def play_from_shortcut(self, wine, folder):
        """Starts the game as the Start menu does, through the shell, from a folder without
        ravu\\; then as the shortcut names it, for its exit status. Wine 10's shell runs a
        shortcut's target through the shortcut's own "Open" and hands back no process: start
        /wait of a shortcut then ends at once, the game still running, with a status of start's
        own (3)."""
        start = wine.start(["start", SHORTCUT], cwd=self.x.folder, log_name="start.log")
        program = folder + r"\melorin.exe"
        try:
            status = start.wait(timeout=30)
            self.checks.expect(status == 0, "the shell opens the shortcut", "status %d" % status)
            pid = wait_until(lambda: next((p for p, command in wine.programs().items()
                                           if command == program), None), 30, program)
            window = game_board.game_window(self.x, pid)
            self.checks.ok("the shortcut starts %s" % program)
            game_board.check_backs(self.checks, self.x, window,
                                   os.path.join(wine.unix_path(folder), "ravu", "def.bmp"),
                                   "the game started by the shortcut")
            game_board.close(self.x, window)
            wait_until(lambda: pid not in wine.programs(), 20, "the game to end")
            self.checks.ok("Alt+F4 ends it")
        finally:
            self.x.stop(start)
        link = shell_link.read(wine.unix_path(SHORTCUT))
        game = wine.start([link.local_base_path], cwd=wine.unix_path(link.working_dir),
                          log_name="melorin.log")
        try:
            game_board.close(self.x, game_board.game_window(self.x, game.pid))
            status = game.wait(timeout=20)
            self.checks.expect(status == 0, "started as the shortcut names it, the game ends "
                               "with status 0 at Alt+F4", str(status))
        finally:
            self.x.stop(game)

    def uninstall(self, wine):
        _kind, command = (wine.registry_values(KEY) or {}).get("QuietUninstallString",
                                                                ("", '""'))
        argv = shlex.split(command.replace("\\", "\\\\"))
        status, output = wine.run(argv, check=False)
        self.checks.expect(status == 0, "the quiet uninstall command ends with status 0",
                           "status %d: %s" % (status, output))
        wine.wait_for_programs()

    def check_removed(self, wine, folder):
        self.checks.expect(not os.path.exists(wine.unix_path(folder)), folder + " is gone")
        self.checks.expect(not os.path.exists(wine.unix_path(SHORTCUT)), "the shortcut is gone")
        self.checks.expect(wine.registry_values(KEY) is None, "the uninstall key is gone")

    def check_nothing_left(self, before, what):
        print("# what the prefix holds after %s that it did not before:" % what)
        left = remains(before, self.state(), self.args.prefix)
        for line in left or ["nothing"]:
            print("#   " + line)
        copy = uninstaller_copy(self.temp)
        unexplained = [line for line in left
                       if not (copy.match(line) or _PENDING_REMOVAL.match(line))]
        self.checks.expect(not unexplained, "after %s the prefix holds nothing new but the "
                           "uninstaller's copy in Temp, marked for removal" % what,
                           "; ".join(unexplained))
        # The next start of the prefix removes the copy; its folder stays, for it was marked
        # first, while it still held the copy.
        with self.session():
            pass
        print("# and after the next start of the prefix:")
        left = remains(before, self.state(), self.args.prefix)
        for line in left or ["nothing"]:
            print("#   " + line)
        unexplained = [line for line in left
                       if not (copy.match(line) and line.startswith("added   folder"))]
        self.checks.expect(not unexplained, "after the next start only the copy's empty folder "
                           "may stay", "; ".join(unexplained))

    def prepare_baseline(self):
        """The user's own folder of games, where the upgrade installs; and no folder of an
        uninstaller's copy that earlier runs left: an uninstaller picks the first free name of
        26 for its copy."""
        wine = WinePrefix(self.x, self.args.prefix)
        os.makedirs(wine.unix_path(ntpath.dirname(CHOSEN_FOLDER)), exist_ok=True)
        for folder in glob.glob(os.path.join(self.args.prefix, self.temp, "~nsu*.tmp")):
            os.rmdir(folder)

    def holds_the_game(self):
        """Whether an interrupted run left the game installed in the kept prefix."""
        wine = WinePrefix(self.x, self.args.prefix)
        system = os.path.join(self.args.prefix, "system.reg")
        return (any(os.path.exists(wine.unix_path(path))
                    for path in (DEFAULT_FOLDER, CHOSEN_FOLDER, SHORTCUT))
                or (os.path.exists(system) and "Uninstall\\\\Melorin]" in open(system).read()))


def prepared(x, checks, args):
    """The test of the kept prefix, made anew if an interrupted run left the game in it, and the
    prefix's state before the scenario."""
    test = InstallerTest(args, x, checks)
    if test.holds_the_game():
        print("# the kept prefix holds the game from an interrupted run: making a new one")
        shutil.rmtree(args.prefix)
    began = time.monotonic()
    new = not os.path.exists(os.path.join(args.prefix, "system.reg"))
    # A new prefix's second start still changes some of what its first one set up.
    for _start in range(2 if new else 1):
        with test.session() as wine:
            test.find_temp(wine)
    print("# prefix %s %s (%.1f s)" % (args.prefix, "made" if new else "kept",
                                      time.monotonic() - began), flush=True)
    test.prepare_baseline()
    return test, test.state()


def install_and_uninstall(x, checks, args):
    """A silent install, the game started by its shortcut, a silent uninstall."""
    test, before = prepared(x, checks, args)
    with test.session() as wine:
        test.install(wine, test.args.installer)
        test.check_files(wine, DEFAULT_FOLDER)
        test.check_shortcut(wine, DEFAULT_FOLDER)
        test.check_key(wine, DEFAULT_FOLDER, test.args.version)
        test.check_icons(wine, DEFAULT_FOLDER)
        test.play_from_shortcut(wine, DEFAULT_FOLDER)
        test.uninstall(wine)
        test.check_removed(wine, DEFAULT_FOLDER)
    test.check_nothing_left(before, "a silent install and uninstall")


def upgrade(x, checks, args):
    """An older version in a folder of the user's choice, upgraded, then uninstalled."""
    test, before = prepared(x, checks, args)
    with test.session() as wine:
        test.install(wine, test.args.older, "/D=" + CHOSEN_FOLDER)
        older_only = os.path.join(wine.unix_path(CHOSEN_FOLDER), ONLY_IN_OLDER)
        checks.expect(os.path.exists(older_only),
                      "the older version is installed in " + CHOSEN_FOLDER)
        test.install(wine, test.args.installer)
        checks.expect(not os.path.exists(wine.unix_path(DEFAULT_FOLDER)),
                      "the upgrade goes to the folder of the installed version")
        checks.expect(not os.path.exists(older_only),
                      "the upgrade removed the older version's " + ONLY_IN_OLDER)
        test.check_files(wine, CHOSEN_FOLDER)
        test.check_shortcut(wine, CHOSEN_FOLDER)
        test.check_key(wine, CHOSEN_FOLDER, test.args.version)
        test.uninstall(wine)
        test.check_removed(wine, CHOSEN_FOLDER)
    test.check_nothing_left(before, "an upgrade and an uninstall")


def _same_file(a, b):
    with open(a, "rb") as first, open(b, "rb") as second:
        return first.read() == second.read()


def arguments(parser):
    for name in ("installer", "older", "version", "icon", "ravu"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--prefix", required=True, type=os.path.abspath)


SCENARIOS = [
    Scenario("install_play_uninstall", XSession, install_and_uninstall),
    Scenario("upgrade_into_chosen_folder", XSession, upgrade),
]

if __name__ == "__main__":
    sys.exit(main(__doc__, SCENARIOS, arguments))
