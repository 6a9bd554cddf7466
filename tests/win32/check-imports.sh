#!/usr/bin/env bash
# Fails when a Windows program of the build imports a DLL that a bare Windows install does not
# have (libstdc++, libgcc_s, libwinpthread...): such a program would not start on the user's machine.
#
#   check-imports.sh scan OBJDUMP BUILD_DIR      every .exe found under BUILD_DIR, at test time
#   check-imports.sh self-test OBJDUMP CXX       proves the check rejects what it must
set -euo pipefail

# System DLLs the programs may import (compared case-insensitively).
allowed=(kernel32 user32 gdi32 advapi32 winmm msvcrt comctl32 comdlg32 shell32 ole32 oleaut32
         version shlwapi ws2_32)

# Reads `objdump -p` output on stdin; prints each imported DLL and whether it is allowed.
# Returns 1 if any import is not allowed or if no import is listed at all (an unreadable file).
check_imports() {
  local name base a ok bad=0 count=0
  while read -r name; do
    count=$((count + 1))
    base=${name,,}
    base=${base%.dll}
    ok=0
    for a in "${allowed[@]}"; do
      [ "$base" = "$a" ] && ok=1 && break
    done
    if [ $ok -eq 1 ]; then
      echo "    $name"
    else
      echo "    $name    <- not a system DLL"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' | tr -d '\r')
  if [ $count -eq 0 ]; then
    echo "    (no import table found)"
    return 1
  fi
  return $bad
}

scan() {
  local objdump=$1 root=$2 exe n=0 failed=()
  while IFS= read -r -d '' exe; do
    # CMake's compiler identification probe is built without the project's link flags and is
    # never shipped; said out loud so that nothing else is ever skipped unnoticed.
    case "${exe#"$root"/}" in
      CMakeFiles/*/CompilerId*/*)
        echo "${exe#"$root"/}: skipped, CMake's compiler probe, not a program of the project"
        continue ;;
    esac
    n=$((n + 1))
    echo "${exe#"$root"/}:"
    if ! "$objdump" -p "$exe" >"$tmp/dump" 2>&1; then
      echo "    objdump failed: $(head -n 3 "$tmp/dump")"
      failed+=("$exe")
      continue
    fi
    check_imports <"$tmp/dump" || failed+=("$exe")
  done < <(find "$root" -type f -iname '*.exe' -print0 | sort -z)
  if [ $n -eq 0 ]; then
    echo "FAIL: no .exe found under $root: nothing was checked"
    return 1
  fi
  if [ ${#failed[@]} -gt 0 ]; then
    echo "FAIL: ${#failed[@]} of $n programs import non-system DLLs:"
    printf '  %s\n' "${failed[@]}"
    return 1
  fi
  echo "OK: $n programs import system DLLs only"
}

# expect_result WANT LABEL: runs check_imports on stdin and compares its verdict with WANT.
expect_result() {
  local want=$1 label=$2 got=pass
  check_imports >"$tmp/out" || got=fail
  if [ "$got" != "$want" ]; then
    echo "FAIL: $label: expected $want, got $got"
    cat "$tmp/out"
    return 1
  fi
  echo "ok: $label ($got)"
}

self_test() {
  local objdump=$1 cxx=$2
  expect_result pass "system DLLs in mixed case" <<'EOF'
	DLL Name: KERNEL32.dll
	DLL Name: msvcrt.dll
	DLL Name: WS2_32.DLL
EOF
  expect_result fail "libstdc++ among system DLLs" <<'EOF'
	DLL Name: KERNEL32.dll
	DLL Name: libstdc++-6.dll
	DLL Name: msvcrt.dll
EOF
  expect_result fail "a DLL whose name only starts like a system one" <<'EOF'
	DLL Name: kernel32x.dll
EOF
  expect_result fail "no import table" </dev/null

  # A real program linked against the shared runtime, as the build would make it without -static.
  cat >"$tmp/shared.cpp" <<'EOF'
#include <iostream>
#include <string>
int main(int argc, char **) { std::string s(static_cast<size_t>(argc), 'x'); std::cout << s << '\n'; }
EOF
  "$cxx" -O0 -o "$tmp/shared.exe" "$tmp/shared.cpp"
  "$objdump" -p "$tmp/shared.exe" >"$tmp/dump"
  expect_result fail "a program built without -static" <"$tmp/dump"
  grep -qi 'DLL Name:.*libstdc++' "$tmp/dump" || { echo "FAIL: expected a libstdc++ import"; return 1; }
  # And the same scan the real test runs, on a tree holding only that program.
  mkdir "$tmp/tree" && cp "$tmp/shared.exe" "$tmp/tree/"
  if scan "$objdump" "$tmp/tree" >"$tmp/out"; then
    echo "FAIL: the scan accepted a program built without -static"; cat "$tmp/out"; return 1
  fi
  echo "ok: the scan rejects a program built without -static"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case "${1:-}" in
  scan) [ $# -eq 3 ] || { echo "usage: $0 scan OBJDUMP BUILD_DIR" >&2; exit 2; }; scan "$2" "$3" ;;
  self-test) [ $# -eq 3 ] || { echo "usage: $0 self-test OBJDUMP CXX" >&2; exit 2; }; self_test "$2" "$3" ;;
  *) echo "usage: $0 scan|self-test ..." >&2; exit 2 ;;
esac
