#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources and headers of src/, tests/,
# bench/ and fuzz/, using the compile commands of a build folder (build/dev unless one is given;
# the fuzz target's come from build/fuzz, where the fuzzing build was configured). Any finding
# fails, and so does clang-tidy failing to run.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
build="${1:-build/dev}"
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 1; }
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

# tidy BUILD FILE...: one clang-tidy run over the files with the build's compile commands.
tidy() {
  local commands="$1"
  shift
  # The generated moc and test files are not ours to tidy; headers count wherever they are included.
  if ! run-clang-tidy -p "$commands" -quiet -j "$(nproc)" -header-filter="^$top/(src|tests|bench|fuzz)/" "$@" >>"$out" 2>&1; then
    if ! grep -qE "(warning|error):" "$out"; then
      cat "$out" >&2
      echo "tidy: clang-tidy failed to run" >&2
      exit 1
    fi
  fi
}

mapfile -t sources < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
tidy "$build" "${sources[@]}"
if [ -f build/fuzz/compile_commands.json ]; then
  mapfile -t fuzz < <(git ls-files 'fuzz/*.cpp')
  tidy build/fuzz "${fuzz[@]}"
else
  echo "tidy: build/fuzz is not configured, so the fuzz target is not checked"
fi
if grep -E "(warning|error):" "$out" | sort -u | grep .; then
  echo "tidy: clang-tidy has findings (see above)" >&2
  exit 1
fi
echo "tidy: no findings in src/, tests/, bench/ or fuzz/"
