#!/usr/bin/env bash
# What a window costs at rest and how fast it animates, under Xvfb at
# 1024x768 (or WINDOW_SIZE, e.g. WINDOW_SIZE=2048x1536), with the renderer
# the game picks itself ("default": no SDL_RENDER_DRIVER) and with SDL's
# software and OpenGL renderers named (or those in RENDERERS, e.g.
# RENDERERS="default opengl"); each row says which renderer drew it, and
# for an OpenGL what draws that (under Xvfb, Mesa's llvmpipe on the
# processor):
#   - the game itself on screens that show no motion but a glow or a pulse:
#     the home screen, the coin toss, both kick calls and the calling screens
#     of both sides at both levels of an exhibition game (reached by a set-up
#     script the game runs before the window takes over, seed 4: clear
#     skies, no rain); the share of one core the game's process takes over
#     SECONDS (default 10), from /proc, and the X server's beside it;
#   - bench_window (when built): frames a second with a running action and
#     the share of a core of a still scene and of one where a dozen glows
#     pulse (1024 and 2048 wide), through the window's own loop.
#   bench/window_rest.sh [BUILD_DIR [SECONDS [SCREEN..]]]
# SCREEN is one of home coin kickoff return offence defence casual-offence
# casual-defence (default: all; offence and defence are the hard-core level's).
set -euo pipefail
build="${1:-build}"
seconds="${2:-10}"
shift 2 2>/dev/null || shift $#
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(home coin kickoff return offence defence casual-offence casual-defence)
size="${WINDOW_SIZE:-1024x768}"
[[ "$size" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "WINDOW_SIZE is WIDTHxHEIGHT, not $size" >&2; exit 1; }
# The X screen holds the whole window, and bench_window's widest.
screen_size="$((BASH_REMATCH[1] > 2048 ? BASH_REMATCH[1] : 2048))x$((BASH_REMATCH[2] > 1536 ? BASH_REMATCH[2] : 1536))"
game="$build/bin/kelvorant"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

tmp="$(mktemp -d)"
display=""
for n in $(seq 90 120); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 "${screen_size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null; then display=":$n"; break; fi
  kill "$xvfb" 2>/dev/null || true
done
[ -n "$display" ] || { echo "no free display for Xvfb" >&2; exit 1; }
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

# The set-up script of a screen: taps from the home screen, the play
# animation off so that each play goes straight to its result.
setup() {
  echo "wait-text Play Your Career!"
  [ "$1" = home ] && return
  local level="Hard Core!"
  case "$1" in casual-*) level=Casual ;; esac
  printf '%s\n' "push-state 34" "wait-text Let's Do This!" "tap-text Settings" "tap animation" \
    "tap-text Dismiss" "tap-text Let's Do This!" "tap-text $level" "wait 0.5" "expect-state 4"
  case "${1#casual-}" in
    kickoff) printf '%s\n' "tap-text KICK" "wait 0.5" "expect-state 7" ;;
    return) printf '%s\n' "tap-text RECEIVE" "wait 0.5" "expect-state 8" ;;
    offence) printf '%s\n' "tap-text RECEIVE" "wait 0.5" "tap-text Go!" "wait 0.5" "tap-text Next" \
      "wait 0.5" "expect-state 9" ;;
    defence) printf '%s\n' "tap-text KICK" "wait 0.5" "tap-text Go!" "wait 0.5" "tap-text Next" \
      "wait 0.5" "expect-state 10" ;;
  esac
}

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz="$(getconf CLK_TCK)"

# The set-up script's last line writes which renderer drew the window, where
# the game knows that command (an older build refuses the script otherwise).
echo "renderer $tmp/probe.txt" >"$tmp/probe.kvs"
says_renderer=0
"$game" --headless --script "$tmp/probe.kvs" --data-dir "$tmp/probe" >/dev/null 2>&1 && says_renderer=1

for screen in "${screens[@]}"; do
  setup "$screen" >"$tmp/$screen.kvs"
  [ "$says_renderer" = 0 ] || echo "renderer $tmp/drawn.txt" >>"$tmp/$screen.kvs"
  for renderer in ${RENDERERS:-default software opengl}; do
    rm -rf "$tmp/data" "$tmp/drawn.txt"
    driver=()
    [ "$renderer" = default ] || driver=("SDL_RENDER_DRIVER=$renderer")
    env ${driver[@]+"${driver[@]}"} "$game" --size "$size" --seed 4 --data-dir "$tmp/data" \
      --script "$tmp/$screen.kvs" >"$tmp/game.log" 2>&1 &
    pid=$!
    sleep 3  # the set-up script runs before the first frame is shown; then the screen settles
    if ! kill -0 "$pid" 2>/dev/null; then cat "$tmp/game.log"; echo "the game ended early" >&2; exit 1; fi
    before="$(ticks "$pid")"
    xbefore="$(ticks "$xvfb")"
    sleep "$seconds"
    after="$(ticks "$pid")"
    xafter="$(ticks "$xvfb")"
    kill "$pid"
    wait "$pid" || true
    drawn="this build does not say"
    [ "$says_renderer" = 0 ] || drawn="$(head -n 1 "$tmp/drawn.txt" 2>/dev/null || echo "not known: the set-up script did not end")"
    awk -v n="$screen" -v z="$size" -v r="$renderer" -v a="$before" -v b="$after" -v xa="$xbefore" -v xb="$xafter" \
      -v s="$seconds" -v hz="$hz" -v d="$drawn" \
      'BEGIN { printf "%-14s at rest, %s, %-8s %6.1f %% of a core (Xvfb %5.1f %%) over %d s, drawn by %s\n", n, z, r, 100 * (b - a) / hz / s, 100 * (xb - xa) / hz / s, s, d }'
  done
done

if [ -x "$build/bin/bench_window" ]; then
  "$build/bin/bench_window" --benchmark_counters_tabular=true
fi
