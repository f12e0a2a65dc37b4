#!/usr/bin/env bash
# Every writable global of the screens' library is one the tests put back
# between cases (screens/screen_records.cpp), so no test leaves a screen's
# state to the next.
#
#   check_screen_globals.sh OBJDUMP ARCHIVE RECORDS_CPP [LEFT_OUT]
#
# ARCHIVE is the screens' static library, RECORDS_CPP the list of what
# `reset_screen_records` restores (one `keep(NAME)` a global). The check reads
# the library's symbol table: each object in a writable data section (.data,
# .bss and their thread-local kin; not .data.rel.ro, which is constant once
# loaded) must be on the list, be a constant by its name (kUpperCamel, built
# at start-up or at its first use), or be one of the globals below. Inline
# variables and templates' statics (unique or weak) belong to the headers
# that define them. LEFT_OUT names one listed global to treat as missing,
# for the check's own test.
set -euo pipefail
objdump="$1"
archive="$2"
records="$3"
left_out="${4:-}"

# Globals that carry nothing from one case to the next, each with its reason.
carry_nothing=(
  # the text of the layout last asked for, written before each use
  "(anonymous namespace)::carrierLayout(int)::cannot"
  # a constant table, built at its first use
  "(anonymous namespace)::group(int)::groups"
  # handed from the hub's createScene to the init of the same build, which
  # empties it
  "builtState"
)

listed="$(sed -nE 's/^[[:space:]]*keep\(([A-Za-z_:0-9]+)\),?.*$/\1/p' "$records" | sort -u)"
if [[ -z "$listed" ]]; then
  echo "$records: no keep(NAME) entries read"
  exit 1
fi
if [[ -n "$left_out" ]]; then listed="$(grep -vxF "$left_out" <<<"$listed" || true)"; fi

# "name" a writable object: binding local or global (not unique, not weak),
# in a writable data section.
writable="$("$objdump" -t -C "$archive" 2>/dev/null |
  sed -nE 's/^[0-9a-f]+ [lg] .{4}O (\S+)\t[0-9a-f]+ (\.hidden )?(.*)$/\1\t\3/p' |
  grep -E $'^\\.(bss|data|tbss|tdata)(\\.[^\t]*)?\t' | grep -vE $'^\\.data\\.rel\\.ro[^\t]*\t' |
  cut -f2 |
  grep -vE '^(guard variable for |__asan|__odr_asan|__ubsan|__sancov|\.L)' | sort -u)"
if [[ -z "$writable" ]]; then
  echo "$archive: $objdump finds no writable global in it"
  exit 1
fi

fail=0
while IFS= read -r name; do
  short="${name##*::}"
  [[ "$short" =~ ^k[A-Z] ]] && continue
  printf '%s\n' "${carry_nothing[@]}" | grep -qxF -- "$name" && continue
  grep -qxF -- "$name" <<<"$listed" && continue
  echo "$name: a global of the screens that reset_screen_records does not restore"
  fail=1
done <<<"$writable"
# A listed name that is no writable global any more (made constant, or gone).
while IFS= read -r name; do
  grep -qxF -- "$name" <<<"$writable" && continue
  echo "$name: listed in $records but no writable global of $archive"
  fail=1
done <<<"$listed"
exit "$fail"
