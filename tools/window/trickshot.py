# Plays Voviz Izez level 1 in the window: reads each task, writes the answer, turns the bar with a finger
# about its centre until it snaps to the taught angle (the hint moves above the bird), then fires the taught
# shot. On each random layout after it, reads the target and the bars off the screen by their colours,
# simulates birds over bar angles and pulls (barsim.py), turns the bar the best shot needs and fires it;
# a miss rules that pull out and the layout is read again. Stops at the won panel.
import sys, time, random, math
import numpy as np
import window as win
import barsim
from PIL import Image

rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 39)
x = win.X(); T0 = time.time()
C = (640.0, 640.0)
START = (672.046, 663.939)
BAR = (100.0, 600.0)
TASKBOX = (280, 460, 20, 560)
OUT = win.OUT
def say(*a):
    print(f"{time.time()-T0:7.2f}", *a, flush=True)

def bird_loaded(img):
    # the bird waits in the sling's ring, low in the middle
    m = win.bird_pixels(img)
    m[:490, :] = False; m[:, :490] = False; m[:, 790:] = False
    ys, xs = np.nonzero(m)
    if len(xs) < 40:
        return None
    # the bird itself, not the small marks of the last shot's dots beside it
    mx, my = np.median(xs), np.median(ys)
    k = np.hypot(xs - mx, ys - my) < 25
    return (xs[k].mean() + 0.5, ys[k].mean() + 0.5)

def bird_waiting(img):
    # a loaded bird stands still in the sling's ring; a flying one under the blocker moves
    a = bird_loaded(img)
    if a is None or math.hypot(a[0] - 640, a[1] - 640) > 150:
        return None
    time.sleep(0.15)
    b = bird_loaded(win.grab())
    if b is None or math.hypot(a[0] - b[0], a[1] - b[1]) > 2:
        return None
    return b

def green_count(img):
    # ten or eleven circles, centred on the screen
    row = img[15:42, 400:880].astype(int)
    return int(((row[..., 1] > 120) & (row[..., 0] < 100) & (row[..., 2] < 100)).sum()) // 397

def answer(img):
    ans = win.solve(win.read_task(img, TASKBOX))
    if ans is None:
        return False
    say("answer", ans, "marked", green_count(img))
    win.write_number(x, ans, rng)
    ok = False
    for _ in range(20):
        time.sleep(0.05)
        if bird_loaded(win.grab()) is not None:
            ok = True; break
    win.verdict(ok)
    if not ok:
        x.click(1223, 400); time.sleep(0.4)
    return ok

def at(deg, r=50):
    a = math.radians(deg)
    return (BAR[0] + r * math.cos(a), BAR[1] + r * math.sin(a))


SLING = barsim.SLING

def target_at(img):
    r, g, b = (img[..., i].astype(int) for i in range(3))
    m = (r > 200) & (g < 110) & (b < 100)
    m[:110, :] = False
    ys, xs = np.nonzero(m)
    if len(xs) < 80:
        return None
    # the densest part: the ring around the star
    cx, cy = np.median(xs), np.median(ys)
    k = (np.abs(xs - cx) < 40) & (np.abs(ys - cy) < 40)
    return (float(xs[k].mean()) + 0.5, float(ys[k].mean()) + 0.5)

