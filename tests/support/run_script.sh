#!/usr/bin/env bash
# Runs one headless script in the game on a fresh data directory:
# PROGRAM SCRIPT [WIDTHxHEIGHT] (1024x768 when no size is given).
set -u
program="$1"
script="$2"
size="${3:-1024x768}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A line "#sim: ARGS" first writes the files of `kelvorant-sim ARGS` there.
sim_args="$(sed -n 's/^#sim: //p' "$script" | head -n 1)"
if [ -n "$sim_args" ]; then
    # shellcheck disable=SC2086
    "$(dirname "$program")/kelvorant-sim" $sim_args --dir "$data" >/dev/null || exit 1
fi
"$program" --headless --size "$size" --seed 1 --data-dir "$data" --script "$script"
