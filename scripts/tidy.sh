#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources and headers of src/, using the
# compile commands of a build folder (build/dev unless one is given); any finding fails.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
build="${1:-build/dev}"
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 1; }
# The generated moc and test files are not ours to tidy; headers count wherever they are included.
mapfile -t sources < <(git ls-files 'src/*.cpp')
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
run-clang-tidy -p "$build" -quiet -header-filter="^$top/src/" "${sources[@]}" >"$out" 2>&1 || true
if grep -E "(warning|error):" "$out" | sort -u | grep .; then
  echo "tidy: clang-tidy has findings in src/ (see above)" >&2
  exit 1
fi
echo "tidy: no findings in src/"
