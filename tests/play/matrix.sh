#!/usr/bin/env bash
# Every end-to-end run at several stage sizes and game seeds, each run a process of its own, several at
# once; then a table of the frames checked against the stage drawn whole and of those that differed, per
# game kind, stage size and seed, and every failed run with its first messages (frame, pixels).
#
# usage: tests/play/matrix.sh BUILD_DIR [JOBS]
#   SIZES="640x400 1280x800" SEEDS="1 2" FILTER='RoveRozo*' override the sizes, seeds and runs.
#   The runs' JSON reports and logs stay in $OUT (default: a new folder under /tmp, printed); a run
#   reported there already is not run again, so an interrupted matrix goes on where it stopped.
set -euo pipefail
build=$(cd "$1" && pwd)
jobs=${2:-4}
sizes=${SIZES:-640x400 1280x800 1000x677 1920x1200 800x1280}
seeds=${SEEDS:-1 2}
filter=${FILTER:-*}
bin="$build/tests/test_play"
[ -x "$bin" ] || { echo "no $bin: build the tests first" >&2; exit 1; }
out=${OUT:-$(mktemp -d /tmp/play-matrix.XXXXXX)}
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Full names of the runs that play: suite.test, parameterised ones with their instance and parameter.
runs=$("$bin" --gtest_list_tests --gtest_filter="$filter" | awk '
    /^[^ ]/ { suite = $1; next }
    { print suite $1 }' | grep -Ev '^(PenSamplesTest|SampleCapTest|PlayEnvironmentTest)\.')
[ -n "$runs" ] || { echo "no run matches $filter" >&2; exit 1; }

# The longest runs first, so that the last ones to start are short.
jobsfile="$out/jobs"
: >"$jobsfile"
for run in $(printf '%s\n' $runs | awk '{ print (/RoveRozo|MathAttack|AirShot/ ? 0 : 1), $0 }' |
    sort -s -k1,1n | cut -d' ' -f2-); do
    for size in $sizes; do
        for seed in $seeds; do
            echo "$size $seed $run" >>"$jobsfile"
        done
    done
done
echo "$(wc -l <"$jobsfile") runs, $jobs at a time; reports in $out" >&2

one() {
    local size=$1 seed=$2 run=$3
    local name="$size-$seed-${run//\//_}"
    if [ -e "$out/$name.json" ]; then
        echo "had  $size seed $seed $run" >&2
        return
    fi
    if PLAY_STAGE=$size PLAY_SEED=$seed "$bin" --gtest_filter="$run" \
        --gtest_output=json:"$out/$name.json" >"$out/$name.log" 2>&1; then
        echo "ok   $size seed $seed $run" >&2
    else
        echo "FAIL $size seed $seed $run" >&2
    fi
}
export -f one
export bin out
start=$(date +%s)
xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ <"$jobsfile"
echo "$(($(date +%s) - start)) s" >&2

python3 - "$out" "$sizes" "$seeds" <<'EOF'
import glob, json, os, sys
out, sizes, seeds = sys.argv[1], sys.argv[2].split(), sys.argv[3].split()
kinds = [('HandwritingRunTest', 'trainer'), ('ManagerRunTest', 'trainer'), ('RoveRozoRunTest', 'Rove Rozo'),
         ('AirShotRunTest', 'Dir Aziv'), ('MathAttackRunTest', 'Reze Vovidu'), ('DezuzazRunTest', 'Dezuzaz'),
         ('TrickShotRunTest', 'Voviz Izez'), ('DragAndDropPlayTest', 'drag and drop'),
         ('PlayerRulesTest', "player's rules")]
def kind(suite):
    for key, name in kinds:
        if suite.endswith(key):
            return name
    return suite
order = []
for _, name in kinds:
    if name not in order:
        order.append(name)
cells, failures, missing = {}, [], []
for size in sizes:
    for seed in seeds:
        prefix = os.path.join(out, '%s-%s-' % (size, seed))
        for log in sorted(glob.glob(prefix + '*.log')):
            report = log[:-4] + '.json'
            run = log[len(prefix):-4]
            if not os.path.exists(report):
                missing.append('%s seed %s %s: no report (crashed?), see %s' % (size, seed, run, log))
                continue
            for suite in json.load(open(report))['testsuites']:
                for case in suite['testsuite']:
                    k = (kind(suite['name']), size, seed)
                    c = cells.setdefault(k, [0, 0])
                    c[0] += int(case.get('framesChecked', 0))
                    c[1] += int(case.get('framesDiffering', 0))
                    for f in case.get('failures', []):
                        first = f['failure'].strip().splitlines()
                        text = ' | '.join(line for line in first if line.strip())[:400]
                        failures.append('%s seed %s %s.%s: %s' % (size, seed, suite['name'], case['name'], text))
print('Frames differing / frames checked against the stage drawn whole, per game kind and stage size')
for seed in seeds:
    print('\nseed %s' % seed)
    width = max(len(n) for n in order)
    print('| %-*s | %s |' % (width, 'kind', ' | '.join('%14s' % s for s in sizes)))
    print('|%s|%s|' % ('-' * (width + 2), '|'.join('-' * 16 for _ in sizes)))
    for name in order:
        row = [cells.get((name, size, seed)) for size in sizes]
        if not any(row):
            continue
        print('| %-*s | %s |' % (width, name, ' | '.join(
            '%14s' % ('%d/%d' % (c[1], c[0]) if c else '-') for c in row)))
print('\n%d failure messages' % len(failures))
for line in failures + missing:
    print(line)
EOF
