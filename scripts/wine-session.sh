# Private Wine session for running the win32 programs and tests: a throwaway 32-bit prefix, a
# persistent wineserver and a private Xvfb display. Sourced by scripts/test (and by future scripts
# that run the programs); nothing here touches the user's own ~/.wine or display.
#
# Usage (bash):
#   source scripts/wine-session.sh
#   trap wine_session_stop EXIT    # stop is safe to call at any point, also more than once
#   wine_session_start             # exports WINEPREFIX, WINEARCH, WINEDEBUG, WINEDLLOVERRIDES, DISPLAY
#   ... wine prog.exe / ctest ...
#
# GUI tests share one display, hence one cursor and one foreground window: give each of them
# set_tests_properties(<test> PROPERTIES RESOURCE_LOCK wine_display) so CTest runs them one at a
# time, and send their wine output to a file, not to CTest's pipe.

WINE_SESSION_ROOT=${WINE_SESSION_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
WINE_SESSION_DIR=""
WINE_SESSION_XVFB_PID=""
WINE_SESSION_SERVER_DIR=""
WINE_SESSION_KEEPER_FD=""

_wine_session_log() { echo "wine-session: $*" >&2; }

# True when this machine executes 32-bit x86 code. Some sandboxed kernels do not, and there
# 32-bit Wine cannot start at all: the Windows tests then run on the x86_64 build in a 64-bit prefix.
machine_runs_32bit_code() {
  [ -x /lib/ld-linux.so.2 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

wine_session_start() {
  WINE_SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wine-session.XXXXXX")
  export WINEPREFIX="$WINE_SESSION_DIR/prefix"
  # WINE_SESSION_ARCH chooses; by default win32 where 32-bit code runs, else win64.
  if [ -n "${WINE_SESSION_ARCH:-}" ]; then
    export WINEARCH=$WINE_SESSION_ARCH
  elif machine_runs_32bit_code; then
    export WINEARCH=win32
  else
    export WINEARCH=win64
  fi
  export WINEDEBUG=-all
  # Debian's wine, wineboot and winepath start the 32-bit loader whenever it is installed, even
  # where it cannot run: in a 64-bit session they go through the 64-bit loader, for every caller
  # (CTest's emulator "wine" included) through commands put first on PATH.
  if [ "$WINEARCH" = win64 ] && [ -x /usr/lib/wine/wine64 ]; then
    _wine_session_64bit_commands "$WINE_SESSION_DIR/bin" || return 1
    export PATH="$WINE_SESSION_DIR/bin:$PATH"
    export WINELOADER=/usr/lib/wine/wine64
  fi
  # No Mono or Gecko install prompts: nothing here needs .NET or the HTML engine. No
  # winemenubuilder either: it mirrors Start-menu links into the Linux desktop and keeps the
  # current folder of whoever started it busy (an installer's work folder, say).
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  mkdir -p "$WINEPREFIX" || return 1

  _wine_session_start_xvfb || return 1

  # The socket directory wineserver makes for this prefix is named after the prefix's device and
  # inode; remembered so that it goes away with the prefix.
  WINE_SESSION_SERVER_DIR="server-$(stat -c '%D' "$WINEPREFIX" | sed 's/^0*//')-$(printf '%x' "$(stat -c '%i' "$WINEPREFIX")")"

  # A persistent server, started before anything else: every later wine start then takes
  # milliseconds instead of seconds. Its stdio and that of the services wineboot starts must not
  # be the caller's: a service holding CTest's output pipe makes CTest wait for it forever.
  wineserver -p </dev/null >>"$WINE_SESSION_DIR/wine.log" 2>&1 || return 1
  if ! wineboot -i </dev/null >>"$WINE_SESSION_DIR/wine.log" 2>&1; then
    _wine_session_log "wineboot failed; log:"; cat "$WINE_SESSION_DIR/wine.log" >&2; return 1
  fi

  # Debian's Wine does not find its own TrueType fonts where they are installed. Only the .ttf:
  # with the raster sserife.fon present, "MS Sans Serif" would stay a bitmap font.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return 1

  _wine_session_keep_desktop || return 1

  local reg
  reg=$(winepath -w "$WINE_SESSION_ROOT/scripts/wine/settings.reg" 2>>"$WINE_SESSION_DIR/wine.log")
  wine regedit /S "$reg" </dev/null >>"$WINE_SESSION_DIR/wine.log" 2>&1
  # regedit reports no failure through its exit code: read one value back.
  if ! wine reg query 'HKCU\Software\Wine\X11 Driver' /v Managed </dev/null 2>/dev/null | grep -q 'Managed.*N'; then
    _wine_session_log "registry settings were not imported"; return 1
  fi
}

# Wine closes the desktop about a second after the last program that uses it has ended, and the
# next program with a window starts explorer.exe anew: a second or more per program, and ten more
# at start and at exit whenever the RPC service fails to start, which happens in sessions started
# on a busy machine. That explorer also inherits the output pipe of whoever started it, so CTest
# waits for its exit as well. A console program that waits for input until the session ends keeps
# the desktop, and the one explorer.exe wineboot started, for the whole session.
_wine_session_keep_desktop() {
  local fifo="$WINE_SESSION_DIR/keeper"
  mkfifo "$fifo" || return 1
  (cd / && exec wine cmd.exe /q /k) <"$fifo" >>"$WINE_SESSION_DIR/wine.log" 2>&1 &
  exec {WINE_SESSION_KEEPER_FD}>"$fifo"
}

_wine_session_64bit_commands() {
  local bin=$1 name
  mkdir -p "$bin" || return 1
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 "$@"\n' >"$bin/wine"
  for name in wineboot winepath; do
    printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %s.exe "$@"\n' "$name" >"$bin/$name"
  done
  chmod +x "$bin/wine" "$bin/wineboot" "$bin/winepath"
}

_wine_session_start_xvfb() {
  local fdfile="$WINE_SESSION_DIR/display" i
  # -displayfd: Xvfb picks a free display number itself and writes it once it accepts clients.
  # -s 0: no screen saver. Once Xvfb's blanks the screen (after ten idle minutes), every window
  # program under Wine stalls for seconds at start and at exit.
  Xvfb -displayfd 3 -s 0 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" </dev/null \
    >>"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB_PID=$!
  for ((i = 0; i < 100; i++)); do
    if [ -s "$fdfile" ] && grep -q '^[0-9]\+$' "$fdfile"; then
      export DISPLAY=":$(cat "$fdfile")"
      return 0
    fi
    kill -0 "$WINE_SESSION_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  _wine_session_log "Xvfb did not start; log:"; cat "$WINE_SESSION_DIR/xvfb.log" >&2
  return 1
}

wine_session_stop() {
  if [ -n "$WINE_SESSION_KEEPER_FD" ]; then
    exec {WINE_SESSION_KEEPER_FD}>&-
    WINE_SESSION_KEEPER_FD=""
  fi
  if [ -n "${WINEPREFIX:-}" ] && [ -n "$WINE_SESSION_DIR" ] && [ -d "$WINEPREFIX" ]; then
    # -w alone never returns against a persistent server: kill it first, then wait for it.
    wineserver -k </dev/null >/dev/null 2>&1 || true
    timeout 30 wineserver -w </dev/null >/dev/null 2>&1 || true
  fi
  if [ -n "$WINE_SESSION_XVFB_PID" ]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    WINE_SESSION_XVFB_PID=""
  fi
  if [ -n "$WINE_SESSION_DIR" ]; then
    rm -rf "$WINE_SESSION_DIR"
    WINE_SESSION_DIR=""
  fi
  if [ -n "$WINE_SESSION_SERVER_DIR" ]; then
    # Upstream Wine keeps it under /tmp/.wine-UID, Debian's under a random /tmp/wine-XXXXXX.
    local d
    for d in /tmp/.wine-"$(id -u)"/"$WINE_SESSION_SERVER_DIR" /tmp/wine-*/"$WINE_SESSION_SERVER_DIR"; do
      [ -d "$d" ] || continue
      rm -rf "$d"
      rmdir "$(dirname "$d")" 2>/dev/null || true
    done
    WINE_SESSION_SERVER_DIR=""
  fi
}
