#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test; then checks that generating the shipped data twice gives
# the same bytes and that nothing touched a tracked file.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

# Every C++ file is formatted with the root .clang-format.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
fi
echo "every C++ file is formatted"
jobs="$(nproc)"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure --timeout 300 -j "$jobs"

# The shipped data is deterministic: a second generation gives the same bytes.
rm -rf build-test/share-again
cp -r build-test/share/kelvorant build-test/share-again
rm -rf build-test/share/kelvorant
cmake --build build-test --target kv_data -j "$jobs"
diff -r build-test/share/kelvorant build-test/share-again
echo "shipped data regenerated identically"

# The simulation workers on their threads, under ThreadSanitizer (a build of its own).
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TSAN=ON -DKV_BENCH=OFF
cmake --build build-tsan --target test_threads -j "$jobs"
ctest --test-dir build-tsan -L threads --output-on-failure --timeout 300

# Every loader under libFuzzer (clang, a build of its own): the saved crash
# inputs again, then a short fixed number of runs a target.
./scripts/fuzz.sh

# The optimised build that ./run.sh makes (programs and benchmarks) builds too.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF
cmake --build build -j "$jobs"

# So do the Release programs (-O3 warns where -O2 does not).
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF
cmake --build build-release -j "$jobs" --target kelvorant kelvorant-sim

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git diff --exit-code
fi
echo "all tests passed"
