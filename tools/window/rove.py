# Plays a Rove Rozo level in the window: reads each task off the screen, writes the answer, aims the bird
# at the front target from two looks at the screen, releases.
import os, sys, time, random
import numpy as np
import window as win

rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 7)
x = win.X()
S, G, DT = 30.0, 9.81, 1 / 60
DRAG_STEPS = 12

# every pull and its flight, frame by frame
pulls = [(dx, dy) for dx in range(-100, -9, 2) for dy in range(0, 101, 2) if dx * dx + dy * dy <= 10000]
P = np.array(pulls, float)
n = np.arange(1, 241, dtype=float)
vx = -P[:, 0:1] * 0.19; vy = -P[:, 1:2] * 0.19
BX = S * ((160 + P[:, 0:1]) / S + n * vx * DT)
BY = S * ((650 + P[:, 1:2]) / S + n * vy * DT + n * (n + 1) / 2 * G * DT * DT)
OK = (BY <= 760) & (vy + n * G * DT > 0)

def blobs(img):
    r, g, b = img[..., 0].astype(int), img[..., 1].astype(int), img[..., 2].astype(int)
    m = (r > 200) & (g < 110) & (b < 110)
    m[:130, :] = False
    ys, xs = np.nonzero(m)
    out = []
    if len(xs) == 0:
        return out
    # cluster by coarse grid flood: simple greedy
    pts = list(zip(xs, ys)); used = np.zeros(len(pts), bool)
    xs = np.array(xs); ys = np.array(ys)
    for i in range(len(pts)):
        if used[i]:
            continue
        sel = (np.abs(xs - xs[i]) < 40) & (np.abs(ys - ys[i]) < 40) & ~used
        used |= sel
        if sel.sum() > 120:
            out.append((xs[sel].mean(), ys[sel].mean(), int(sel.sum())))
    return out

def bird_loaded(img, again=True):
    if not _bird(img):
        return False
    if not again:
        return True
    time.sleep(0.1)
    return _bird(win.grab())

def _bird(img):
    return win.bird_in(img, 125, 625, 50)

def look():
    t0 = time.time(); a = win.grab(); t0 += 0.02
    time.sleep(0.25)
    t1 = time.time(); b = win.grab(); t1 += 0.02
    ba, bb = blobs(a), blobs(b)
    res = []
    for (x1, y1, c) in bb:
        best = min(ba, key=lambda p: (p[0] - x1) ** 2 + (p[1] - y1) ** 2, default=None)
        if best is None or abs(best[0] - x1) > 60 or abs(best[1] - y1) > 60:
            continue
        res.append((x1, y1, (x1 - best[0]) / (t1 - t0), (y1 - best[1]) / (t1 - t0), t1))
    return res, b

def aim(tg, t_release):
    x1, y1, vxs, vys, t1 = tg
    tt = (t_release - t1) + n * DT
    TX = x1 + vxs * tt; TY = y1 + vys * tt
    D = np.hypot(BX - TX, BY - TY)
    D[~OK] = 1e9
    k = np.unravel_index(np.argmin(D), D.shape)
    if D[k] > 12:
        return None
    dx, dy = pulls[k[0]]
    return (160 + dx, 650 + dy), D[k], int(k[1]) + 1

def main():
    global T0
    shots = 0
    log = open(os.path.join(win.OUT, "rove.log"), "a")
    T0 = time.time()
    def say(*a):
        a = (f"{time.time() - T0:7.2f}",) + a
        print(*a, flush=True); print(*a, file=log, flush=True)

    say("=== run", time.ctime())
    idle = 0
    while True:
        img = win.grab()
        if not bird_loaded(img):
            task = win.read_task(img)
            ans = win.solve(task)
            if ans is None:
                idle += 1
                if idle > 20:
                    say("no task for a while; stop"); win.shot(f"end-{int(time.time())}"); break
                time.sleep(0.5); continue
            idle = 0
            say("task", task, "->", ans)
            win.write_number(x, ans, rng)
            loaded = False
            for _ in range(10):
                time.sleep(0.05)
                if bird_loaded(win.grab(), False):
                    loaded = True; break
            win.verdict(loaded)
            if not loaded:
                say("no bird: erase and write again"); win.shot(f"misread-{int(time.time())}")
                x.click(1223, 400); time.sleep(0.5)
                continue
        # aim
        waited = time.time()
        while True:
            tgs, img = look()
            tgs = [t for t in tgs if t[0] > 200]
            if not tgs:
                if time.time() - waited > 60:
                    say("no target for a minute"); break
                continue
            flying = [t for t in tgs if t[1] < 690]
            tg = flying[0] if flying else min(tgs, key=lambda t: t[0])
            t_rel = time.time() + 0.05 + DRAG_STEPS / 60 + 0.1
            a = aim(tg, t_rel)
            if a is None:
                continue
            (ax, ay), d, nf = a
            x.drag((150, 650), (ax, ay), DRAG_STEPS)
            shots += 1
            say(f"shot {shots} at target ({tg[0]:.0f},{tg[1]:.0f}) v=({tg[2]:.0f},{tg[3]:.0f}) px/s pull ({ax},{ay}) d={d:.1f} frames={nf}")
            time.sleep(0.25)
            break


if __name__ == "__main__":
    main()
