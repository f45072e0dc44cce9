"""Reads the running game's board as a screen reader does, through AT-SPI.

Usage: read_board.py GAME_PID GAME_WINDOW

Each step acts as a player would (a click, a key) and checks what a screen
reader hears: the names of the cells, the figures and the status line, and
the events that tell of their changes. The steps are a list at the end: a
new way of playing adds its own. The first step that fails ends the run
with exit code 1 and says what it expected.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Any one thing may take this long on a loaded machine (seconds).
PATIENCE = 20


class StepFailed(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(what, check):
    """Delivers the events that come meanwhile; the first true result of check()."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        pump()
        result = check()
        if result:
            return result
        time.sleep(0.05)
    raise StepFailed(f"waited {PATIENCE} s for {what}")


def name_of(accessible):
    # A name read earlier may be kept by the bus library; ask the game afresh.
    accessible.clearCache()
    return accessible.name


class Ear:
    """The events a screen reader would hear: each with the object it is about."""

    KINDS = ("object:property-change:accessible-name", "object:state-changed:focused")

    def __init__(self):
        self.heard = []
        # One registration for all object events: the game learns of it in
        # one go, never of one kind without the other.
        pyatspi.Registry.registerEventListener(self._hear, "object:")

    def _hear(self, event):
        if not event.type.startswith(self.KINDS):
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        self.heard.append((event.type, event.source))

    def forget(self):
        pump()
        self.heard.clear()

    def heard_about(self, kind, accessible):
        return any(heard_kind.startswith(kind) and source == accessible for heard_kind, source in self.heard)


