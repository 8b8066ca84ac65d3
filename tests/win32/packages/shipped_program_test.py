"""melorin.exe as a player gets it, in the zip and in the installer: the program this build made,
byte for byte, and its exploit protections, read from its PE image.

    python3 -m tests.win32.packages.shipped_program_test --zip ZIP --installer EXE --built EXE

Both copies must be the built program itself: CPack strips it again, which must change nothing,
not even the time in its header. For each copy: a 64-bit image (PE32+ for x86-64); ASLR, with
high entropy, which needs the image's base relocations kept; DEP; and the compiler's run-time
checks, which mingw-w64 links in from libssp: the stack protector's handler, pulled in only by a
function that checks its canary, and the fortified calls' handler, pulled in only by a call whose
bounds are checked.
Prints one line per check; the exit status is 0 only when every check passed.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import zipfile

import pefile

from tests.harness.scenarios import Checks

PROGRAM = "melorin.exe"

# What the DllCharacteristics of a hardened program set.
FLAGS = [
    ("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "ASLR: its image may be loaded at any address"),
    ("IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA", "ASLR with high entropy: any 64-bit address"),
    ("IMAGE_DLLCHARACTERISTICS_NX_COMPAT", "DEP: its data cannot be executed"),
]

# The messages of libssp's handlers, each linked in only when the program calls it.
HANDLERS = [
    (b"*** stack smashing detected ***", "the stack protector's handler"),
    (b"*** buffer overflow detected ***", "the fortified calls' handler (_FORTIFY_SOURCE)"),
]


def from_zip(path):
    with zipfile.ZipFile(path) as archive:
        return archive.read(PROGRAM)


def seven_zip():
    """The 7-Zip that reads every format it knows, NSIS data among them: Debian's 7zip names it
    7zz in Debian 12 and 7z from 13 on (where 7za and 7zr are the ones that read fewer)."""
    found = next(filter(None, map(shutil.which, ("7zz", "7z"))), None)
    if found is None:
        raise SystemExit("neither 7zz nor 7z is installed (bash tools/setup.sh installs 7zip)")
    return found


def from_installer(path):
    """The program as the installer stores it, unpacked by 7-Zip."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([seven_zip(), "x", "-y", "-bso0", "-bsp0", "-o" + folder, path, PROGRAM],
                       check=True)
        with open("%s/%s" % (folder, PROGRAM), "rb") as program:
            return program.read()


def check_image(checks, where, data):
    image = pefile.PE(data=data, fast_load=True)
    header = image.OPTIONAL_HEADER
    checks.expect(image.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]
                  and header.Magic == pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS,
                  where + ": a 64-bit x86-64 image (PE32+)",
                  "machine %#x, magic %#x" % (image.FILE_HEADER.Machine, header.Magic))
    for flag, what in FLAGS:
        checks.expect(getattr(header, flag), "%s: %s (%s)" % (where, what, flag),
                      "DllCharacteristics %#06x" % header.DllCharacteristics)
    relocations = header.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    checks.expect(not image.FILE_HEADER.IMAGE_FILE_RELOCS_STRIPPED and relocations.Size > 0,
                  where + ": its base relocations are kept, so that it can be moved",
                  "Characteristics %#06x, relocation table of %d bytes"
                  % (image.FILE_HEADER.Characteristics, relocations.Size))
    contents = b"".join(section.get_data() for section in image.sections)
    for message, what in HANDLERS:
        checks.expect(message in contents, "%s: %s is linked in" % (where, what),
                      "no %r in its sections" % message.decode())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--zip", required=True)
    parser.add_argument("--installer", required=True)
    parser.add_argument("--built", required=True)
    args = parser.parse_args()
    checks = Checks()
    with open(args.built, "rb") as program:
        built = program.read()
    for where, data in (("the zip's " + PROGRAM, from_zip(args.zip)),
                        ("the installer's " + PROGRAM, from_installer(args.installer))):
        checks.expect(data == built, where + ": the built program, byte for byte",
                      "%d bytes against %d" % (len(data), len(built)))
        check_image(checks, where, data)
    print("%d failed" % checks.failures if checks.failures else "all passed", flush=True)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
