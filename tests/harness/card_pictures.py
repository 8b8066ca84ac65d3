"""Card pictures whose every pixel the harness knows, written as 24-bit BMP files.

Face n is filled with a colour of its own, the back with stripes; each carries a light
square in its top-left corner, so that a picture drawn flipped, shifted or with red and
blue swapped no longer matches what the screen must show.
"""

import colorsys
import os
import struct

CARD = 50
PAIRS = 18
_MARK = 12
_MARK_COLOUR = (250, 250, 240)
_BACK_STRIPES = ((30, 45, 110), (70, 100, 170))


def face_colour(n):
    hue = (n - 0.5) / PAIRS
    return tuple(round(255 * c) for c in colorsys.hsv_to_rgb(hue, 0.8, 0.9))


def _picture(fill):
    """RGB bytes, top row first, of a card filled by fill(x, y) and marked at the top left."""
    out = bytearray()
    for y in range(CARD):
        for x in range(CARD):
            out += bytes(_MARK_COLOUR if x < _MARK and y < _MARK else fill(x, y))
    return bytes(out)


def face_picture(n):
    colour = face_colour(n)
    return _picture(lambda _x, _y: colour)


def back_picture():
    return _picture(lambda _x, y: _BACK_STRIPES[(y // 5) % 2])


def write_bmp(path, rgb, width=CARD, height=CARD):
    """A BITMAPINFOHEADER file, 24 bits a pixel, rows bottom-up padded to four bytes."""
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = rgb[(y * width + x) * 3:(y * width + x) * 3 + 3]
            row += bytes((b, g, r))
        rows.append(bytes(row) + b"\0" * (stride - width * 3))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def read_bmp(path):
    """The RGB bytes, top row first, of an uncompressed 24-bit BMP file of CARD x CARD pixels."""
    with open(path, "rb") as bmp:
        data = bmp.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if data[:2] != b"BM" or bits != 24 or compression != 0 or (width, abs(height)) != (CARD, CARD):
        raise ValueError("%s is not an uncompressed 24-bit %dx%d BMP" % (path, CARD, CARD))
    stride = (width * 3 + 3) & ~3
    out = bytearray()
    for y in range(CARD):
        row = offset + (y if height < 0 else CARD - 1 - y) * stride
        for x in range(CARD):
            b, g, r = data[row + x * 3:row + x * 3 + 3]
            out += bytes((r, g, b))
    return bytes(out)


def read_card_set(ravu):
    """The pictures of ravu/1.bmp..18.bmp and ravu/def.bmp, as write_card_set returns them."""
    faces = {n: read_bmp(os.path.join(ravu, "%d.bmp" % n)) for n in range(1, PAIRS + 1)}
    if len(set(faces.values())) != PAIRS:
        raise ValueError("two faces in %s are the same picture" % ravu)
    return faces, read_bmp(os.path.join(ravu, "def.bmp"))


def write_card_set(folder):
    """Writes folder/ravu with the eighteen faces and the back; returns their pictures."""
    ravu = os.path.join(folder, "ravu")
    os.makedirs(ravu)
    faces = {n: face_picture(n) for n in range(1, PAIRS + 1)}
    colours = {face_colour(n) for n in faces} | set(_BACK_STRIPES) | {_MARK_COLOUR}
    assert len(colours) == PAIRS + 3, "the test pictures need distinct colours"
    assert all(c[0] != c[2] for c in colours), "red and blue must differ"
    for n, rgb in faces.items():
        write_bmp(os.path.join(ravu, "%d.bmp" % n), rgb)
    back = back_picture()
    write_bmp(os.path.join(ravu, "def.bmp"), back)
    return faces, back
