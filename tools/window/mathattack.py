# Plays a Reze Vovidu level in the window. "won" (the default): reads each task, writes the answer, then
# follows the wave's three targets over a few looks (their boxes by colour, their strips' sides by the red
# rings) and releases when a bird sent from the sling will meet a strip that faces it. "lost": every bird
# is sent off to the side, the clock and the wheel are used once each, until a target reaches the base.
import sys, time, random, math
import numpy as np
import window as win

MODE = sys.argv[1] if len(sys.argv) > 1 else "won"
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 41)
x = win.X()
C = np.array([640.0, 625.0]); R = 145.0; STRIP = 37.0
BASE = np.array([640.0, 645.0]); NEAR = 520.0
TASKBOX = (280, 460, 20, 560)
CLOCK = (1115, 60); WHEEL_N = (950, 578); WHEEL_W = (870, 658)
T0 = time.time()

def say(*a):
    print(f"{time.time()-T0:7.2f}", *a, flush=True)

def clusters(mask, least, reach=45):
    mask = mask.copy(); mask[:100, :] = False; mask[600:, :] = False
    ys, xs = np.nonzero(mask)
    used = np.zeros(len(xs), bool); out = []
    for i in range(len(xs)):
        if used[i]:
            continue
        sel = (np.abs(xs - xs[i]) < reach) & (np.abs(ys - ys[i]) < reach) & ~used
        used |= sel
        if sel.sum() >= least:
            out.append(np.array([xs[sel].mean(), ys[sel].mean()]))
    return out

def looks(img):
    r, g, b = (img[..., i].astype(int) for i in range(3))
    boxes = clusters((b > 170) & (r > 100) & (r < 190) & (g < 150), 200)
    rings = clusters((r > 200) & (g < 110) & (b < 110), 40, 30)
    out = []
    for c in boxes:
        near = [q for q in rings if np.linalg.norm(q - c) < 60]
        if near:
            out.append((c, min(near, key=lambda q: np.linalg.norm(q - c))))
    return out

def bird_loaded(img):
    return win.bird_in(img, 620, 635)

# Each target seen in five looks: where it is, how it moves and turns, when last seen.
def observe():
    seen = []
    for _ in range(5):
        t = time.time(); img = win.grab(); t += 0.02
        seen.append((t, looks(img)))
        time.sleep(0.08)
    if not seen[-1][1]:
        return []
    tracks = []
    for c, q in seen[-1][1]:
        pts = []
        for t, found in seen:
            if not found:
                continue
            cc, qq = min(found, key=lambda f: np.linalg.norm(f[0] - c))
            if np.linalg.norm(cc - c) < 40:
                pts.append((t, cc, qq))
        if len(pts) < 4:
            continue
        ts = np.array([p[0] for p in pts]) - pts[-1][0]
        A = np.stack([ts, np.ones_like(ts)], 1)
        fit = lambda v: np.linalg.lstsq(A, np.array(v), rcond=None)[0]
        ux, x0 = fit([p[1][0] for p in pts]); uy, y0 = fit([p[1][1] for p in pts])
        w, a0 = fit(np.unwrap([math.atan2(p[2][1] - p[1][1], p[2][0] - p[1][0]) for p in pts]))
        tracks.append((pts[-1][0], np.array([x0, y0]), np.array([ux, uy]), a0, w))
    # A wave's targets share one velocity and one spin: the median of their fits is the steadier guess.
    if len(tracks) > 1:
        u = np.median([t[2] for t in tracks], axis=0); w = float(np.median([t[4] for t in tracks]))
        tracks = [(t[0], t[1], u, t[3], w) for t in tracks]
    return tracks

PHI = np.radians(np.arange(-175, -4, 0.5))
DEL = np.arange(0.3, 1.6, 0.04)
TAU = np.arange(0, 2.0, 1 / 60)
def plan(track):
    t2, c2, u, a2, w = track
    P = C[None, :] + R * np.stack([np.cos(PHI + math.pi), np.sin(PHI + math.pi)], 1)
    V = -3.0 * (P - C[None, :])
    B = P[None, :, None, :] + V[None, :, None, :] * TAU[None, None, :, None]
    tt = DEL[:, None, None] + TAU[None, None, :]
    cen = c2[None, None, None, :] + u[None, None, None, :] * tt[..., None]
    ang = a2 + w * tt
    sdir = np.stack([np.cos(ang), np.sin(ang)], -1)
    D = np.linalg.norm(B - (cen + STRIP * sdir), axis=-1)
    vdir = V / np.linalg.norm(V, axis=1, keepdims=True)
    facing = (sdir * vdir[None, :, None, :]).sum(-1)
    # The strip faces the bird, and the box is not in its way first.
    # Only near the base, as a child would wait for them: hits far from it speed the next wave up.
    near = np.linalg.norm(cen - BASE, axis=-1) < NEAR
    D = np.where((facing < -0.6) & (TAU[None, None, :] > 0.1) & near, D, 1e9)
    k = np.unravel_index(np.argmin(D), D.shape)
    return D[k], t2 + DEL[k[0]], P[k[1]], TAU[k[2]]

def answer(img):
    ans = win.solve(win.read_task(img, TASKBOX))
    if ans is None:
        return None
    say("answer", ans)
    win.write_number(x, ans, rng)
    ok = False
    for _ in range(12):
        time.sleep(0.05)
        if bird_loaded(win.grab()):
            ok = True; break
    win.verdict(ok)
    if not ok:
        x.click(1223, 400); time.sleep(0.4)
    return ok

shots = 0; idle = 0; answers = 0; clock_used = False; wheel_used = False
while time.time() - T0 < 900:
    img = win.grab()
    if not bird_loaded(img):
        ok = answer(img)
        if ok is None:
            idle += 1
            if idle > 12:
                say("no task: stop"); break
            time.sleep(0.4); continue
        idle = 0; answers += ok
        continue
    if MODE == "lost":
        if answers >= 3 and not clock_used:
            time.sleep(0.3); win.shot("mathattack-lost-clock-offered"); x.click(*CLOCK); clock_used = True
            time.sleep(0.5); win.shot("mathattack-lost-clock-tapped")
        # Off to the left along the sling's height, clear of the targets coming down at the base.
        x.drag((640, 655), (785, 625), 12); shots += 1
        say(f"shot {shots}: sent away")
        if not wheel_used:
            time.sleep(0.2); win.shot("mathattack-lost-wheel-shown"); x.click(*WHEEL_W); wheel_used = True
            time.sleep(0.2); win.shot("mathattack-lost-wheel-used")
        time.sleep(0.5)
        continue
    best = None
    for track in observe():
        d, t_release, P, tau = plan(track)
        if best is None or d < best[0]:
            best = (d, t_release, P, tau, track)
    if best is None or best[0] > 8:
        time.sleep(0.1); continue
    d, t_release, P, tau, track = best
    start = t_release - (12 / 60 + 0.08)
    if start - time.time() < 0.05:
        continue
    time.sleep(start - time.time())
    x.drag((640, 655), (P[0], P[1]), 12)
    shots += 1
    say(f"shot {shots}: target at {track[1].round()} u={track[2].round()} w={track[4]:.2f} pull {P.round()} miss {d:.1f}")
    if shots == 4 and not wheel_used:
        time.sleep(0.25); win.shot("mathattack-won-wheel-shown")
        x.click(*WHEEL_N); wheel_used = True
        time.sleep(0.1); win.shot("mathattack-won-wheel-used")
    time.sleep(max(0.3, tau))
win.shot(f"mathattack-{MODE}-end")
say("end", MODE, shots, "birds")