def components(mask, cell=3):
    h, w = mask.shape
    small = mask[:h - h % cell, :w - w % cell].reshape(h // cell, cell, w // cell, cell).any(axis=(1, 3))
    lab = np.zeros(small.shape, int); n = 0
    H, W = small.shape
    for y0, x0 in zip(*np.nonzero(small)):
        if lab[y0, x0]:
            continue
        n += 1; lab[y0, x0] = n; st = [(y0, x0)]
        while st:
            y, x = st.pop()
            for yy, xx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                if 0 <= yy < H and 0 <= xx < W and small[yy, xx] and not lab[yy, xx]:
                    lab[yy, xx] = n; st.append((yy, xx))
    full = np.zeros(mask.shape, int)
    full[:h - h % cell, :w - w % cell] = np.repeat(np.repeat(lab, cell, 0), cell, 1)
    return full * mask, n

def bars_at(img):
    r, g, b = (img[..., i].astype(int) for i in range(3))
    m = (b - r > 80) & (b > 200)
    yy, xx = np.mgrid[0:img.shape[0], 0:img.shape[1]]
    d = np.hypot(xx - SLING[0], yy - SLING[1])
    m &= (np.abs(d - 140) > 4) & (np.abs(d - 40) > 4)
    lab, n = components(m)
    out = []
    for k in range(1, n + 1):
        ys, xs = np.nonzero(lab == k)
        if len(xs) < 1500:
            continue
        # the whole picture, outline and stripe too: whatever is not background within a few pixels of the blue
        x0, x1, y0, y1 = max(xs.min() - 6, 0), xs.max() + 7, max(ys.min() - 6, 0), ys.max() + 7
        sub = lab[y0:y1, x0:x1] == k
        near = sub.copy()
        for dy in range(-4, 5):
            for dx in range(-4, 5):
                near |= np.roll(np.roll(sub, dy, 0), dx, 1)
        win_ = img[y0:y1, x0:x1].astype(int)
        fg = np.abs(win_ - np.array([250, 227, 217])).sum(axis=2) > 60
        ys, xs = np.nonzero(near & fg)
        ys = ys + y0; xs = xs + x0
        cx, cy = xs.mean() + 0.5, ys.mean() + 0.5
        X = np.stack([xs - cx, ys - cy]); w, v = np.linalg.eigh(X @ X.T)
        if w[1] < 4 * w[0]:
            continue
        a = math.degrees(math.atan2(v[1, 1], v[0, 1])) % 180
        out.append((float(cx), float(cy), a))
    out.sort(key=lambda t: (round(t[1] / 40), t[0]))
    return out

def blocker_span(img):
    row = img[476, :, :].astype(int)
    m = (np.abs(row[:, 0] - 138) < 14) & (np.abs(row[:, 1] - 135) < 14) & (np.abs(row[:, 2] - 150) < 14)
    xs = np.nonzero(m)[0]
    xs = xs[(xs > 300) & (xs < 980)]
    if len(xs) < 100:
        return (350.0, 930.0)
    return (300.0 + 10 * round((xs.min() - 300) / 10), 300.0 + 10 * round((xs.max() + 1 - 300) / 10))

PULLS = [(140, a, p) for a, p in barsim.ring_pulls(140)] + [(110, a, p) for a, p in barsim.ring_pulls(110)]

def runs(hits, pulls, banned):
    best = (0, None)
    for reach in (140, 110):
        sel = [i for i, q in enumerate(pulls) if q[0] == reach]
        h = [bool(hits[i]) and pulls[i][2] not in banned for i in sel]
        best = max(best, barsim.best_run(h, [pulls[i] for i in sel]), key=lambda t: t[0])
    return best

def plan(tgt, bars, span, banned, turn=True):
    fixed = barsim.field_boxes(tgt, span)
    pts = [q[2] for q in PULLS]
    h = barsim.simulate(pts, tgt, bars, fixed)
    run, pull = runs(h, PULLS, banned)
    say("plan: bars as they stand, run", run)
    if run >= 3 or not turn:
        return (run, -1, None, pull)
    best = (run, -1, None, pull)
    angles = list(range(0, 180, 5))
    for s in range(len(bars)):
        allp = [p for _ in angles for p in pts]
        deg = np.repeat(np.array(angles, float), len(pts))
        bb = [(b[0], b[1], deg if i == s else b[2]) for i, b in enumerate(bars)]
        h = barsim.simulate(allp, tgt, bb, fixed)
        for j, a in enumerate(angles):
            r, p = runs(h[j * len(pts):(j + 1) * len(pts)], PULLS, banned)
            if r > best[0]:
                best = (r, s, a, p)
        say("plan: bar", s, "best so far", best[:3])
        if best[0] >= 8:
            break
    return best

def inside(p):
    return 2 <= p[0] <= 1277 and 2 <= p[1] <= 797

def turn_bar(bar, want):
    cx, cy, a0 = bar
    delta = (want - a0 + 90) % 180 - 90
    for sign in (1, -1, 0.6, -0.6):
        u = math.radians(a0)
        p0 = (round(cx + sign * 55 * math.cos(u)), round(cy + sign * 55 * math.sin(u)))
        if inside(p0) and not (p0[0] < 400 and 290 < p0[1] < 450):
            break
    phi0 = math.atan2(p0[1] - cy, p0[0] - cx)
    for rad in (170, 140, 110, 80, 60):
        f = phi0 + math.radians(delta)
        end = (round(cx + rad * math.cos(f)), round(cy + rad * math.sin(f)))
        if inside(end):
            break
    say("turn bar at", round(cx), round(cy), "from", round(a0, 1), "to", want, "press", p0, "release", end)
    x.move(*p0); time.sleep(0.06); x.down(); time.sleep(0.05)
    for i in range(1, 13):
        f = phi0 + math.radians(delta) * i / 12
        rr = 55 + (rad - 55) * i / 12
        x.move(cx + rr * math.cos(f), cy + rr * math.sin(f)); time.sleep(1 / 60)
    x.move(*end); time.sleep(0.06); x.up(); time.sleep(0.3)

def fire(bird_pos, pull):
    click = (round(bird_pos[0]), round(bird_pos[1]))
    dx, dy = bird_pos[0] - click[0], bird_pos[1] - click[1]
    reach, a, p = pull
    if reach < 140:
        m = (round(p[0] - dx), round(p[1] - dy)); lands = p
    else:
        r0 = math.radians(a)
        base = (round(SLING[0] + 150 * math.cos(r0)), round(SLING[1] + 150 * math.sin(r0)))
        m = base; lands = None
        for ox in (0, -1, 1, -2, 2):
            for oy in (0, -1, 1, -2, 2):
                mm = (base[0] + ox, min(799, base[1] + oy))
                b = (mm[0] + dx, mm[1] + dy)
                f = math.atan2(b[1] - SLING[1], b[0] - SLING[0])
                s = (math.floor(SLING[0] + 140 * math.cos(f) + 0.5), math.floor(SLING[1] + 140 * math.sin(f) + 0.5))
                if s == tuple(p) and lands is None:
                    m = mm; lands = s
        if lands is None:
            b = (m[0] + dx, m[1] + dy); f = math.atan2(b[1] - SLING[1], b[0] - SLING[0])
            lands = (math.floor(SLING[0] + 140 * math.cos(f) + 0.5), math.floor(SLING[1] + 140 * math.sin(f) + 0.5))
    say("fire from", click, "to", m, "bird let go at", lands)
    x.drag(click, m, 14)
    return lands

def wait_outcome(marked):
    time.sleep(1.0)
    t = time.time()
    while time.time() - t < 20:
        time.sleep(0.2)
        im = win.grab()
        if won(im):
            return "won", im
        if green_count(im) > marked:
            return "hit", im
        if bird_waiting(im) is not None:
            return "miss", im
        if time.time() - t > 3 and read_task_ok(im):
            return "miss", im
    return "stuck", win.grab()

def read_task_ok(img):
    return win.solve(win.read_task(img, TASKBOX)) is not None

def won(img):
    # the won panel's replay button in the middle of the field
    r, g, b = (img[360:480, 576:704, i].astype(int) for i in range(3))
    return int(((np.abs(r - 184) < 20) & (np.abs(g - 59) < 25) & (np.abs(b - 94) < 25)).sum()) > 8000

# The taught shot is tried once, on the very first layout (one bar, the short blocker); everything else, and
# that layout too if the taught shot misses, goes to the planner.
taught = False; idle = 0
birds = 0; hits = 0; layouts = 0
layout_target = None; banned = set(); last_release = None; misses = 0; fails = 0
while time.time() - T0 < 2400:
    img = win.grab()
    if won(img):
        time.sleep(1.0)
        say("won panel at", win.shot("won"), "marked", green_count(win.grab())); break
    bird = bird_waiting(img)
    if bird is None and bird_loaded(img) is not None:
        time.sleep(0.3); continue
    if bird is None:
        if answer(img):
            idle = 0
        else:
            idle += 1
            if idle > 15:
                say("no task and no bird: stop"); win.shot("end"); break
            time.sleep(0.4)
        continue
    time.sleep(0.3)
    if not taught and blocker_span(win.grab()) == (460.0, 820.0):
        win.shot("first-layout-loaded")
        # A finger on the bar 50 px along it from its centre, drawn round to 52 degrees: it snaps to 55.
        x.drag(at(-45), at(52), 16)
        time.sleep(0.4)
        win.shot("first-layout-bar-set")
        marked = green_count(win.grab())
        x.drag((round(START[0]), round(START[1])), (739, 687), 10)
        birds += 1
        say("taught shot fired")
        time.sleep(1.0)
        win.shot("taught-shot-flight")
        for _ in range(30):
            time.sleep(0.2)
            if green_count(win.grab()) > marked:
                break
        hit = green_count(win.grab()) > marked
        say("taught shot", "hit" if hit else "missed", "marked", green_count(win.grab()))
        win.shot("after-taught-shot")
        taught = True
        if hit:
            hits += 1; layouts += 1
        continue
    img = win.grab()
    tgt = target_at(img)
    bars = bars_at(img)
    span = blocker_span(img)
    if tgt is None:
        say("no target seen"); win.shot("no-target"); time.sleep(0.5); fails += 1
        if fails > 5:
            break
        continue
    if layout_target is None or math.hypot(tgt[0] - layout_target[0], tgt[1] - layout_target[1]) > 6:
        layouts += 1; layout_target = tgt; banned = set(); last_release = None; misses = 0
        win.shot(f"layout-{layouts}")
        say("layout", layouts, "target", tuple(round(v) for v in tgt), "blocker", span,
            "bars", [tuple(round(v) for v in b) for b in bars])
    # where the waiting bird is: the start, or where the last one was let go
    if last_release is not None and math.hypot(bird[0] - last_release[0], bird[1] - last_release[1]) < 8:
        bpos = last_release
    elif math.hypot(bird[0] - START[0], bird[1] - START[1]) < 10:
        bpos = START
    else:
        bpos = bird
    t0 = time.time()
    best = plan(tgt, [b for b in bars], span, banned)
    say("plan", best[:3], "pull", best[3], f"{time.time() - t0:.1f} s")
    if best[0] == 0:
        if misses >= 6:
            say("nothing found: a new layout"); x.click(1223, 56); time.sleep(1.0)
            layout_target = None
            continue
        # a pull that is at least somewhere near: any bar turned, the widest of nothing: guess
        best = (0, -1, None, PULLS[rng.randrange(len(PULLS))])
    if best[1] >= 0:
        turn_bar(bars[best[1]], best[2])
        img = win.grab()
        nb = bars_at(img)
        if len(nb) == len(bars):
            bars = nb
        say("bars now", [tuple(round(v, 1) for v in b) for b in bars])
        fine = plan(tgt, bars, span, banned, turn=False)
        if fine[0] > 0:
            best = fine
        say("pull for the bars as they stand", fine[:1], fine[3])
    marked = green_count(win.grab())
    last_release = fire(bpos, best[3])
    birds += 1
    outcome, im = wait_outcome(marked)
    say("outcome", outcome, "marked", green_count(im), "birds", birds)
    if outcome == "hit":
        hits += 1
        win.shot(f"hit-{hits}")
        layout_target = None
    elif outcome == "won":
        hits += 1
        time.sleep(1.0)
        say("won panel at", win.shot("won")); break
    else:
        misses += 1
        win.shot(f"miss-{layouts}-{misses}")
        for q in PULLS:
            if q[0] == best[3][0] and abs(q[1] - best[3][1]) <= 1.5:
                banned.add(tuple(q[2]))
        if outcome == "stuck":
            say("bird still flying after 20 s"); win.shot("stuck")
say("done: birds", birds, "hits", hits, "layouts", layouts, f"time {time.time() - T0:.0f} s")
