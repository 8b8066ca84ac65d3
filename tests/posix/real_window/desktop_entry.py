"""An installed desktop entry, read as a desktop reads it, and a build installed for a test."""

import contextlib
import glob
import os
import subprocess
import tempfile


class DesktopEntry:
    """The entry's file's name, less ".desktop", is the desktop's id for it; keys holds its
    [Desktop Entry] group, the untranslated values."""

    def __init__(self, path):
        self.id = os.path.basename(path)[:-len(".desktop")]
        self.keys = {}
        group = None
        with open(path, encoding="utf-8") as entry:
            for line in entry.read().splitlines():
                if line.startswith("["):
                    group = line
                elif group == "[Desktop Entry]" and "=" in line:
                    key, value = line.split("=", 1)
                    self.keys[key] = value


@contextlib.contextmanager
def installed(build_dir):
    """The build installed into a temporary prefix; yields its desktop entry."""
    with tempfile.TemporaryDirectory(prefix="melorin-install-") as prefix:
        subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix], check=True,
                       capture_output=True)
        entries = glob.glob(os.path.join(prefix, "share", "applications", "*.desktop"))
        if len(entries) != 1:
            raise AssertionError("the install holds %d desktop entries" % len(entries))
        yield DesktopEntry(entries[0])
