#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#
#   ./test.sh                  every test
#   ./test.sh -L table_core    one folder's tests (any option goes to ctest)
#   ./test.sh --sanitize ...   the same under the address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

preset=default folder=build
case "${1:-}" in
  -h | --help) sed -n '2,/^set /s/^# \?//p' test.sh && exit ;;
  --sanitize) preset=sanitize folder=build-sanitize && shift ;;
esac

install_missing_packages
build "$preset" "$folder"
ctest --preset "$preset" -j "$(build_jobs)" "$@"
