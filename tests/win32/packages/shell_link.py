"""Reads a Windows shortcut (.lnk), laid out as the Shell Link Binary File Format [MS-SHLLINK]:

    ShellLinkHeader   76 bytes: size 0x4C, CLSID 00021401-0000-0000-C000-000000000046,
                      LinkFlags, FileAttributes, three FILETIMEs, FileSize, IconIndex,
                      ShowCommand, HotKey, reserved
    LinkTargetIDList  if HasLinkTargetIDList: UINT16 size, then the shell items
    LinkInfo          if HasLinkInfo: UINT32 size, header size, flags, offsets of the volume,
                      the local base path, the network part and the common path suffix
    StringData        in this order, each if its flag is set: NAME_STRING, RELATIVE_PATH,
                      WORKING_DIR, COMMAND_LINE_ARGUMENTS, ICON_LOCATION; each a UINT16 count
                      of characters, then the characters (UTF-16LE when IsUnicode)
    ExtraData         not read here
"""

import struct
import uuid

_HEADER_SIZE = 0x4C
_CLSID = uuid.UUID("00021401-0000-0000-C000-000000000046")

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
_STRINGS = (("name", 0x04), ("relative_path", 0x08), ("working_dir", 0x10),
            ("arguments", 0x20), ("icon_location", 0x40))

_VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


class ShellLink:
    """flags, icon_index, show_command, local_base_path (the target, from LinkInfo) and the
    StringData strings as attributes; a string that is absent is None."""


def _read(data, offset, fmt):
    size = struct.calcsize(fmt)
    if offset + size > len(data):
        raise ValueError("the shortcut ends at byte %d, inside a field at %d" % (len(data), offset))
    return struct.unpack_from(fmt, data, offset)


def _c_string(data, offset, encoding):
    if encoding == "utf-16-le":
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
            if end >= len(data):
                raise ValueError("an unterminated string at byte %d" % offset)
    else:
        end = data.index(b"\0", offset)
    return data[offset:end].decode(encoding)


def parse(data):
    link = ShellLink()
    header_size, = _read(data, 0, "<I")
    if header_size != _HEADER_SIZE or uuid.UUID(bytes_le=data[4:20]) != _CLSID:
        raise ValueError("not a shell link: no 76-byte header with the link CLSID")
    link.flags, = _read(data, 20, "<I")
    link.icon_index, link.show_command = _read(data, 56, "<iI")
    offset = _HEADER_SIZE

    if link.flags & HAS_TARGET_ID_LIST:
        id_list_size, = _read(data, offset, "<H")
        offset += 2 + id_list_size

    link.local_base_path = None
    if link.flags & HAS_LINK_INFO:
        info_size, info_header_size, info_flags, _volume, base_path, _network, suffix = _read(
            data, offset, "<7I")
        if info_flags & _VOLUME_ID_AND_LOCAL_BASE_PATH:
            # A header of 0x24 bytes or more adds the Unicode forms of both paths.
            if info_header_size >= 0x24:
                base_path, suffix = _read(data, offset + 28, "<2I")
                encoding = "utf-16-le"
            else:
                # The system's ANSI code page; the paths looked at here are plain ASCII.
                encoding = "latin-1"
            link.local_base_path = (_c_string(data, offset + base_path, encoding)
                                    + _c_string(data, offset + suffix, encoding))
        offset += info_size

    unicode = bool(link.flags & IS_UNICODE)
    for name, flag in _STRINGS:
        value = None
        if link.flags & flag:
            count, = _read(data, offset, "<H")
            offset += 2
            size = count * (2 if unicode else 1)
            if offset + size > len(data):
                raise ValueError("the %s string runs past the end of the shortcut" % name)
            value = data[offset:offset + size].decode("utf-16-le" if unicode else "latin-1")
            offset += size
            # Wine counts the terminating NUL in the length; the format does not.
            value = value.rstrip("\0")
        setattr(link, name, value)
    return link


def read(path):
    with open(path, "rb") as lnk:
        return parse(lnk.read())
