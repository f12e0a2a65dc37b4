#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan, in build-fuzz), makes
# their seed corpora from the shipped data and from files the game writes,
# replays the inputs that once crashed a target (fuzz/regressions/<target>/)
# and runs every target for a fixed number of runs.
#
#   scripts/fuzz.sh                 a short run, as ./test.sh runs it: 2000 runs a
#                                   target, 250 for the two season files (each run
#                                   reads some 13 MB)
#   scripts/fuzz.sh RUNS [TARGET..] RUNS runs of the targets named (fuzz_league ...),
#                                   each stopping after KV_FUZZ_SECONDS when that is set;
#                                   the corpus grown stays in build-fuzz/fuzz-work/
#
# A crash leaves its input in build-fuzz/fuzz-crashes/<target>/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
short=1
[ $# -gt 0 ] && short=0
runs="${1:-2000}"
shift || true
build=build-fuzz
jobs="$(nproc)"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON \
  -DKV_TESTS=OFF -DKV_BENCH=OFF >/dev/null
# Quiet when it builds; the whole output when it does not.
if ! out=$(cmake --build "$build" --target kv_fuzz kelvorant-sim -j "$jobs" 2>&1); then
  printf '%s\n' "$out" >&2
  echo "fuzz targets: the build failed" >&2
  exit 1
fi

bin="$build/bin"
share="$build/share/kelvorant"
seeds="$build/fuzz-seeds"

# Copies the files named on standard input into seed folder $1, numbered
# (the resolution folders hold files of the same names).
seed_files() {
  local f n=0
  while IFS= read -r f; do
    n=$((n + 1))
    cp "$f" "$seeds/$1/$n-$(basename "$f")"
  done
}

# Seed corpora: shipped files, and the files a season and a
# career of the simulator write.
make_seeds() {
  rm -rf "$seeds" && mkdir -p "$seeds"
  local made="$build/fuzz-made"
  rm -rf "$made"
  "$bin/kelvorant-sim" career --seed 3 --team 9 --years 1 --quarter-length 3 --dir "$made/career" >/dev/null
  local s
  for s in league career_league saved_games season career_seasons draft_info draft_pool extended_roster \
           settings tips help advice sheet font particles user_defaults script; do
    mkdir -p "$seeds/$s"
  done
  cp "$share/files/2015_league" "$seeds/league/shipped"
  cp "$made/career/careerLeague" "$seeds/career_league/after-a-year"
  cp "$made/career/draftInfo" "$seeds/draft_info/after-a-year"
  cp "$made/career/draftPool" "$seeds/draft_pool/after-a-year"
  cp "$made/career/extendedRoster" "$seeds/extended_roster/after-a-year"
  cp "$share/files/help" "$seeds/help/shipped"
  cp "$share/files/advice" "$seeds/advice/shipped"
  seed_files sheet < <(find "$share" -name '*.plist' -not -path '*/particles/*' | sort)
  seed_files font < <(find "$share" -name '*.fnt' | sort)
  seed_files particles < <(find "$share/particles" -name '*.plist' | sort)
  # The large files are fuzzed as patches over a sound file the target writes
  # itself: a size to cut to (ff ff ff ff keeps it), then offset, length, bytes.
  for s in saved_games season career_seasons; do
    printf '\xff\xff\xff\xff' >"$seeds/$s/sound"
    printf '\x00\x10\x00\x00' >"$seeds/$s/cut"
    printf '\xff\xff\xff\xff\x10\x00\x00\x00\x08\xff\xff\xff\xff\xff\xff\xff\xff' >"$seeds/$s/patched"
  done
  head -c 33 /dev/zero >"$seeds/settings/zeros"
  printf '\x01\x00\x01\x01\x00\x01' >"$seeds/settings/short"
  head -c 20 /dev/zero >"$seeds/tips/unseen"
  printf '\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00' >"$seeds/tips/seen"
  printf 'kvdefaults 1\nseasonScrollPositionForTeam -1234.5\n%% -77.25\nodd%%20key%%25%%0A 0.1\n%%23hash 3\n' \
    >"$seeds/user_defaults/written"
  seed_files script < <(find tests/scripts -name '*.kvs' | sort)
  rm -rf "$made"
}
# Made again whenever the shipped league changed since, or a target is new.
if [ ! -f "$seeds/league/shipped" ] || [ "$share/files/2015_league" -nt "$seeds/league/shipped" ] ||
   [ ! -d "$seeds/script" ]; then
  make_seeds
fi

status=0
run_target() {
  local t="$1" name="${1#fuzz_}"
  local work="$build/fuzz-work/$name" crashes="$build/fuzz-crashes/$name"
  mkdir -p "$work" "$crashes"
  # A short run starts from the seeds alone, so that it takes the same time every time.
  [ $short -eq 1 ] && rm -rf "$work"
  mkdir -p "$work"
  local flags=(-rss_limit_mb=4096 -timeout=20 -artifact_prefix="$crashes/")
  [ -n "${KV_FUZZ_SECONDS:-}" ] && flags+=(-max_total_time="$KV_FUZZ_SECONDS")
  # Inputs that once crashed this target, each run once.
  if compgen -G "fuzz/regressions/$name/*" >/dev/null; then
    if ! "$bin/$t" "${flags[@]}" fuzz/regressions/"$name"/* >"$build/fuzz-$name-regressions.log" 2>&1; then
      echo "$t: a saved crash input fails again (see $build/fuzz-$name-regressions.log)"
      return 1
    fi
  fi
  local n="$runs"
  if [ $short -eq 1 ] && { [ "$name" = season ] || [ "$name" = career_seasons ]; }; then n=250; fi
  if ! "$bin/$t" "${flags[@]}" -runs="$n" "$work" "$seeds/$name" >"$build/fuzz-$name.log" 2>&1; then
    echo "$t: crashed (see $build/fuzz-$name.log; the input is in $crashes/)"
    return 1
  fi
  echo "$t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$build/fuzz-$name.log" | tail -1)"
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$bin"/fuzz_*; do targets+=("$(basename "$f")"); done
fi
for t in "${targets[@]}"; do
  run_target "$t" || status=1
done
exit $status
