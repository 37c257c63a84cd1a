#!/usr/bin/env python3
"""Opening the recipe category tree in the main program under Wine: the time
from the click on the start form's Recipes until the category form's list is
painted, over several runs; prints each run and the median. Not run by CI.

    bench/showing/category_bench.py [--build BUILD] [--runs N]

The program starts once from a copy of the program folder (as the start-up
benchmark does); each run clicks Recipes, waits for the list's colour at a
point of the form, clicks Back and waits for the start form again. The clicks
go through the X server's test extension; the point is read back from the
screen every few milliseconds, which bounds the resolution.
"""

import argparse
import ctypes
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "startup"))
import startup_bench  # noqa: E402

# Points in the main window, frame included (the program's own layout at
# 640 x 480): the Recipes area of the start form, Back of the category form,
# and a point inside the category list.
RECIPES = (128, 232)
BACK = (115, 364)
PROBE = (200, 300)
LIST_COLOUR = (255, 255, 213)
TIMEOUT = 30


class Screen:
    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("cannot open the display")
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def click(self, point):
        self.xtst.XTestFakeMotionEvent(ctypes.c_void_p(self.dpy), -1, point[0], point[1], 0)
        self.xtst.XTestFakeButtonEvent(ctypes.c_void_p(self.dpy), 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(ctypes.c_void_p(self.dpy), 1, 0, 0)
        self.x.XFlush(ctypes.c_void_p(self.dpy))

    def pixel(self, point):
        ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
        image = self.x.XGetImage(self.dpy, self.root, point[0], point[1], 1, 1, ALL_PLANES, ZPIXMAP)
        if not image:
            return None
        # XImage: four ints, then the data pointer.
        data = ctypes.cast(ctypes.c_void_p.from_address(image + 16).value, ctypes.POINTER(ctypes.c_ubyte))
        b, g, r = data[0], data[1], data[2]
        self.x.XFree(ctypes.c_void_p(ctypes.c_void_p.from_address(image + 16).value))
        self.x.XFree(ctypes.c_void_p(image))
        return (r, g, b)


def client_origin():
    out = subprocess.run(["xwininfo", "-name", "Vexlor Culinex - FAVORITE"], capture_output=True, text=True).stdout
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
    return x, y


def wait_for(screen, point, wanted, present):
    start = time.monotonic()
    while time.monotonic() - start < TIMEOUT:
        if (screen.pixel(point) == wanted) == present:
            return time.monotonic()
        time.sleep(0.002)
    raise RuntimeError("the form did not change")


def arguments(doc):
    """--build and --runs, as every benchmark of the program's forms takes them."""
    ap = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(os.environ.get("BUILD_DIR", os.path.join(startup_bench.TOP, "build")), "win"))
    ap.add_argument("--runs", type=int, default=7)
    return ap.parse_args()


def start_program(env, folder):
    """Starts the program and waits for its main window and the start form's
    first paint."""
    startup_bench.wine(env, os.path.join(folder, "vxcmgr.exe"), cwd=folder)
    start = time.monotonic()
    while not startup_bench.main_window():
        if time.monotonic() - start > 120:
            sys.exit("the main window did not appear")
        time.sleep(0.05)
    time.sleep(2)


def main():
    args = arguments(__doc__)
    with startup_bench.program_folder(os.path.abspath(args.build)) as (env, folder):
        start_program(env, folder)
        screen = Screen()
        ox, oy = client_origin()
        at = lambda p: (ox + p[0], oy + p[1])  # noqa: E731
        times = []
        try:
            for i in range(args.runs + 1):
                clicked = time.monotonic()
                screen.click(at(RECIPES))
                shown = wait_for(screen, at(PROBE), LIST_COLOUR, True)
                if i:  # the first run is a warm-up
                    times.append(shown - clicked)
                    print("run %d: %.3f s" % (i, shown - clicked))
                time.sleep(0.3)
                screen.click(at(BACK))
                wait_for(screen, at(PROBE), LIST_COLOUR, False)
                time.sleep(0.5)
        finally:
            startup_bench.wine(env, "taskkill", "/F", "/IM", "vxcmgr.exe").wait()
        print("Recipes to the painted category level (%d runs): median %.3f s, min %.3f s, max %.3f s"
              % (len(times), statistics.median(times), min(times), max(times)))


if __name__ == "__main__":
    main()
