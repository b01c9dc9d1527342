#!/usr/bin/env bash
# Builds everything and runs every test: once in a plain build, once under the address and
# undefined-behaviour sanitizers; then checks the installed tree. In CI warnings are errors.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash scripts/install-deps.sh

werror=OFF
if [ -n "${CI:-}" ]; then
  werror=ON
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi

for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DTALVORIA_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzzing the puzzle-file reader for ${TALVORIA_FUZZ_SECONDS:-60} s"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  corpus="$(mktemp -d)"
  trap 'rm -rf "$corpus"' EXIT
  if ! build/fuzz/fuzz/puzzle_files_fuzz -max_total_time="${TALVORIA_FUZZ_SECONDS:-60}" -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" fuzz/corpus 2>&1 | tail -n 12; then
    echo "the fuzz target found a failure (see above)"
    exit 1
  fi
fi

echo "== install tree"
bash scripts/check-install.sh
