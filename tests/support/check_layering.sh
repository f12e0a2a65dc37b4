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
# reason; a tie that is gone must leave the list too. The build checks the
# same order between the folders' libraries (check_link_layers.sh).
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

# The ties left, as "including file -> included header", each with its
# reason: none. The season reaches the dispatcher through rules hooks
# (core/core_hooks.h), and the season files leave building a season to it.
allowed=()

fail=0
. "$(dirname "$0")/layer_ties.sh"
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
      tie_allowed "$tie" && continue
      echo "$tie: $dir/ includes a folder above it"
      fail=1
    done < <(sed -nE 's/^\s*#\s*include\s*"([^"]*)".*/\1/p' "$file")
  done
done
report_gone_ties
exit "$fail"
