#!/usr/bin/env bash
# Builds the Windows build and starts the program under Wine: the splash program,
# then the main window on the default cookbook FAVORITE.
#
# With no display it starts Xvfb itself, waits for the main window, writes its
# picture to <build>/main-window.png and closes the program again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
win=$build/win
"$top/tools/setup.sh"
cmake -S "$top" -B "$win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
# Only what the program needs: the tests are built by tools/test.sh.
cmake --build "$win" -j "$(nproc)" --target vxc_program
app=$win/app
for f in splash.exe vxcmgr.exe MUSCROLL.DLL FAVORITE/FAVORITE.PRV; do
  [ -f "$app/$f" ] || { echo "The build made no $app/$f." >&2; exit 1; }
done

# The driver manager's ini files, under the build folder (never the user's home):
# the program's driver names all lead to the SQLite 3 ODBC driver. Wine hands the
# variables to unixODBC only when they are set before Wine starts.
driver=${VXC_SQLITE_ODBC_DRIVER:-/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so}
odbc=$win/odbc
mkdir -p "$odbc"
{
  for name in "Provendra Access Driver (*.prv)" "Provendra Driver (*.mdb)" "Provendra FoxPro Driver (*.dbf)"; do
    printf '[%s]\nDescription=SQLite 3 through ODBC\nDriver=%s\n\n' "$name" "$driver"
  done
} >"$odbc/odbcinst.ini"
[ -f "$odbc/odbc.ini" ] || : >"$odbc/odbc.ini"
export ODBCSYSINI=$odbc
export ODBCINI=$odbc/odbc.ini

# Printing: a private print server (never the system's) with a cups-pdf queue as
# the default printer; what the program prints becomes a PDF file.
"$top/tools/cups.sh" start "$win/cups"
export CUPS_SERVER=$win/cups/cups.sock
stop_print_server() {
  "$top/tools/cups.sh" stop "$win/cups" || true
}
echo "Printed documents are written as PDF files into $(getent passwd "$(id -un)" | cut -d: -f6)/PDF." >&2

cd "$app"
if [ -n "${DISPLAY:-}" ]; then
  trap stop_print_server EXIT
  "$top/tools/wine-run.sh" "$app/splash.exe"
  # The splash hands over to the main program: the server stays until it ends.
  WINEPREFIX=${WINEPREFIX:-$build/wineprefix} /usr/lib/wine/wineserver -w || true
  exit 0
fi

# No display: a virtual one, a picture of the main window, then the program closes.
for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$n"
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  stop_print_server
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done

"$top/tools/wine-run.sh" "$app/splash.exe" &
window=""
for _ in $(seq 120); do
  window=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Vexlor Culinex[^"]*".*/\1/p' | head -1)
  [ -n "$window" ] && break
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "The main window did not appear." >&2
  exit 1
fi
sleep 2  # the tool bar and the start-up form paint
import -window "$window" "$build/main-window.png"
echo "Wrote $build/main-window.png"
# A plain close message: the program shuts down as when its window is destroyed.
"$top/tools/wine-run.sh" taskkill /IM vxcmgr.exe >/dev/null 2>&1 || true
for _ in $(seq 40); do
  xwininfo -id "$window" >/dev/null 2>&1 || exit 0
  sleep 0.25
done
"$top/tools/wine-run.sh" taskkill /F /IM vxcmgr.exe >/dev/null 2>&1 || true
