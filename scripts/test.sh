#!/usr/bin/env bash
# Checks the layers' includes and the sources' format, fuzzes the puzzle-file reader for a minute,
# checks the installed tree, then builds everything and runs every test: once in a plain build
# (after clang-tidy), once under the address and undefined-behaviour sanitizers. In CI warnings
# are errors.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash scripts/install-deps.sh test

echo "== layers"
bash scripts/check-layers.sh

echo "== format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

werror=OFF
if [ -n "${CI:-}" ]; then
  werror=ON
fi

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzzing the puzzle-file reader for ${TALVORIA_FUZZ_SECONDS:-60} s"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  corpus="$(mktemp -d)"
  trap 'rm -rf "$corpus"' EXIT
  if ! build/fuzz/fuzz/puzzle_files_fuzz -max_total_time="${TALVORIA_FUZZ_SECONDS:-60}" -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" fuzz/corpus 2>&1 | grep -E "^(Done|stat::|==)"; then
    echo "the fuzz target found a failure (see above)"
    exit 1
  fi
fi

echo "== install tree"
bash scripts/check-install.sh

for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DTALVORIA_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset"
  if [ "$preset" = dev ]; then
    echo "== clang-tidy"
    bash scripts/tidy.sh build/dev
  fi
  ctest --preset "$preset"
done
