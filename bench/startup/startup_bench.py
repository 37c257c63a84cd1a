#!/usr/bin/env python3
"""Start-up of the main program under Wine: the time from starting vxcmgr.exe
(or splash.exe with --splash) until its main window shows the open cookbook in
its title ("Vexlor Culinex - FAVORITE"), over several runs; prints each run and
the median. Not run by CI.

    bench/startup/startup_bench.py [--build BUILD] [--runs N] [--splash]

BUILD is the Windows build folder (default build/win); its program folder
BUILD/app is copied to a fresh folder for the runs, so the build's own stays
as it was. Each run is closed again with a plain close message. The first run
(which also starts the Wine server) is a warm-up and is not counted. With no
DISPLAY a private Xvfb is started. The settings file of the Wine prefix is
kept and put back afterwards.
"""

import argparse
import contextlib
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TITLE = re.compile(r'^\s*(0x[0-9a-f]+) "Vexlor Culinex - FAVORITE"', re.M)
POLL = 0.01  # seconds between looks at the window list
DRIVERS = ("Provendra Access Driver (*.prv)", "Provendra Driver (*.mdb)", "Provendra FoxPro Driver (*.dbf)")


def main_window():
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    m = TITLE.search(out)
    return m.group(1) if m else None


def wine(env, *args, **kw):
    return subprocess.Popen([os.path.join(TOP, "tools", "wine-run.sh"), *args], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)


def one_run(env, folder, exe):
    start = time.monotonic()
    wine(env, os.path.join(folder, exe), cwd=folder)
    window = None
    while window is None:
        if time.monotonic() - start > 120:
            raise RuntimeError("the main window did not appear")
        time.sleep(POLL)
        window = main_window()
    elapsed = time.monotonic() - start
    wine(env, "taskkill", "/IM", "vxcmgr.exe").wait()
    deadline = time.monotonic() + 30
    while main_window() and time.monotonic() < deadline:
        time.sleep(0.05)
    if main_window():
        wine(env, "taskkill", "/F", "/IM", "vxcmgr.exe").wait()
    return elapsed


@contextlib.contextmanager
def program_folder(build):
    """A copy of the build's program folder with the driver manager's files and
    a display, as (env, folder); the prefix's settings file is put back and the
    copy removed afterwards."""
    app = os.path.join(build, "app")
    if not os.path.exists(os.path.join(app, "vxcmgr.exe")):
        sys.exit("no %s/vxcmgr.exe: build the Windows build first" % app)
    env = dict(os.environ)
    env.setdefault("BUILD_DIR", os.path.dirname(os.path.abspath(build)))
    prefix = env.get("WINEPREFIX", os.path.join(env["BUILD_DIR"], "wineprefix"))
    settings = os.path.join(prefix, "drive_c", "windows", "VXCULINX.INI")
    kept = open(settings, "rb").read() if os.path.exists(settings) else None

    xvfb = None
    work = tempfile.mkdtemp(prefix="bench-", dir=build)
    try:
        if not env.get("DISPLAY"):
            n = next(i for i in range(90, 130) if not os.path.exists("/tmp/.X11-unix/X%d" % i))
            xvfb = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            env["DISPLAY"] = ":%d" % n
            time.sleep(1)
        os.environ["DISPLAY"] = env["DISPLAY"]
        # The driver manager's files, as the run command writes them.
        odbc = os.path.join(work, "odbc")
        os.makedirs(odbc)
        driver = env.get("VXC_SQLITE_ODBC_DRIVER", "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so")
        with open(os.path.join(odbc, "odbcinst.ini"), "w") as f:
            for name in DRIVERS:
                f.write("[%s]\nDescription=SQLite 3 through ODBC\nDriver=%s\n\n" % (name, driver))
        open(os.path.join(odbc, "odbc.ini"), "w").close()
        env["ODBCSYSINI"] = odbc
        env["ODBCINI"] = os.path.join(odbc, "odbc.ini")

        folder = os.path.join(work, "app")
        shutil.copytree(app, folder)
        yield env, folder
    finally:
        if xvfb:
            xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)
        if kept is None:
            if os.path.exists(settings):
                os.remove(settings)
        else:
            with open(settings, "wb") as f:
                f.write(kept)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(os.environ.get("BUILD_DIR", os.path.join(TOP, "build")), "win"))
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--splash", action="store_true", help="start through splash.exe")
    args = ap.parse_args()

    with program_folder(os.path.abspath(args.build)) as (env, folder):
        exe = "splash.exe" if args.splash else "vxcmgr.exe"
        one_run(env, folder, exe)  # warm-up
        times = []
        for i in range(args.runs):
            t = one_run(env, folder, exe)
            times.append(t)
            print("run %d: %.3f s" % (i + 1, t))
        print("start-up to the main window (%s, %d runs): median %.3f s, min %.3f s, max %.3f s"
              % (exe, len(times), statistics.median(times), min(times), max(times)))


if __name__ == "__main__":
    main()
