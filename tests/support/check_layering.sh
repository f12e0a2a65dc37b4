#!/usr/bin/env bash
# The game folders (records, rules, coach, animation, league) never include
# the engine, the toolkit, the screens or SDL.
root="$1"
hits=$(grep -rnE '#include\s*[<"](engine/|ui/|screens/|SDL)' \
  "$root/core" "$root/playcalling" "$root/animation" "$root/league" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "game code reaches into the engine or the screens:"
  echo "$hits"
  exit 1
fi
exit 0
