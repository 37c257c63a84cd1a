#!/usr/bin/env python3
"""Showing a recipe in the main program under Wine: the time from the double
click on a row of a recipe list until the recipe view is painted, over
several runs, beside two references taken in the same run on the same
program folder and display: the start-up to the main window (as the start-up
benchmark measures it) and the click on the start form's Recipes until the
category form is painted (as the category benchmark measures it). Prints each
run, the medians and the ratios. Not run by CI.

    bench/showing/view_bench.py [--build BUILD] [--runs N]

The program is started once more after the start-up runs; Recipes, Main
Ingredient and Poultry open the recipe list; each run double-clicks the
list's last row (Lemon Herb Roast Chicken, with its photo), waits until a
point inside the view's text window turns the text window's colour (the
same point is the form's grey in the list), clicks Back and waits for the
list again. Clicks go through the X server's test extension; the point is
read back from the screen every few milliseconds, which bounds the
resolution.
"""

import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "startup"))
sys.path.insert(0, HERE)
import category_bench  # noqa: E402
import startup_bench  # noqa: E402

# Points in the main window, frame included (the program's own layout at
# 640 x 480): the second row of a category level, the last of Poultry's four
# recipes, the view's Back, and a point left of the list that lies inside
# the view's text window.
LEVEL_ROW = (100, 158)
RECIPE_ROW = (300, 207)
VIEW_BACK = (40, 365)
TEXT_PROBE = (16, 100)
TEXT_COLOUR = (255, 255, 213)


def double_click(screen, point):
    """The time of the second click, which makes the double click."""
    screen.click(point)
    time.sleep(0.05)
    clicked = time.monotonic()
    screen.click(point)
    return clicked


def median_line(what, times):
    return "%s (%d runs): median %.3f s, min %.3f s, max %.3f s" % (
        what, len(times), statistics.median(times), min(times), max(times))


def timed_runs(runs, forward, back):
    """forward() acts and returns when it acted and when the change was seen;
    back() undoes it. The first run is a warm-up."""
    times = []
    for i in range(runs + 1):
        start, seen = forward()
        if i:
            times.append(seen - start)
            print("  run %d: %.3f s" % (i, seen - start))
        time.sleep(0.3)
        back()
        time.sleep(0.5)
    return times


def main():
    args = category_bench.arguments(__doc__)
    with startup_bench.program_folder(os.path.abspath(args.build)) as (env, folder):
        print("start-up:")
        startup_bench.one_run(env, folder, "vxcmgr.exe")  # warm-up
        startup = []
        for i in range(args.runs):
            startup.append(startup_bench.one_run(env, folder, "vxcmgr.exe"))
            print("  run %d: %.3f s" % (i + 1, startup[-1]))

        category_bench.start_program(env, folder)
        screen = category_bench.Screen()
        ox, oy = category_bench.client_origin()
        at = lambda p: (ox + p[0], oy + p[1])  # noqa: E731
        wait = lambda p, colour, present: category_bench.wait_for(screen, at(p), colour, present)  # noqa: E731
        try:
            print("Recipes to the painted category level:")
            category = timed_runs(
                args.runs,
                lambda: (time.monotonic(), screen.click(at(category_bench.RECIPES)),
                         wait(category_bench.PROBE, category_bench.LIST_COLOUR, True))[::2],
                lambda: (screen.click(at(category_bench.BACK)),
                         wait(category_bench.PROBE, category_bench.LIST_COLOUR, False)))

            # Recipes, Main Ingredient, Poultry: the recipe list.
            screen.click(at(category_bench.RECIPES))
            wait(category_bench.PROBE, category_bench.LIST_COLOUR, True)
            time.sleep(0.5)
            for _ in range(2):
                double_click(screen, at(LEVEL_ROW))
                time.sleep(1.0)
            wait(RECIPE_ROW, TEXT_COLOUR, True)
            wait(TEXT_PROBE, TEXT_COLOUR, False)
            time.sleep(1.0)

            print("double click on a recipe to the painted recipe view:")
            view = timed_runs(
                args.runs,
                lambda: (double_click(screen, at(RECIPE_ROW)), wait(TEXT_PROBE, TEXT_COLOUR, True)),
                lambda: (screen.click(at(VIEW_BACK)), wait(TEXT_PROBE, TEXT_COLOUR, False)))
        finally:
            startup_bench.wine(env, "taskkill", "/F", "/IM", "vxcmgr.exe").wait()

        print(median_line("start-up to the main window", startup))
        print(median_line("Recipes to the painted category level", category))
        print(median_line("double click to the painted recipe view", view))
        v = statistics.median(view)
        print("recipe view / category level: %.2f" % (v / statistics.median(category)))
        print("recipe view / start-up: %.2f" % (v / statistics.median(startup)))


if __name__ == "__main__":
    main()
