"""Wine's reflection of the host's fonts in a prefix, told apart from what a program wrote there.

At each start of a prefix Wine lists the host's fonts (fontconfig's) and records every one it
finds, by the font's name with its file as a path on drive Z:, the host's root, under three keys
at once: its own record of them, External Fonts in user.reg, and the two lists of installed
fonts that Windows programs read, in system.reg. A font gone from the host leaves all three
again. So a font package installed on the machine while a test runs adds values to the prefix
at its next start, and one removed takes values away, although no program in it did either.
"""

import ntpath
import os

RECORD = r"registry user.reg [Software\\Wine\\Fonts\\External Fonts]"
LISTS = (r"registry system.reg [Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]",
         r"registry system.reg [Software\\Microsoft\\Windows\\CurrentVersion\\Fonts]")
_KEYS = (RECORD,) + LISTS


def reflected(before, after, prefix):
    """The entries of two states of a prefix (prefix_state.take) whose difference is Wine's
    reflection of a host font: a value of the three keys that all three hold alike, naming a
    file on the host outside the prefix, added or changed; or one that left all three, its
    file no longer on the host. A font that a program installs into the prefix, or a value
    that only one key gains or loses, is none of them."""
    found = set()
    for what in set(before) | set(after):
        name = _font_name(what)
        if name is None or before.get(what) == after.get(what):
            continue
        values = {after.get(key + " " + name) for key in _KEYS}
        if what in after:
            if len(values) == 1 and _host_file(after[what], prefix) is not None:
                found.add(what)
        elif values == {None}:
            path = _host_file(before[what], prefix)
            if path is not None and not os.path.exists(path):
                found.add(what)
    return found


def _font_name(what):
    """The value's name, if the entry is a value of one of the three keys."""
    for key in _KEYS:
        if what.startswith(key + " "):
            return what[len(key) + 1:]
    return None


def _host_file(data, prefix):
    """The host's path of a string value naming a file on drive Z:, unless it lies in the
    prefix; None for any other value."""
    if not (data.startswith('"') and data.endswith('"')):
        return None
    windows_path = data[1:-1].replace("\\\\", "\\")
    drive, rest = ntpath.splitdrive(windows_path)
    if drive.upper() != "Z:" or not rest.startswith("\\"):
        return None
    path = os.path.normpath("/" + rest.lstrip("\\").replace("\\", "/"))
    inside = os.path.commonpath([path, os.path.abspath(prefix)]) == os.path.abspath(prefix)
    return None if inside else path
