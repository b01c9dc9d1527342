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

echo "== install tree"
bash scripts/check-install.sh
