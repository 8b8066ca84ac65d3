"""Plays the game through the screen: presses cards with the mouse, learns each face from a
screenshot, and checks after every press that the whole board shows what the turn rules say.

The player keeps its own model of the board (which cells lie face up, which face each cell
showed when it was open, the open cards of the turn); a press is good only once every one of
the 36 cells on the screen shows exactly what that model expects.
"""

import itertools
import time

from tests.harness.screen_capture import capture
from tests.harness.x_session import SessionError, wait_until
from tests.harness.x_windows import Geometry, click, geometry

SIDE = 6
CARD = 50
CELLS = [(column, row) for row in range(SIDE) for column in range(SIDE)]
PAIRS = SIDE * SIDE // 2


class BoardView:
    """The game's client area on the screen."""

    def __init__(self, x, client):
        self.x, self.client = x, client
        self.origin = geometry(x, client)

    def cells(self):
        image = capture(self.x, self.client)
        return {cell: image.region(cell[0] * CARD, cell[1] * CARD, CARD, CARD) for cell in CELLS}

    def centre(self, cell):
        return (self.origin.x + cell[0] * CARD + CARD // 2,
                self.origin.y + cell[1] * CARD + CARD // 2)

    def cell_rect(self, cell):
        return Geometry(self.origin.x + cell[0] * CARD, self.origin.y + cell[1] * CARD, CARD, CARD)

    def press(self, cell, button, repeat=1):
        """Clicks button repeat times in the middle of cell."""
        click(self.x, self.centre(cell), button, repeat)


class Player:
    """identify(picture) names the face a cell shows, or raises AssertionError."""

    def __init__(self, view, back, identify, buttons=(1, 3, 2)):
        self.view, self.back, self.identify = view, back, identify
        self.buttons = itertools.cycle(buttons)
        self.buttons_used = set()
        self.face_of = {}  # cell -> face seen there
        self.picture_of = {}  # face -> what the screen showed for it
        self.matched = set()
        self.first = self.second = None
        self.pairs = 0
        self.presses = 0

    def face_up(self):
        return self.matched | {cell for cell in (self.first, self.second) if cell is not None}

    def expected(self):
        up = self.face_up()
        return {cell: self.picture_of[self.face_of[cell]] if cell in up else self.back
                for cell in CELLS}

    def wait_for_board(self, expected, obstructions=lambda: [], timeout=15):
        """Waits until every cell shows its expected picture; None stands for a face not yet
        known, which must be some face other than the back. Returns the cells' pictures."""
        last = {}

        def matches():
            last.update(self.view.cells())
            wrong = [cell for cell in CELLS if not self._shows(last[cell], expected[cell])]
            if wrong:
                hidden = obstructions()
                wrong = [c for c in wrong
                         if not any(self.view.cell_rect(c).overlaps(h) for h in hidden)]
            return not wrong

        try:
            wait_until(matches, timeout, "the board")
        except SessionError:
            raise AssertionError(self._describe(last, expected)) from None
        return last

    def assert_unchanged(self, seconds=0.5):
        """Checks that the board keeps showing the model for a while."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.wait_for_board(self.expected(), timeout=0)
            time.sleep(0.1)

    def press(self, cell, repeat=1, obstructions=lambda: []):
        """Presses a face-down card, then checks the board and learns the face."""
        assert cell not in self.face_up(), "the player pressed a face-up card"
        if self.second is not None:
            self.first = self.second = None
        button = next(self.buttons)
        self.view.press(cell, button, repeat)
        self.presses += 1
        expected = self.expected()
        expected[cell] = self.picture_of.get(self.face_of.get(cell))
        shown = self.wait_for_board(expected, obstructions)[cell]
        if any(self.view.cell_rect(cell).overlaps(h) for h in obstructions()):
            # Only the game's last card can lie under the win box, which its own pair opened
            # (on a loaded machine before the board is read): it has its twin's face, and the
            # caller's check of the win box is what shows that it did.
            face = self.face_of.get(cell, self.face_of[self.first])
        else:
            face = self.identify(shown)
        if self.face_of.setdefault(cell, face) != face:
            raise AssertionError("cell %s showed a different face the second time" % (cell,))
        self.picture_of.setdefault(face, shown)
        self.buttons_used.add(button)
        self._apply_turn_rules(cell)
        return face

    def next_cell(self):
        """A simple memory strategy: finish a known pair, else open a card never seen."""
        down = [cell for cell in CELLS if cell not in self.face_up()]
        known = {}
        for cell in CELLS:
            if cell in self.face_of and cell not in self.matched:
                known.setdefault(self.face_of[cell], []).append(cell)
        if self.first is not None and self.second is None:
            twins = [c for c in known[self.face_of[self.first]] if c != self.first]
            if twins:
                return twins[0]
        else:
            for cells in known.values():
                if len(cells) == 2:
                    return next(c for c in cells if c in down)
        return next(cell for cell in down if cell not in self.face_of)

    def open_mismatch(self):
        """Presses until two different faces lie open, choosing a face known to differ from
        the open card where there is one, so it ends whatever the shuffle."""
        while self.second is None:
            down = [cell for cell in CELLS if cell not in self.face_up()]
            if self.first is None:
                self.press(down[0])
                continue
            first_face = self.face_of[self.first]
            different = [c for c in down if self.face_of.get(c, first_face) != first_face]
            unseen = [c for c in down if c not in self.face_of]
            self.press((different or unseen)[0])

    def play(self, until_pairs=PAIRS, obstructions=lambda: []):
        """Presses until until_pairs pairs are found; a game needs at most 72 presses."""
        while self.pairs < until_pairs:
            if self.presses >= 2 * SIDE * SIDE:
                raise AssertionError("no win after %d presses" % self.presses)
            self.press(self.next_cell(), obstructions=obstructions)

    def _apply_turn_rules(self, cell):
        if self.first is None:
            self.first = cell
        elif self.face_of[self.first] == self.face_of[cell]:
            self.matched |= {self.first, cell}
            self.first = None
            self.pairs += 1
        else:
            self.second = cell

    def _shows(self, picture, expected):
        if expected is not None:
            return picture == expected
        if picture == self.back:
            return False
        try:
            self.identify(picture)
        except AssertionError:
            return False
        return True

    def _name(self, picture):
        try:
            return "face %s" % (self.identify(picture),)
        except AssertionError:
            return "a picture that is no card"

    def _describe(self, shown, expected):
        wrong = []
        for cell in CELLS:
            if cell in shown and not self._shows(shown[cell], expected[cell]):
                want = "a face" if expected[cell] is None else (
                    "the back" if expected[cell] == self.back else "its face")
                got = "the back" if shown[cell] == self.back else self._name(shown[cell])
                wrong.append("cell %s shows %s instead of %s" % (cell, got, want))
        return "after %d presses: %s" % (self.presses, "; ".join(wrong) or "no screenshot")
