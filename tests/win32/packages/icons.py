"""The images of an .ico file and of the icon resources of a Windows program (PE file), to tell
whether a program carries a given icon.

An .ico file is an ICONDIR (reserved, type 1, count) and count 16-byte entries, each ending with
the size and file offset of its image. In a program, the resource section holds each image as an
RT_ICON resource and the directory as an RT_GROUP_ICON resource whose 14-byte entries end with
the image's resource ID instead of its offset.
"""

import struct

_RT_ICON = 3
_RT_GROUP_ICON = 14
_RESOURCE_DIRECTORY = 2


def ico_images(path):
    """The images of an .ico file, as a sorted list of their bytes."""
    with open(path, "rb") as ico:
        data = ico.read()
    _reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1:
        raise ValueError("%s is not an icon file" % path)
    images = []
    for index in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * index + 8)
        images.append(data[offset:offset + size])
    return sorted(images)


def program_icon_groups(path):
    """Every icon group of a program, each as a sorted list of its images' bytes."""
    with open(path, "rb") as program:
        data = program.read()
    resources = _Resources(data)
    icons = {ident: blob for ident, blob in resources.entries(_RT_ICON)}
    groups = []
    for _ident, group in resources.entries(_RT_GROUP_ICON):
        _reserved, _kind, count = struct.unpack_from("<HHH", group, 0)
        ids = [struct.unpack_from("<H", group, 6 + 14 * index + 12)[0] for index in range(count)]
        groups.append(sorted(icons[ident] for ident in ids))
    return groups


class _Resources:
    def __init__(self, data):
        if data[:2] != b"MZ":
            raise ValueError("not a program: no MZ header")
        pe, = struct.unpack_from("<I", data, 0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE program")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        magic, = struct.unpack_from("<H", data, optional)
        directories = optional + (112 if magic == 0x20B else 96)
        self.rva, _size = struct.unpack_from("<II", data, directories + 8 * _RESOURCE_DIRECTORY)
        self.data = data
        self.sections = []
        for index in range(sections):
            entry = optional + optional_size + 40 * index
            virtual_size, address, raw_size, raw_offset = struct.unpack_from("<IIII", data,
                                                                             entry + 8)
            self.sections.append((address, max(virtual_size, raw_size), raw_offset))
        self.base = self._offset(self.rva)

    def _offset(self, rva):
        for address, size, raw_offset in self.sections:
            if address <= rva < address + size:
                return raw_offset + rva - address
        raise ValueError("address %#x lies in no section" % rva)

    def _directory(self, offset):
        """(id or name offset, is a directory, offset) of each entry of a resource directory."""
        named, numbered = struct.unpack_from("<12xHH", self.data, offset)
        for index in range(named + numbered):
            ident, target = struct.unpack_from("<II", self.data, offset + 16 + 8 * index)
            yield ident & 0x7FFFFFFF, bool(target & 0x80000000), target & 0x7FFFFFFF

    def entries(self, kind):
        """(id, bytes) of every resource of a type, in its first language."""
        for ident, is_dir, target in self._directory(self.base):
            if ident != kind or not is_dir:
                continue
            for name, name_is_dir, languages in self._directory(self.base + target):
                if not name_is_dir:
                    continue
                for _language, _is_dir, leaf in self._directory(self.base + languages):
                    rva, size = struct.unpack_from("<II", self.data, self.base + leaf)
                    start = self._offset(rva)
                    yield name, self.data[start:start + size]
                    break
