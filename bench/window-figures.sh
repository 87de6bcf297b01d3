#!/usr/bin/env bash
# The program's window as a user meets it, measured from outside under Xvfb with the dummy audio driver:
# launch to mapped window, launch to first frame shown, CPU and wake-ups of the still first screen
# (from 4 s after launch, for 10 s), peak memory (VmHWM) and threads. Runs are interleaved with an
# optional second program so that machine load affects both alike; medians are printed.
#
# usage: bench/window-figures.sh BUILD_DIR [RUNS] [-- OTHER_PROGRAM [ARGS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
runs=${2:-5}
shift $(( $# >= 2 ? 2 : 1 ))
[[ ${1:-} == -- ]] && shift
other=("$@")

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -o "$work/startwatch" "$root/tools/startwatch/startwatch.c" -lX11
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

for ((i = 0; i < runs; i++)); do
    rm -rf "$work/data"
    "$work/startwatch" "$build/arithmetic-trainer" --data-dir "$work/data" 2>/dev/null >>"$work/this"
    if ((${#other[@]})); then
        HOME="$work/home" "$work/startwatch" "${other[@]}" 2>/dev/null | tail -1 >>"$work/other"
    fi
done

report() {
    sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR] = $k} END {print v[int((NR + 1) / 2)]}'
}
for who in this other; do
    [[ -s $work/$who ]] || continue
    echo "$who ($(wc -l <"$work/$who") runs, medians): window $(report "$work/$who" 1) ms," \
        "first frame $(report "$work/$who" 2) ms, idle CPU $(report "$work/$who" 3) %," \
        "wake-ups $(report "$work/$who" 4)/s, VmHWM $(( $(report "$work/$who" 5) / 1024 )) MB," \
        "threads $(report "$work/$who" 6)"
done
