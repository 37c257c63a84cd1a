#!/usr/bin/env bash
# Creates the Wine prefix used by the Windows build's tests and by the run command:
# Windows-1252 as the ANSI code page, the old face names mapped to installed fonts.
set -euo pipefail
build=$1
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stamp=$WINEPREFIX/.vxc-ready-2
# The caption buttons' glyphs come from Marlett (Debian's fonts-wine). This Wine
# build reads no fonts of its own data folder, only the prefix's Fonts folder and
# the system's: the one font goes there, so that the other faces stay as mapped.
marlett=/usr/share/wine/fonts/marlett.ttf
install_marlett() {
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  [ -f "$marlett" ] || { echo "wineprefix.sh: $marlett missing (package fonts-wine)" >&2; return 0; }
  mkdir -p "$fonts"
  cmp -s "$marlett" "$fonts/marlett.ttf" || cp "$marlett" "$fonts/marlett.ttf"
}
if [ -f "$stamp" ]; then
  install_marlett
  exit 0
fi
mkdir -p "$WINEPREFIX"
# A prefix needs a display only for its first-run dialogs, which the overrides suppress.
# Windows are unmanaged: with no window manager on Xvfb, Wine otherwise waits
# seconds for every activated window to go.
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w || true
reg=$(mktemp --suffix=.reg)
cat > "$reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Nls\CodePage]
"ACP"="1252"
"OEMCP"="437"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
"MS Serif"="Liberation Serif"
"Arial"="Liberation Sans"
"MS Sans Serif"="Liberation Sans"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Debug]
"RelayExclude"="ntdll.RtlEnterCriticalSection;ntdll.RtlLeaveCriticalSection"
REG
/usr/lib/wine/wine64 regedit /S "$(winepath -w "$reg" 2>/dev/null || echo "$reg")" >/dev/null 2>&1 || /usr/lib/wine/wine64 regedit "$reg" >/dev/null 2>&1
/usr/lib/wine/wineserver -w || true
rm -f "$reg"
install_marlett
touch "$stamp"
