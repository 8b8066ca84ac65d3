"""Pictures of what the display shows, taken with xwd, as rows of RGB bytes."""

import collections
import struct
import zlib

_HEADER_FIELDS = 25  # CARD32 fields of an XWD file header, written most significant byte first
_COLOUR_ENTRY_SIZE = 12


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def region(self, x, y, width, height):
        """The RGB bytes of a rectangle, row after row."""
        if x < 0 or y < 0 or x + width > self.width or y + height > self.height:
            raise ValueError("region %dx%d at (%d, %d) lies outside a %dx%d picture"
                             % (width, height, x, y, self.width, self.height))
        stride = self.width * 3
        return b"".join(self.rgb[row * stride + x * 3:row * stride + (x + width) * 3]
                        for row in range(y, y + height))

    def crop(self, x, y, width, height):
        return Image(width, height, self.region(x, y, width, height))

    def colour_counts(self):
        """How many pixels have each colour."""
        return collections.Counter(self.rgb[i:i + 3] for i in range(0, len(self.rgb), 3))

    def colours(self):
        return set(self.colour_counts())


def capture(x, window="root"):
    """What the screen shows of window (its inferiors included), or of the whole screen."""
    target = ["-root"] if window == "root" else ["-id", str(window)]
    result = x.run_bytes(["xwd", "-silent"] + target)
    return decode_xwd(result)


def decode_xwd(data):
    header = struct.unpack(">%dI" % _HEADER_FIELDS, data[:_HEADER_FIELDS * 4])
    (header_size, _version, pixmap_format, depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask) = header[:17]
    colour_count = header[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32) or depth not in (24, 32):
        raise ValueError("xwd gave a %d-bit picture at depth %d; a TrueColor one is needed"
                         % (bits_per_pixel, depth))
    if (red_mask, green_mask, blue_mask) != (0xFF0000, 0xFF00, 0xFF):
        raise ValueError("unexpected colour masks %#x %#x %#x" % (red_mask, green_mask, blue_mask))
    start = header_size + colour_count * _COLOUR_ENTRY_SIZE
    step = bits_per_pixel // 8
    # Least significant byte first, a pixel is B, G, R (and a spare byte at 32 bits);
    # most significant first, the same reversed.
    red, green, blue = (2, 1, 0) if byte_order == 0 else (step - 3, step - 2, step - 1)
    rgb = bytearray(width * height * 3)
    for row in range(height):
        line = data[start + row * bytes_per_line:start + row * bytes_per_line + width * step]
        out = row * width * 3
        for channel, offset in enumerate((red, green, blue)):
            rgb[out + channel:out + width * 3:3] = line[offset::step]
    return Image(width, height, rgb)


def write_png(path, image):
    """A plain 8-bit RGB PNG: enough for a screenshot, with nothing but the standard library."""

    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

    stride = image.width * 3
    raw = b"".join(b"\x00" + image.rgb[row * stride:(row + 1) * stride]
                   for row in range(image.height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))
