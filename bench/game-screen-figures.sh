#!/usr/bin/env bash
# The game screen as a child meets it, measured from outside in a real window under Xvfb with the dummy
# audio driver: the first topic's trainer, level 1, reached by clicks; then the CPU share of the still game
# screen over 10 s with a task on show, and of writing "47" on the answer board with a scripted pointer
# (about 120 points a second, like a finger on a touch screen). Then, each in a program of its own, level 1
# of the physics games as it runs from its start, with the first task on show and nothing answered: the
# CPU share over 10 s of Rove Rozo while its first cart drives towards the sling, of Reze Vovidu
# while its first wave of targets flies down, and of Dir Aziv while its first target crosses the field.
# Last, Dezuzaz level 1 with a bird in flight: bench/dezuzaz-shot.py reads the task, writes the answer
# with recorded handwriting and throws the bird the right answer brings across the planet's field; the
# CPU share over the 2.5 s that follow the release, while the bird flies. That step needs tesseract-ocr,
# python3-numpy and python3-pil (Debian); without them its figure is "-".
# CPU time is every thread's, from /proc/PID/task/*/schedstat. Medians of the runs are printed.
#
# usage: bench/game-screen-figures.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
app=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# Nanoseconds on a CPU of each thread of the program, one "tid ns" line each.
threads_ns() {
    for t in /proc/"$app"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)"
    done
}
# CPU per cent since the snapshot in file $1 taken at $2 (ns): threads that ended meanwhile are not
# counted, so the sound thread, which ends after each sound, is left out of the still screen's figure.
cpu_since() {
    threads_ns | awk -v t="$(($(now_ns) - $2))" 'NR == FNR {before[$1] = $2; next}
        {s += $2 - ($1 in before ? before[$1] : 0)} END {printf "%.3f", 100 * s / t}' "$1" -
}
now_ns() {
    date +%s%N
}
# Positions in the 1280 x 800 window (as the headless player finds them at that size).
click() {
    xdotool mousemove --window "$win" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1
    sleep "${3:-1.5}"
}
# A stroke through the given points (board-relative fractions), a point every 8 ms, 6 px apart.
stroke() {
    python3 - "$bx" "$by" "$bw" "$bh" "$@" <<'EOF'
import math, sys
bx, by, bw, bh = map(float, sys.argv[1:5])
pts = [(bx + bw * float(x), by + bh * float(y)) for x, y in (p.split(',') for p in sys.argv[5:])]
out = ['mousemove', '--window', '$WIN', '%d' % pts[0][0], '%d' % pts[0][1], 'mousedown', '1']
for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
    n = max(1, int(math.hypot(x1 - x0, y1 - y0) / 6))
    for i in range(1, n + 1):
        out += ['mousemove', '--window', '$WIN', '%d' % (x0 + (x1 - x0) * i / n), '%d' % (y0 + (y1 - y0) * i / n),
                'sleep', '0.008']
out += ['mouseup', '1', 'sleep', '0.3']
print(' '.join(out))
EOF
}

# A fresh program on level 1 of topic 1 in the game kind whose button in the kinds' panel is at ($1, $2).
start_level() {
    rm -rf "$work/data"
    "$build/arithmetic-trainer" --data-dir "$work/data" 2>/dev/null &
    app=$!
    win=$(xdotool search --sync --onlyvisible --name "Arithmetic Trainer" | head -1)
    sleep 2
    click 638 69     # topic 1
    click "$1" "$2"  # the game kind
    click 454 94 4   # level 1; the task's sound is over before anything is measured
}
stop_app() {
    kill "$app"
    wait "$app" 2>/dev/null || true
}
# CPU share of the running program over $1 s (10 unless given).
cpu_over() {
    threads_ns >"$work/before" && t0=$(now_ns)
    sleep "${1:-10}"
    cpu_since "$work/before" "$t0"
}
# Dezuzaz level 1, with a bird in flight: the CPU share over the 2.5 s after the release.
bird_in_flight() {
    local x y
    if ! /usr/bin/python3 -c 'import numpy, PIL' 2>/dev/null || ! command -v tesseract >/dev/null; then
        echo -
        return
    fi
    read -r x y < <(xdotool getwindowgeometry --shell "$win" | awk -F= '$1 == "X" {x = $2} $1 == "Y" {y = $2}
        END {print x, y}')
    if WINDOW_SHOTS=$work/shots /usr/bin/python3 "$here/dezuzaz-shot.py" "$x" "$y" "$1"; then
        cpu_over 2.5
    else
        echo -
    fi
}

for ((i = 0; i < runs; i++)); do
    start_level 423 175 # the trainer
    # Where the answer is written: the empty right part of the board, which fills the screen.
    read -r bx by bw bh <<<"600 250 500 350"

    threads_ns >"$work/before" && t0=$(now_ns)
    sleep 10
    still=$(cpu_since "$work/before" "$t0")

    four1=$(stroke 0.2,0.1 0.05,0.6 0.35,0.6)
    four2=$(stroke 0.28,0.3 0.28,0.95)
    seven=$(stroke 0.55,0.1 0.85,0.1 0.65,0.95)
    threads_ns >"$work/before" && t0=$(now_ns)
    for s in "$four1" "$four2" "$seven"; do
        # shellcheck disable=SC2086
        xdotool ${s//\$WIN/$win}
    done
    writing="$(cpu_since "$work/before" "$t0") $((($(now_ns) - t0) / 1000000))"

    stop_app

    start_level 853 175 # Rove Rozo
    rove=$(cpu_over)
    stop_app
    start_level 850 610 # Reze Vovidu
    wave=$(cpu_over)
    stop_app
    start_level 423 610 # Dir Aziv
    crossing=$(cpu_over)
    stop_app
    start_level 420 390 # Dezuzaz
    flight=$(bird_in_flight "$i")
    stop_app

    echo "$still $writing $rove $wave $crossing $flight" >>"$work/figures"
done

# The median of column $1 over the runs that have it ("-" where a run could not measure it).
median() {
    awk -v k="$1" '$k != "-" {print $k}' "$work/figures" | sort -n |
        awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}'
}
echo "game screen ($runs runs, medians): still $(median 1) % CPU over 10 s," \
    "writing \"47\" $(median 2) % CPU over $(median 3) ms;" \
    "Rove Rozo level 1, first cart driving $(median 4) % CPU over 10 s;" \
    "Reze Vovidu level 1, first wave $(median 5) % CPU over 10 s;" \
    "Dir Aziv level 1, first target crossing $(median 6) % CPU over 10 s;" \
    "Dezuzaz level 1, a bird in flight $(median 7) % CPU over 2.5 s"
