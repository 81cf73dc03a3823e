#!/bin/sh
# Runs the built test suite again and again on a busy machine, to find the
# tests that race the clock: PER_CORE processes spinning on the processor
# for each core, plus one that keeps taking, touching and freeing 1 GB of
# memory, while `ctest -j $(nproc)` runs. Not part of `make test`.
#
#   tests/support/carga.sh [BUILD [RUNS [PER_CORE]]]   (defaults: build, 10, 1)
#
# The suite must pass at PER_CORE 3 (a machine three times busier).
#
# Each run's ctest output goes to BUILD/carga/run-N.log; the last lines say
# which tests failed in which run and how long each run took. The exit
# status is 0 only when every run was green. CARGA_SIN=1 runs the suite the
# same number of times with no load, for the quiet time to compare with.
set -u
build=${1:-build}
runs=${2:-10}
porNucleo=${3:-1}
cores=$(nproc)
case $porNucleo in
  '' | *[!0-9]*) echo "carga.sh: PER_CORE must be a whole number" >&2; exit 2 ;;
esac
giran=$((cores * porNucleo))
[ -f "$build/CTestTestfile.cmake" ] || { echo "carga.sh: no built suite in $build (make build first)" >&2; exit 2; }
build=$(cd "$build" && pwd)
mkdir -p "$build/carga"
pids=""
parar() {
  [ -n "$pids" ] && kill $pids 2>/dev/null
  wait 2>/dev/null
}
trap parar EXIT INT TERM
if [ "${CARGA_SIN:-0}" != 1 ]; then
  i=0
  while [ "$i" -lt "$giran" ]; do
    sh -c 'while :; do :; done' &
    pids="$pids $!"
    i=$((i + 1))
  done
  python3 -c '
import time
while True:
    b = bytearray(1 << 30)
    for i in range(0, len(b), 4096):
        b[i] = 1
    del b
    time.sleep(0.05)
' &
  pids="$pids $!"
fi
fallos=0
resumen=""
n=1
while [ "$n" -le "$runs" ]; do
  inicio=$(date +%s)
  (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j "$cores" --output-on-failure >"carga/run-$n.log" 2>&1)
  rc=$?
  fin=$(date +%s)
  rojos=$(sed -n 's/^[[:space:]]*[0-9]*[[:space:]]*-[[:space:]]*\([^ ]*\) .*(\(Failed\|Timeout\|SEGFAULT\|Subprocess aborted\|Not Run\)).*/\1/p' "$build/carga/run-$n.log" | tr '\n' ' ')
  linea="run $n: $((fin - inicio)) s, rc $rc${rojos:+, failed: $rojos}"
  echo "$linea"
  resumen="$resumen$linea
"
  [ "$rc" = 0 ] || fallos=$((fallos + 1))
  n=$((n + 1))
done
echo "----"
printf '%s' "$resumen"
echo "$((runs - fallos)) of $runs runs green$([ "${CARGA_SIN:-0}" = 1 ] && echo ' (no load)' || echo " under load ($giran spinning processes on $cores cores + 1 GB taken and freed)")"
[ "$fallos" = 0 ]
