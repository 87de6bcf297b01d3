# Plays a Dezuzaz level in the window: reads each task, writes the answer, finds the planets and the target
# on the screen, simulates the field's pull for a sweep of pulls and shoots the one that hits. On the first
# layout of stage 4 or later it misses on purpose six times, then taps the new-level button.
import sys, time, random, math
import numpy as np
import window as win
from PIL import Image

rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 31)
x = win.X(); T0 = time.time()
C = np.array([180.0, 620.0]); S = 30.0; DT = 1 / 60
MASS = 0.1 * math.pi * (9 / S) ** 2
TASKBOX = (280, 460, 20, 560)
OUT = win.OUT
def say(*a):
    print(f"{time.time()-T0:7.2f}", *a, flush=True)

def erode(m, k):
    out = m.copy()
    for dy in range(-k, k + 1):
        for dx in range(-k, k + 1):
            out &= np.roll(np.roll(m, dy, 0), dx, 1)
    return out

def components(m):
    # labels on a coarse grid: cells of 4 px
    h, w = m.shape
    g = m[: h - h % 4, : w - w % 4].reshape(h // 4, 4, w // 4, 4).mean(axis=(1, 3)) > 0.5
    lab = np.zeros(g.shape, int); n = 0
    for y0, x0 in zip(*np.nonzero(g)):
        if lab[y0, x0]:
            continue
        n += 1; stack = [(y0, x0)]; lab[y0, x0] = n
        while stack:
            y, xx = stack.pop()
            for yy, x2 in ((y + 1, xx), (y - 1, xx), (y, xx + 1), (y, xx - 1)):
                if 0 <= yy < g.shape[0] and 0 <= x2 < g.shape[1] and g[yy, x2] and not lab[yy, x2]:
                    lab[yy, x2] = n; stack.append((yy, x2))
    out = []
    for i in range(1, n + 1):
        ys, xs = np.nonzero(lab == i)
        if len(xs) < 60:
            continue
        out.append((xs.mean() * 4 + 2, ys.mean() * 4 + 2, math.sqrt(len(xs) * 16 / math.pi)))
    return out

def scene(img):
    r, g, b = (img[..., i].astype(int) for i in range(3))
    core = (r < 200) & (g < 205) & (b > 120) & (b < 240) & ~((r > 200) & (g < 110))
    core[:, :360] = False  # the sling's rings and the task side
    core[:110, 1100:] = False
    core[:60, :] = False
    planets = components(erode(core, 3))
    # erosion shrinks the radius by about 3 px
    planets = [(px, py, pr + 3) for px, py, pr in planets if pr > 25]
    red = (r > 200) & (g < 110) & (b < 110)
    red[:, :360] = False
    ys, xs = np.nonzero(red)
    if len(xs) > 30:
        # the largest cluster: pixels near the median
        mx, my = np.median(xs), np.median(ys)
        near = (np.abs(xs - mx) < 40) & (np.abs(ys - my) < 40)
        xs, ys = xs[near], ys[near]
    target = (xs.mean(), ys.mean()) if len(xs) > 30 else None
    return planets, target

ANG = np.radians(np.arange(0, 360, 0.5))
RHO = np.arange(60, 161, 10.0)
def sweep(planets, target, steps=420):
    th, rh = np.meshgrid(ANG, RHO, indexing="ij")
    P = np.stack([C[0] + rh.ravel() * np.cos(th.ravel()), C[1] + rh.ravel() * np.sin(th.ravel())], 1)
    pos = P / S; vel = (P - C) * -0.08
    F = np.zeros_like(pos)
    alive = np.ones(len(P), bool); hit = np.zeros(len(P), bool); when = np.full(len(P), 9999)
    pl = [(px / S, py / S, pr / S, (pr + 80 + 1.4 * (pr - 50)) / S) for px, py, pr in planets]
    tx, ty = target[0] / S, target[1] / S
    for n in range(steps):
        vel = vel + DT * F / MASS
        pos = pos + DT * vel
        px_ = pos * S
        d_t = np.hypot(px_[:, 0] - target[0], px_[:, 1] - target[1])
        newhit = alive & (d_t < 28)
        hit |= newhit; when[newhit] = n; alive &= ~newhit
        alive &= (px_[:, 0] > 0) & (px_[:, 0] < 1280) & (px_[:, 1] > 0) & (px_[:, 1] < 800)
        F = np.zeros_like(pos)
        for cx, cy, cr, border in pl:
            vx = pos[:, 0] - cx; vy = pos[:, 1] - cy
            d = np.hypot(vx, vy)
            alive &= d * S > cr * S + 9
            inside = (d <= border) & (d > 0)
            size = np.where(inside, cr / ((np.abs(vx) + np.abs(vy)) * np.maximum(d, 1e-9)), 0)
            F[:, 0] += -vx * size; F[:, 1] += -vy * size
        if not alive.any():
            break
    # prefer pulls whose neighbours hit too
    H = hit.reshape(th.shape)
    score = H.astype(int) + np.roll(H, 1, 0) + np.roll(H, -1, 0) + np.roll(H, 2, 0) + np.roll(H, -2, 0)
    score = np.where(H, score, -1).ravel()
    for tp in TRIED:
        score[np.hypot(P[:, 0] - tp[0], P[:, 1] - tp[1]) < 4] = -1
    k = int(np.argmax(score))
    return (P[k], int(score[k]), int(when[k]), int(hit.sum())) if score[k] >= 0 else None

def bird_loaded(img):
    # the bird waits at the sling's start point or where the last one was released
    m = win.bird_pixels(img)
    m[:, 360:] = False; m[:400, :] = False
    ys, xs = np.nonzero(m)
    if len(xs) <= 15:
        return None
    # the bird, not the small trace dots: the pixels near the densest spot
    best = max(range(len(xs)), key=lambda i: int(((np.abs(xs - xs[i]) < 10) & (np.abs(ys - ys[i]) < 10)).sum()))
    near = (np.abs(xs - xs[best]) < 14) & (np.abs(ys - ys[best]) < 14)
    if near.sum() < 40:
        return None
    return (xs[near].mean(), ys[near].mean())

def green_count(img):
    row = img[15:42, 430:850].astype(int)
    return int(((row[..., 1] > 120) & (row[..., 0] < 100) & (row[..., 2] < 100)).sum()) // 397

TRIED = []
LAST_TARGET = None
idle = 0; shots = 0; layouts_seen = set(); recreated = True; misses_on_purpose = 0; first = False
while time.time() - T0 < 1200:
    img = win.grab()
    bird = bird_loaded(img)
    marked = green_count(img)
    if bird is None:
        ans = win.solve(win.read_task(img, TASKBOX))
        if ans is None:
            idle += 1
            if idle > 12:
                say("no task: stop"); Image.fromarray(img).save(f"{OUT}/end.png"); break
            time.sleep(0.4); continue
        idle = 0
        say("answer", ans, "marked", marked)
        win.write_number(x, ans, rng)
        ok = False
        for _ in range(14):
            time.sleep(0.05)
            if bird_loaded(win.grab()) is not None:
                ok = True; break
        win.verdict(ok)
        if not ok:
            x.click(1223, 400); time.sleep(0.4)
        time.sleep(0.3)
        continue
    time.sleep(0.2)
    img = win.grab()
    planets, target = scene(img)
    if target is None:
        say("no target seen"); Image.fromarray(img).save(f"{OUT}/no-target.png"); time.sleep(0.5); continue
    stage4 = marked >= 4
    if first:
        Image.fromarray(img).save(f"{OUT}/first-layout-hint.png")
    if stage4 and not recreated:
        if misses_on_purpose < 6:
            # straight down-left into the border
            x.drag((bird[0], bird[1]), (C[0] + 150, C[1] - 30), 10)
            misses_on_purpose += 1; shots += 1
            say("miss on purpose", misses_on_purpose)
            time.sleep(1.2)
            if misses_on_purpose == 6:
                time.sleep(0.8)
            continue
        Image.fromarray(win.grab()).save(f"{OUT}/new-level-button.png")
        x.click(1223, 56); recreated = True; time.sleep(1.0)
        Image.fromarray(win.grab()).save(f"{OUT}/after-recreate.png")
        say("new layout asked for")
        continue
    r_, g_, b_ = (img[20:90, 1180:1265, i].astype(int) for i in range(3))
    if recreated and int(((r_ > 150) & (g_ < 90) & (b_ < 120)).sum()) > 300:
        x.click(1223, 56); time.sleep(1.0); TRIED.clear(); say("new layout (button)"); continue
    if target != LAST_TARGET:
        TRIED.clear(); LAST_TARGET = target
    res = sweep(planets, target)
    if res is None:
        say(f"no pull hits: planets {[(round(a), round(b), round(c)) for a, b, c in planets]} target {np.round(target)}")
        # shoot anyway somewhere to get on
        x.drag((bird[0], bird[1]), (C[0] - 100, C[1] + 60), 10); shots += 1; time.sleep(1.5); continue
    P, score, when, nhits = res
    TRIED.append(P)
    if first:
        x.move(bird[0], bird[1]); time.sleep(0.05); x.down(); time.sleep(0.03)
        for i in range(1, 11):
            x.move(bird[0] + (P[0] - bird[0]) * i / 10, bird[1] + (P[1] - bird[1]) * i / 10); time.sleep(1 / 60)
        time.sleep(0.3)
        Image.fromarray(win.grab()).save(f"{OUT}/first-layout-trace.png")
        x.up()
        first = False
    else:
        # the picture's orange sits 3.3 px left of and 1 px above the bird's centre: press on the picture,
        # and move the finger so that the centre lands on P
        x.drag((bird[0], bird[1]), (P[0] - 3.3, P[1] - 0.95), 10)
    shots += 1
    say(f"shot {shots}: planets {len(planets)} target {np.round(target)} pull {np.round(P)} score {score} hits {nhits} frames {when}")
    time.sleep(min(7.0, when / 60 + 1.0))
