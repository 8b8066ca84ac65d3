"""What the installer test leaves out of a prefix's changes as Wine's reflection of the host's
fonts, and what it still counts as a program's leftover, on states as prefix_state takes them."""

import os
import tempfile
import unittest

from tests.win32.packages import prefix_state
from tests.win32.packages.host_fonts import LISTS, RECORD, reflected

NAME = "Font Awesome (TrueType)"


def on_drive_z(path):
    """A path on the host as a .reg file's string data names it."""
    return '"Z:%s"' % path.replace("/", "\\\\")


def values(keys, data):
    return {"%s %s" % (key, NAME): data for key in keys}


class HostFontsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.prefix = os.path.join(self.folder.name, "prefix")
        self.host_font = os.path.join(self.folder.name, "fonts", "fontawesome.ttf")
        self.gone_font = os.path.join(self.folder.name, "fonts", "removed.ttf")
        os.makedirs(os.path.dirname(self.host_font))
        open(self.host_font, "wb").close()
        self.base = {"registry system.reg [Software\\\\Microsoft] Version": '"1"'}

    def tearDown(self):
        self.folder.cleanup()

    def differences_left(self, before, after):
        before, after = dict(self.base, **before), dict(self.base, **after)
        return prefix_state.differences(before, after,
                                        left_out=reflected(before, after, self.prefix))

    def test_wines_reflection_of_the_host_is_left_out(self):
        host = on_drive_z(self.host_font)
        cases = {
            "a font installed on the host": ({}, values((RECORD,) + LISTS, host)),
            "a font removed from the host": (values((RECORD,) + LISTS, on_drive_z(self.gone_font)),
                                             {}),
            "a font moved on the host": (values((RECORD,) + LISTS, on_drive_z(self.gone_font)),
                                         values((RECORD,) + LISTS, host)),
        }
        for case, (before, after) in cases.items():
            with self.subTest(case):
                self.assertEqual(self.differences_left(before, after), [])

    def test_what_a_program_writes_is_still_counted(self):
        host, gone = on_drive_z(self.host_font), on_drive_z(self.gone_font)
        in_prefix = on_drive_z(os.path.join(self.prefix, "drive_c", "windows", "Fonts", "a.ttf"))
        own_font = {"file drive_c/windows/Fonts/a.ttf": "1 bytes, modified 1"}
        cases = {
            # A font a program installs lies in C:\windows\Fonts, named by its file alone.
            "a font installed into the prefix": ({}, dict(own_font, **values(LISTS, '"a.ttf"'))),
            "a host font in Windows' lists only": ({}, values(LISTS, host)),
            "a host font in one list only": ({}, values(LISTS[:1], host)),
            "a host font in Wine's record only": ({}, values((RECORD,), host)),
            "a file in the prefix named on drive Z:": ({}, values((RECORD,) + LISTS, in_prefix)),
            "a path on another drive": ({}, values((RECORD,) + LISTS, '"D:\\\\fonts\\\\a.ttf"')),
            "a host font's list value taken over": (values((RECORD,) + LISTS, host),
                                                    dict(values((RECORD,) + LISTS, host),
                                                         **values(LISTS[1:], '"a.ttf"'))),
            "a font removed whose file the host still has": (values((RECORD,) + LISTS, host), {}),
            # Wine takes a font out of its record with the lists, even when its file is gone.
            "a font taken out of Windows' lists only": (values((RECORD,) + LISTS, gone),
                                                        values((RECORD,), gone)),
        }
        for case, (before, after) in cases.items():
            with self.subTest(case):
                self.assertNotEqual(self.differences_left(before, after), [])

    def test_other_changes_beside_a_reflected_font_are_still_counted(self):
        after = dict(values((RECORD,) + LISTS, on_drive_z(self.host_font)),
                     **{"registry system.reg [Software\\\\Melorin] Path": '"C:\\\\Melorin"'})
        self.assertEqual(self.differences_left({}, after),
                         ['added   registry system.reg [Software\\\\Melorin] Path "C:\\\\Melorin"'])


if __name__ == "__main__":
    unittest.main()
