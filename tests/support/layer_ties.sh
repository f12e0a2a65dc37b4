# The allowed ties of check_layering.sh and check_link_layers.sh: each script
# lists its ties in the array `allowed`; these note the ties met and report
# those that are gone. Sourced, not run.
declare -A seen=()

# True when the tie is in the list; notes that it was met.
tie_allowed() {
  local a
  for a in "${allowed[@]}"; do
    if [ "$a" = "$1" ]; then
      seen["$1"]=1
      return 0
    fi
  done
  return 1
}

# A listed tie that was never met is gone and must leave the list (sets fail).
report_gone_ties() {
  local a
  for a in "${allowed[@]}"; do
    if [ -z "${seen[$a]+x}" ]; then
      echo "$a: the tie is gone; remove it from the list"
      fail=1
    fi
  done
}
