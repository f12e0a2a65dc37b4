#!/usr/bin/env bash
# What a window costs at rest and how fast it animates, under Xvfb, with
# SDL's software and OpenGL renderers:
#   - the game itself on its home screen: the share of one core it takes
#     over SECONDS (default 10), from /proc, after the splash has gone;
#   - bench_window (when built): frames a second with a running action and
#     the share of a core of a still scene, through the window's own loop.
#   bench/window_rest.sh [BUILD_DIR [SECONDS]]
set -euo pipefail
build="${1:-build}"
seconds="${2:-10}"
game="$build/bin/kelvorant"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

tmp="$(mktemp -d)"
display=""
for n in $(seq 90 120); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null; then display=":$n"; break; fi
  kill "$xvfb" 2>/dev/null || true
done
[ -n "$display" ] || { echo "no free display for Xvfb" >&2; exit 1; }
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz="$(getconf CLK_TCK)"

for renderer in software opengl; do
  rm -rf "$tmp/data"
  SDL_RENDER_DRIVER="$renderer" "$game" --data-dir "$tmp/data" >"$tmp/game.log" 2>&1 &
  pid=$!
  sleep 4  # the splash shows for two seconds, then the home screen
  if ! kill -0 "$pid" 2>/dev/null; then cat "$tmp/game.log"; echo "the game ended early" >&2; exit 1; fi
  before="$(ticks "$pid")"
  xbefore="$(ticks "$xvfb")"
  sleep "$seconds"
  after="$(ticks "$pid")"
  xafter="$(ticks "$xvfb")"
  kill "$pid"
  wait "$pid" || true
  awk -v r="$renderer" -v a="$before" -v b="$after" -v xa="$xbefore" -v xb="$xafter" -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "home screen at rest, %-8s %5.1f %% of a core (Xvfb %5.1f %%) over %d s\n", r, 100 * (b - a) / hz / s, 100 * (xb - xa) / hz / s, s }'
done

if [ -x "$build/bin/bench_window" ]; then
  "$build/bin/bench_window" --benchmark_counters_tabular=true
fi
