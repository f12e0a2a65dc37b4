#!/usr/bin/env bash
# The game's libraries, one a folder, need only the layers below them.
#
#   check_link_layers.sh NM LAYER:BELOW,BELOW:ARCHIVE ...
#
# Each argument names a layer, the layers just below it (as CMakeLists.txt
# links them) and its static library. A symbol that an object of a library
# needs and only a layer above it (or beside it) defines is a call against
# the layers: the check lists it and fails, unless the object is one of the
# ties left below. Weak definitions (inline functions, templates) belong to
# every library that uses them and are not counted.
set -euo pipefail
nm="$1"
shift

# The ties left, as "object of a layer -> layer it calls", each with its
# reason: none (check_layering.sh says how the last ones went).
allowed=()

declare -A direct=() archive=()
layers=()
for arg in "$@"; do
  IFS=: read -r layer below path <<<"$arg"
  layers+=("$layer")
  direct[$layer]="${below//,/ }"
  archive[$layer]="$path"
done

# Every layer below a layer, through the layers between.
declare -A under=()
closure() {
  local out="" b
  for b in ${direct[$1]}; do out+=" $b $(closure "$b")"; done
  echo "$out"
}
for layer in "${layers[@]}"; do under[$layer]=" $(closure "$layer" | xargs -n1 | sort -u | xargs) "; done

# One line a symbol: "layer object kind symbol", from nm's portable format
# ("archive[object]: symbol kind value size").
symbols() {
  local layer
  for layer in "${layers[@]}"; do
    "$nm" -A -P "${archive[$layer]}" 2>/dev/null |
      sed -nE "s/^[^[]*\\[([^]]*)\\]: ([^ ]+) ([A-Za-z]).*/$layer \\1 \\3 \\2/p"
  done
}
table="$(mktemp)"
trap 'rm -f "$table"' EXIT
symbols >"$table"

fail=0
for layer in "${layers[@]}"; do
  # A check that reads nothing passes nothing: every library defines something.
  if ! grep -qE "^$layer [^ ]* [TDBR] " "$table"; then
    echo "${archive[$layer]}: $nm finds no definition in it"
    fail=1
  fi
done

# Strong definitions by layer, then every undefined symbol against them.
. "$(dirname "$0")/layer_ties.sh"
while read -r layer object definer symbol; do
  case "${under[$layer]}" in *" $definer "*) continue ;; esac
  tie="$layer/${object%.o} -> $definer"
  tie_allowed "$tie" && continue
  name="$symbol"
  command -v c++filt >/dev/null && name="$(c++filt "$symbol")"
  echo "$tie: $layer/ calls $name, which a layer above it defines"
  fail=1
done < <(awk '
  $3 ~ /^[TDBRGS]$/ { if (!($4 in def)) def[$4] = $1 }
  $3 == "U" { need[++n] = $0 }
  END {
    for (i = 1; i <= n; ++i) {
      split(need[i], f, " ")
      if ((f[4] in def) && def[f[4]] != f[1]) print f[1], f[2], def[f[4]], f[4]
    }
  }' "$table" | sort -u)

report_gone_ties
exit "$fail"
