"""A window's frame as a screenshot shows it, whoever drew it: where its outer edges are and
which buttons its title bar holds. For compositors that say nothing of their frames to the
program, as Wayland's do not.

The screen behind the window must be plain: of one colour, or darker where the compositor
draws the window's shadow.
"""

from tests.harness.x_windows import Geometry

_INK = 90  # a pixel this far (sum over r, g, b) from the title bar's colour is ink
_BUTTON_GAP = 8  # ink further apart than this belongs to different things on the bar
_INSET = 4  # the rows and columns of a frame's border that a title bar scan leaves out
_EDGE = 4  # this many pixels in a row of the screen behind the window lie past the frame's edge


def find_board(image, back, cells=6, card=50):
    """The top-left corner of the first place on the screen where every card of the board
    shows picture back (RGB bytes, rows top first), or None."""
    row_bytes = card * 3
    first_row = back[:row_bytes]
    start = 0
    while True:
        at = image.rgb.find(first_row, start)
        if at < 0:
            return None
        start = at + 1
        if at % 3:
            continue
        x, y = (at // 3) % image.width, (at // 3) // image.width
        if x + cells * card > image.width or y + cells * card > image.height:
            continue
        if all(image.region(x + column * card, y + row * card, card, card) == back
               for row in range(cells) for column in range(cells)):
            return (x, y)


def _behind(pixel, background):
    """The plain screen or the window's shadow over it: no channel brighter than it."""
    return all(value <= plain + 8 for value, plain in zip(pixel, background))


def outer_frame(image, client, background):
    """The rectangle the frame around client (a Geometry on the screen) covers: from each side
    of the client outwards, as far as the pixels differ from the screen behind the window.
    Dark lines inside the frame, an icon's or a bevel's, are crossed; the frame's bottom and
    right edges are as far as its brighter pixels go."""

    def reach(x, y, dx, dy):
        last, behind = (x, y), 0
        while behind < _EDGE:
            x, y = x + dx, y + dy
            if not (0 <= x < image.width and 0 <= y < image.height):
                break
            if _behind(image.region(x, y, 1, 1), background):
                behind += 1
            else:
                last, behind = (x, y), 0
        return last

    middle_x, middle_y = client.x + client.width // 2, client.y + client.height // 2
    # A column between an icon at the left, a centred caption and the buttons at the right.
    _, top = reach(client.x + client.width // 4, client.y, 0, -1)
    left, _ = reach(client.x, middle_y, -1, 0)
    right, _ = reach(client.x + client.width - 1, middle_y, 1, 0)
    _, bottom = reach(middle_x, client.y + client.height - 1, 0, 1)
    return Geometry(left, top, right - left + 1, bottom - top + 1)


def title_bar_things(image, frame, client):
    """What lies on the title bar between frame's top and the client, left to right, as
    (first, last) column ranges relative to the frame: groups of ink set apart by at least
    _BUTTON_GAP columns of the bar's own colour. The caption is the widest of them."""
    top, bottom = frame.y + _INSET, client.y - _INSET + 1
    left, right = frame.x + _INSET, frame.x + frame.width - _INSET
    if bottom <= top or right <= left:
        raise AssertionError("no title bar between the frame's top %d and the client's %d"
                             % (frame.y, client.y))
    bar = image.crop(left, top, right - left, bottom - top)
    paper = bar.colour_counts().most_common(1)[0][0]

    def inked(column):
        return any(sum(abs(a - b) for a, b in zip(bar.region(column, row, 1, 1), paper)) > _INK
                   for row in range(bar.height))

    groups = []
    for column in range(bar.width):
        if not inked(column):
            continue
        if groups and column - groups[-1][1] <= _BUTTON_GAP:
            groups[-1][1] = column
        else:
            groups.append([column, column])
    return [(first + _INSET, last + _INSET) for first, last in groups]


def rightmost_button(image, frame, client):
    """The screen point in the middle of the title bar's rightmost thing, its close button."""
    first, last = title_bar_things(image, frame, client)[-1]
    return (frame.x + (first + last) / 2, (frame.y + client.y) / 2)


def buttons_beside_caption(image, frame, client):
    """(left, right): how many things the title bar holds left and right of its caption."""
    things = title_bar_things(image, frame, client)
    if not things:
        raise AssertionError("the title bar shows nothing")
    caption = max(range(len(things)), key=lambda i: things[i][1] - things[i][0])
    return caption, len(things) - caption - 1
