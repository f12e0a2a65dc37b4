#!/usr/bin/env bash
# The layers of the game library. The game folders never include the engine,
# the toolkit, the screens or SDL. Between themselves, includes run one way:
#
#   records  <-  core  <-  playcalling  <-  animation   <-  dispatch
#                      <-  league                       <-
#
# records/ holds the packed records and includes nothing of the game but
# itself; each other folder includes only itself and the folders below it.
# The ties that still run the other way are listed below, each with its
# reason; a tie that is gone must leave the list too.
root="$1"

# Folder -> the folders it may include besides itself.
declare -A below=(
  [records]=""
  [core]="records"
  [playcalling]="records core"
  [animation]="records core playcalling"
  [league]="records core"
  [dispatch]="records core playcalling animation league"
)

# The ties left, as "including file -> included header".
allowed=(
  # The play rules read the calls through the offensive call's predicates
  # (one back, blockers, pitch, pass category, the call's reset position);
  # the computer coach in turn uses the rules' kicks, clock and random helpers.
  "core/drives.cpp -> playcalling/offensive_call.h"
  "core/injuries.cpp -> playcalling/offensive_call.h"
  "core/pass_percentages.cpp -> playcalling/offensive_call.h"
  "core/pass_resolution.cpp -> playcalling/offensive_call.h"
  "core/run_resolution.cpp -> playcalling/offensive_call.h"
  "core/tackles.cpp -> playcalling/offensive_call.h"
  # The rules record the game's statistics and achievements as each play
  # ends; those units read the teams and players through the league file.
  "core/game_clock.cpp -> league/achievements.h"
  "core/penalties.cpp -> league/achievements.h"
  "core/penalties.cpp -> league/game_stats.h"
  "core/play_state.cpp -> league/game_stats.h"
  "core/tackles.cpp -> league/game_stats.h"
  # A season file read or made builds the season through the season logic.
  "core/season_files.cpp -> league/season_record.h"
  # Loading a saved game first sets up a fresh game, whose line-ups need the
  # league's statistics and the coach's default calls.
  "core/saved_games.cpp -> dispatch/game_setup.h"
  # The season sets up its games, and simulates them through the dispatcher.
  "league/season_record.cpp -> dispatch/game_setup.h"
  "league/simulation.cpp -> dispatch/game_setup.h"
  "league/simulation.cpp -> dispatch/state_machine.h"
)

fail=0
declare -A seen=()
for dir in "${!below[@]}"; do
  [ -d "$root/$dir" ] || continue
  for file in "$root/$dir"/*; do
    [ -f "$file" ] || continue
    rel="${file#"$root"/}"
    # Angle includes: never SDL; in records/ the standard library only.
    pattern='^SDL'
    [ "$dir" = records ] && pattern='/|\.h$|^SDL'
    while IFS= read -r inc; do
      echo "$rel includes <$inc>"
      fail=1
    done < <(sed -nE 's/^\s*#\s*include\s*<([^>]*)>.*/\1/p' "$file" | grep -E "$pattern")
    while IFS= read -r inc; do
      top="${inc%%/*}"
      [ "$top" = "$dir" ] && continue
      if [ "$top" = "$inc" ] || [ -z "${below[$top]+x}" ]; then
        echo "$rel includes \"$inc\", outside the game library"
        fail=1
        continue
      fi
      case " ${below[$dir]} " in *" $top "*) continue ;; esac
      tie="$rel -> $inc"
      ok=0
      for a in "${allowed[@]}"; do
        [ "$a" = "$tie" ] && ok=1 && break
      done
      if [ "$ok" = 1 ]; then
        seen["$tie"]=1
      else
        echo "$tie: $dir/ includes a folder above it"
        fail=1
      fi
    done < <(sed -nE 's/^\s*#\s*include\s*"([^"]*)".*/\1/p' "$file")
  done
done
for a in "${allowed[@]}"; do
  if [ -z "${seen[$a]+x}" ]; then
    echo "$a: the tie is gone; remove it from the list"
    fail=1
  fi
done
exit "$fail"