class Game:
    def __init__(self, pid, window):
        self.pid = pid
        self.board = wait_until("the game's board table on the accessibility bus", self._find_board)
        # Only now that the game answers on the bus does it hear which events
        # are listened to; a listener added before that can go unheard.
        self.ear = Ear()
        # Without a window manager nothing gives the window the keyboard;
        # a screen reader follows only the focus of the window that has it.
        wait_until("the keyboard focus on the board", lambda: self._focus(window))

    def _focus(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], stderr=subprocess.DEVNULL, check=False)
        return self.board.getState().contains(pyatspi.STATE_FOCUSED)

    def _find_board(self):
        return self.find(lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Board")

    def find(self, wanted):
        """The first object of the game's tree that is wanted, the board's cells left out."""
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return find_in(app, wanted)
        return None

    def choose_menu_item(self, name):
        """As a screen reader user does: the item's own action, no menu opened."""
        item = wait_until(f"the menu item {name!r}",
                          lambda: self.find(lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == name))
        item.queryAction().doAction(0)

    def table(self):
        return self.board.queryTable()

    def cell(self, row, column):
        return self.table().getAccessibleAt(row, column)

    def child_with_role(self, role, index=0):
        found = [child for child in self.board if child is not None and child.getRole() == role]
        return found[index] if index < len(found) else None

    def covered_cell(self):
        """The first cell, row by row, that still reads as covered."""
        table = self.table()
        for row in range(table.nRows):
            for column in range(table.nColumns):
                if name_of(table.getAccessibleAt(row, column)).startswith("covered, "):
                    return row, column
        raise StepFailed("no covered cell is left")

    def click(self, row, column, button):
        x, y, width, height = self.cell(row, column).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if width <= 0 or height <= 0:
            raise StepFailed(f"cell ({row}, {column}) has no place on the screen")
        xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", str(button))


def find_in(accessible, wanted):
    for child in accessible:
        if child is None:
            continue
        if wanted(child):
            return child
        if child.getRole() != pyatspi.ROLE_TABLE:
            found = find_in(child, wanted)
            if found:
                return found
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def press(key):
    """A key as the player presses it, to the window that has the keyboard."""
    xdotool("key", key)


# The steps. Each takes the game and checks what is read; "row 5, column 5"
# is the player's count of the table's cell (4, 4).

def beginner_board(game):
    """Classic: Beginner, a 9 x 9 table."""
    game.choose_menu_item("Classic: Beginner")
    wait_until("a 9 x 9 table", lambda: game.table().nRows == 9 and game.table().nColumns == 9)


def a_covered_cell_reads_its_place(game):
    expect_name(game.cell(4, 4), "covered, row 5, column 5")


def the_figures_and_status_are_labelled(game):
    expect_name(game.child_with_role(pyatspi.ROLE_LABEL, 0), "Mines left: 10")
    expect_name(game.child_with_role(pyatspi.ROLE_LABEL, 1), "Time: 0 seconds")
    expect_name(game.child_with_role(pyatspi.ROLE_STATUS_BAR), "Playing")


def a_click_opens_the_cell_and_its_new_name_is_heard(game):
    cell = game.cell(4, 4)
    name_of(cell)  # read once, as a screen reader passing over it would
    game.ear.forget()
    game.click(4, 4, 1)
    wait_until("the opened cell's name change", lambda: game.ear.heard_about("object:property-change", cell))
    opened = name_of(cell)
    if opened.startswith("covered") or not opened.endswith(", row 5, column 5"):
        raise StepFailed(f"the opened cell reads {opened!r}")
    wait_until("the focus on the opened cell", lambda: game.ear.heard_about("object:state-changed:focused", cell))
    if not cell.getState().contains(pyatspi.STATE_FOCUSED):
        raise StepFailed("the opened cell does not say it has the focus")
    print(f"opened cell reads {opened!r}")


def a_flag_is_heard_with_the_mines_left(game):
    row, column = game.covered_cell()
    cell = game.cell(row, column)
    mines_left = game.child_with_role(pyatspi.ROLE_LABEL, 0)
    name_of(mines_left)
    game.ear.forget()
    game.click(row, column, 3)
    wait_until("the flagged cell's name change", lambda: game.ear.heard_about("object:property-change", cell))
    expect_name(cell, f"flagged, row {row + 1}, column {column + 1}")
    wait_until("the mines left change", lambda: game.ear.heard_about("object:property-change", mines_left))
    expect_name(mines_left, "Mines left: 9")


def a_new_game_covers_the_cell_again(game):
    cell = game.cell(4, 4)
    game.ear.forget()
    press("F2")
    wait_until("the cell's name change on the new board",
               lambda: game.ear.heard_about("object:property-change", cell))
    expect_name(cell, "covered, row 5, column 5")


def keyboard_play_puts_the_focus_on_the_cursor(game):
    """F6: the cursor starts in the middle of the fresh board, and a screen reader is there."""
    cell = game.cell(4, 4)
    press("F6")
    wait_until("the focus on the cursor's cell", lambda: cell.getState().contains(pyatspi.STATE_FOCUSED))
    expect_name(cell, "covered, row 5, column 5")


def an_arrow_moves_the_focus_and_space_opens_the_cell(game):
    cell = game.cell(4, 5)
    name_of(cell)
    game.ear.forget()
    press("Right")
    wait_until("the focus on the cell right of it", lambda: game.ear.heard_about("object:state-changed:focused", cell))
    expect_name(cell, "covered, row 5, column 6")
    game.ear.forget()
    press("space")
    wait_until("the cell's name change", lambda: game.ear.heard_about("object:property-change", cell))
    opened = name_of(cell)
    if opened.startswith("covered") or not opened.endswith(", row 5, column 6"):
        raise StepFailed(f"the cell opened from the keyboard reads {opened!r}")
    print(f"cell opened from the keyboard reads {opened!r}")


def expect_name(accessible, expected):
    if accessible is None:
        raise StepFailed(f"nothing to read as {expected!r}")
    said = name_of(accessible)
    if said != expected:
        raise StepFailed(f"read {said!r}, expected {expected!r}")


STEPS = [
    beginner_board,
    a_covered_cell_reads_its_place,
    the_figures_and_status_are_labelled,
    a_click_opens_the_cell_and_its_new_name_is_heard,
    a_flag_is_heard_with_the_mines_left,
    a_new_game_covers_the_cell_again,
    keyboard_play_puts_the_focus_on_the_cursor,
    an_arrow_moves_the_focus_and_space_opens_the_cell,
]


def main():
    game = Game(int(sys.argv[1]), sys.argv[2])
    for step in STEPS:
        try:
            step(game)
        except StepFailed as failure:
            print(f"FAIL: {step.__name__}: {failure}")
            return 1
    print(f"PASS: {len(STEPS)} steps read as a screen reader hears them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
