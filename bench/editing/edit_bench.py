#!/usr/bin/env python3
"""Editing a recipe in the main program under Wine: the time from a click on
the recipe view's Edit until the edit form of a 40-line recipe is painted,
and from a click on the edit form's Save until the form takes input again,
over several runs, beside the recipe view's own open time taken in the same
run on the same program folder and display (the double click on a recipe of
the contents page until the view is painted). Prints each run, the medians
and the ratios. Not run by CI.

    bench/editing/edit_bench.py [--build BUILD] [--runs N]

The scratch copy's Beef and Bean Chili gets 28 more lines (40 in all). The
contents page's Main Dishes lists it first; each view run double-clicks it,
waits until a point of the view's text window turns the text window's colour
and clicks Back. Each edit run clicks Edit in the view, waits until a point
inside the Subtitle field turns white and clicks Back (no change, no
question). Each save run types a letter into the empty Introduction field (the
change to save), clicks Save, then clicks into the field and takes the letter
out again; that is drawn once the save has finished and the form handles
input again, so the run ends when the field shows no letter. The cookbook
must hold the letter afterwards. Clicks and
keys go through the X server's test extension; the screen is read every few
milliseconds, which bounds the resolution.
"""

import ctypes
import os
import sqlite3
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "startup"))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "showing"))
import category_bench  # noqa: E402
import startup_bench  # noqa: E402
import view_bench  # noqa: E402

# Points in the main window, frame included (the program's own layout at 640 x 480).
CONTENTS = (92, 62)        # the tool bar's Contents
MAIN_DISHES = (70, 152)    # the contents page's third chapter
FIRST_RECIPE = (350, 120)  # the first recipe of the chapter
EDIT = (304, 364)          # the recipe view's Edit
BACK = (40, 364)           # Back, in the view and in the edit form
SAVE = (106, 364)          # the edit form's Save
SUBTITLE = (260, 170)      # inside the edit form's Subtitle field
INTRO = (150, 230)         # inside the Introduction field
# Where the first letter of the Introduction shows: dark pixels appear there.
# The caret, which blinks, stands left of it once the letter is gone.
INTRO_TEXT = (20, 200, 30, 214)
WHITE = (255, 255, 255)
LINES = 40


def forty_lines(folder):
    """The chili's twelve lines repeated up to forty."""
    db = sqlite3.connect(os.path.join(folder, "FAVORITE", "FAVORITE.PRV"))
    columns = "RECIPE, TYPE, ITEM, MAX_QTY, MIN_QTY, UNIT, PREPARATN, OPTIONAL, SWITCH, BRAND"
    while True:
        have = db.execute("SELECT COUNT(*) FROM QUANTITY WHERE RECIPE='000016'").fetchone()[0]
        if have >= LINES:
            break
        db.execute("INSERT INTO QUANTITY (%s) SELECT %s FROM QUANTITY WHERE RECIPE='000016' "
                   "ORDER BY QUANTITY LIMIT %d" % (columns, columns, min(12, LINES - have)))
    db.commit()
    db.close()


class Keys:
    """Key presses through the test extension."""

    def __init__(self, screen):
        self.screen = screen
        self.screen.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.screen.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

    def press(self, keysym):
        code = self.screen.x.XKeysymToKeycode(self.screen.dpy, keysym)
        dpy = ctypes.c_void_p(self.screen.dpy)
        self.screen.xtst.XTestFakeKeyEvent(dpy, code, 1, 0)
        self.screen.xtst.XTestFakeKeyEvent(dpy, code, 0, 0)
        self.screen.x.XFlush(dpy)


def dark_in(screen, area):
    """Whether a pixel of the area is near black (text, not the green caption)."""
    left, top, right, bottom = area
    for y in range(top, bottom, 2):
        for x in range(left, right, 2):
            p = screen.pixel((x, y))
            if p and max(p) < 80:
                return True
    return False


def wait_until(test):
    start = time.monotonic()
    while time.monotonic() - start < category_bench.TIMEOUT:
        if test():
            return time.monotonic()
        time.sleep(0.002)
    raise RuntimeError("the form did not change")


def main():
    args = category_bench.arguments(__doc__)
    with startup_bench.program_folder(os.path.abspath(args.build)) as (env, folder):
        forty_lines(folder)
        category_bench.start_program(env, folder)
        screen = category_bench.Screen()
        keys = Keys(screen)
        ox, oy = category_bench.client_origin()
        at = lambda p: (ox + p[0], oy + p[1])  # noqa: E731
        probe = lambda p, colour, present: category_bench.wait_for(screen, at(p), colour, present)  # noqa: E731
        text = view_bench.TEXT_COLOUR
        try:
            screen.click(at(CONTENTS))
            time.sleep(1.5)
            screen.click(at(MAIN_DISHES))
            time.sleep(1.5)

            print("double click on a recipe of the contents page to the painted recipe view:")
            view = view_bench.timed_runs(
                args.runs,
                lambda: (view_bench.double_click(screen, at(FIRST_RECIPE)), probe(view_bench.TEXT_PROBE, text, True)),
                lambda: (screen.click(at(BACK)), probe(view_bench.TEXT_PROBE, text, False)))

            view_bench.double_click(screen, at(FIRST_RECIPE))
            probe(view_bench.TEXT_PROBE, text, True)
            time.sleep(1.0)
            print("Edit in the recipe view to the painted edit form of a %d-line recipe:" % LINES)
            edit = view_bench.timed_runs(
                args.runs,
                lambda: (time.monotonic(), screen.click(at(EDIT)), probe(SUBTITLE, WHITE, True))[::2],
                lambda: (screen.click(at(BACK)), probe(view_bench.TEXT_PROBE, text, True)))

            screen.click(at(EDIT))
            probe(SUBTITLE, WHITE, True)
            time.sleep(1.0)
            area = [c + o for c, o in zip(INTRO_TEXT, (ox, oy, ox, oy))]
            print("Save of the changed %d-line recipe to the form taking input again:" % LINES)
            saves = []
            for i in range(args.runs + 1):
                # The change to save: a letter at the start of the Introduction.
                screen.click(at(INTRO))
                time.sleep(0.2)
                keys.press(0x0057)  # W
                wait_until(lambda: dark_in(screen, area))
                time.sleep(0.3)
                start = time.monotonic()
                screen.click(at(SAVE))
                # Taken out again once the form handles input after the save.
                screen.click(at(INTRO))
                keys.press(0xFF57)  # End
                keys.press(0xFF08)  # BackSpace
                seen = wait_until(lambda: not dark_in(screen, area))
                if i:
                    saves.append(seen - start)
                    print("  run %d: %.3f s" % (i, seen - start))
                time.sleep(0.5)
            stored = sqlite3.connect(os.path.join(folder, "FAVORITE", "FAVORITE.PRV")).execute(
                "SELECT INTRO FROM RECIPE WHERE RECIPE='000016'").fetchone()[0]
            if (stored or "").upper() != "W":
                raise RuntimeError("the saves did not store the change (INTRO %r)" % stored)
        finally:
            startup_bench.wine(env, "taskkill", "/F", "/IM", "vxcmgr.exe").wait()

        print(view_bench.median_line("double click to the painted recipe view", view))
        print(view_bench.median_line("Edit to the painted edit form", edit))
        print(view_bench.median_line("Save to the form taking input", saves))
        v = statistics.median(view)
        print("edit form / recipe view: %.2f" % (statistics.median(edit) / v))
        print("save / recipe view: %.2f" % (statistics.median(saves) / v))


if __name__ == "__main__":
    main()
