"""The window manager's frame around a client window: where it is and where its close button is."""

from tests.harness.screen_capture import capture
from tests.harness.x_windows import Geometry, cardinals, geometry, top_level_frame

_INK = 150  # a pixel this far (sum over r, g, b) from the title bar's colour is a button's ink


def outer_geometry(x, client):
    """The frame's rectangle, found two ways that must agree: the client's position less the
    frame extents the window manager announces, and the frame window itself."""
    inner = geometry(x, client)
    extents = cardinals(x, client, "_NET_FRAME_EXTENTS")
    if extents is None:
        raise AssertionError("the window manager announced no _NET_FRAME_EXTENTS")
    left, right, top, bottom = extents
    from_extents = Geometry(inner.x - left, inner.y - top,
                            inner.width + left + right, inner.height + top + bottom)
    frame = geometry(x, top_level_frame(x, client))
    if frame != from_extents:
        raise AssertionError("frame window %r and frame extents %r disagree"
                             % (frame, from_extents))
    return frame, extents


def close_button(x, client):
    """The screen point at the middle of the title bar's rightmost button, the close button.

    The button is found by its ink, active or not: the rightmost group of columns in the
    title bar, inside the frame's borders, that hold pixels far from the bar's own colour."""
    frame, (_left, right, top, _bottom) = outer_geometry(x, client)
    image = capture(x, "root").crop(frame.x, frame.y, frame.width, top)
    first_row, last_row = 4, top - 3
    bar = image.crop(frame.width // 2, first_row, frame.width // 2 - right, last_row - first_row)
    paper = bar.colour_counts().most_common(1)[0][0]
    dark_columns = []

    def ink(column, row):
        return sum(abs(a - b) for a, b in zip(image.region(column, row, 1, 1), paper)) > _INK

    for column in range(frame.width - right - 1, frame.width // 2, -1):
        rows = [row for row in range(first_row, last_row) if ink(column, row)]
        if rows:
            dark_columns.append((column, rows))
        elif dark_columns:
            break
    if not dark_columns:
        raise AssertionError("no button found at the right of the title bar")
    columns = [column for column, _ in dark_columns]
    rows = [row for _, found in dark_columns for row in found]
    return (frame.x + (min(columns) + max(columns)) / 2, frame.y + (min(rows) + max(rows)) / 2)
