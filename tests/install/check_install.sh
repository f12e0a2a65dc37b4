#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed programs
# from an unrelated working directory: they must find the installed data,
# and the desktop entry must name an installed program and icon.
#   check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }

for p in kelvorant kelvorant-sim; do
  [ -x "$prefix/bin/$p" ] || fail "no program $prefix/bin/$p"
done
for f in files/2015_league files/help files/advice fonts/arial.ttf images_ui/iphone/ui_8888_trimmed.plist; do
  [ -s "$prefix/share/kelvorant/$f" ] || fail "no shipped file share/kelvorant/$f"
done
[ ! -e "$prefix/share/kelvorant/icons" ] || fail "the icons are installed inside the game's data too"

entry="$prefix/share/applications/kelvorant.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Type=Application' "$entry" || fail "the desktop entry is no application"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not installed"
icon_name="$(sed -n 's/^Icon=//p' "$entry")"
for s in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${s}x${s}/apps/$icon_name.png"
  [ -s "$icon" ] || fail "no ${s}x${s} icon $icon_name"
  # The PNG header holds the size: width and height as 4-byte big-endian numbers at 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "the ${s}x${s} icon is ${w}x${h}"
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi

# The installed programs, run from elsewhere, read the installed data.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
league_bytes="$(stat -c %s "$prefix/share/kelvorant/files/2015_league")"
"$prefix/bin/kelvorant-sim" league >"$tmp/league.json" || fail "the installed kelvorant-sim league failed"
grep -q "\"file_bytes\": *$league_bytes" "$tmp/league.json" || fail "kelvorant-sim read another league: $(head -c 200 "$tmp/league.json")"
printf 'wait 2.0\nexpect-state 2\nshot %s\nquit\n' "$tmp/home.png" >"$tmp/script.txt"
"$prefix/bin/kelvorant" --headless --data-dir "$tmp/data" --script "$tmp/script.txt" >"$tmp/game.log" 2>&1 ||
  { cat "$tmp/game.log"; fail "the installed game did not reach the home screen"; }
[ -s "$tmp/home.png" ] || fail "the installed game drew no picture"

# Without the installed data they stop and name the folder they looked in.
mv "$prefix/share/kelvorant" "$prefix/share/moved"
set +e
"$prefix/bin/kelvorant-sim" league >/dev/null 2>"$tmp/err.txt"
status=$?
set -e
[ "$status" = 1 ] || fail "kelvorant-sim without its data exited $status, not 1"
grep -q "$prefix/share/kelvorant" "$tmp/err.txt" || fail "the message names another folder: $(cat "$tmp/err.txt")"
echo "install check passed"
