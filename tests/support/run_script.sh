#!/usr/bin/env bash
# Runs one headless script in the game on a fresh data directory: PROGRAM SCRIPT.
set -u
program="$1"
script="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$program" --headless --size 1024x768 --seed 1 --data-dir "$data" --script "$script"
