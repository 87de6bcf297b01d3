# Plays a Dir Aziv level in the window: reads each task, writes the answer, then waits for the moment the
# crossing target's strip (under its red ring) will face a bird sent from the sling, and releases.
import sys, time, random, math
import numpy as np
import window as win
from PIL import Image

rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 21)
WHEEL_ON = int(sys.argv[2]) if len(sys.argv) > 2 else 3   # the shot on which the wheel is used twice
x = win.X()
C = np.array([640.0, 625.0]); R = 145.0; STRIP = 37.0
T0 = time.time()
TASKBOX = (280, 460, 20, 560)
def BODY(r, g, b):
    return (b > 170) & (r > 100) & (r < 190) & (g < 150)
def say(*a):
    print(f"{time.time()-T0:7.2f}", *a, flush=True)

def ring(img):
    r, g, b = (img[..., i].astype(int) for i in range(3))
    m = (r > 200) & (g < 110) & (b < 110)
    m[:120, :] = False; m[560:, :] = False
    ys, xs = np.nonzero(m)
    if len(xs) < 60:
        return None
    return np.array([xs.mean(), ys.mean()])

def body(img):
    r, g, b = (img[..., i].astype(int) for i in range(3))
    m = BODY(r, g, b)
    m[:120, :] = False; m[560:, :] = False
    ys, xs = np.nonzero(m)
    if len(xs) < 200:
        return None
    return np.array([xs.mean(), ys.mean()])

def bird_loaded(img):
    return win.bird_in(img, 620, 635)

def observe():
    obs = []
    for _ in range(5):
        t = time.time(); img = win.grab(); t += 0.02
        rg, bd = ring(img), body(img)
        if rg is None or bd is None:
            return None
        obs.append((t, bd, rg))
        time.sleep(0.08)
    ts = np.array([o[0] for o in obs]); cx = np.array([o[1][0] for o in obs]); cy = np.array([o[1][1] for o in obs])
    ang = np.unwrap([math.atan2(o[2][1] - o[1][1], o[2][0] - o[1][0]) for o in obs])
    A = np.stack([ts - ts[-1], np.ones_like(ts)], 1)
    (ux, x0), _, _, _ = np.linalg.lstsq(A, cx, rcond=None)
    (w, a0), _, _, _ = np.linalg.lstsq(A, ang, rcond=None)
    # the target crosses level: its height is the mean of the looks
    return ts[-1], np.array([x0, cy.mean()]), np.array([ux, 0.0]), a0, w

PHI = np.radians(np.arange(-170, -9, 0.5))
DEL = np.arange(0.3, 1.6, 0.04)
TAU = np.arange(0, 2.0, 1 / 60)
def plan(ob):
    t2, c2, u, a2, w = ob
    P = C[None, :] + R * np.stack([np.cos(PHI + math.pi), np.sin(PHI + math.pi)], 1)  # release points
    V = -3.0 * (P - C[None, :])                                                        # px/s, towards the centre
    # bird at P + V tau; strip at c(t) + STRIP * dir(a(t)), t = now + delay + tau
    B = P[None, :, None, :] + V[None, :, None, :] * TAU[None, None, :, None]
    tt = (DEL[:, None, None] + TAU[None, None, :])                                    # from t2 = observation
    tt = tt - (time.time() - t2) * 0
    cen = c2[None, None, None, :] + u[None, None, None, :] * tt[..., None]
    ang = a2 + w * tt
    sdir = np.stack([np.cos(ang), np.sin(ang)], -1)
    S = cen + STRIP * sdir
    D = np.linalg.norm(B - S, axis=-1)
    vdir = V / np.linalg.norm(V, axis=1, keepdims=True)
    facing = (sdir * vdir[None, :, None, :]).sum(-1)            # < 0: the strip faces the bird
    D = np.where((facing < -0.6) & (TAU[None, None, :] > 0.1), D, 1e9)
    k = np.unravel_index(np.argmin(D), D.shape)
    return D[k], DEL[k[0]], P[k[1]], TAU[k[2]]

def green_count(img):
    row = img[15:42, 430:850].astype(int)
    return int(((row[..., 1] > 120) & (row[..., 0] < 100) & (row[..., 2] < 100)).sum())

shots = 0; idle = 0
while time.time() - T0 < 900:
    img = win.grab()
    if not bird_loaded(img):
        ans = win.solve(win.read_task(img, TASKBOX))
        if ans is None:
            idle += 1
            if idle > 12:
                say("no task: stop"); break
            time.sleep(0.4); continue
        idle = 0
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
        continue
    ob = observe()
    if ob is None:
        time.sleep(0.1); continue
    d, delay, P, tau = plan(ob)
    if d > 8:
        time.sleep(0.1); continue
    t_release = ob[0] + delay
    start = t_release - (12 / 60 + 0.08)
    if start - time.time() < 0.05:
        continue
    time.sleep(start - time.time())
    x.drag((640, 655), (P[0], P[1]), 12)
    shots += 1
    say(f"shot {shots}: target at {ob[1].round()} u={ob[2].round()} w={ob[4]:.2f} delay {delay:.2f} pull {P.round()} miss {d:.1f} flight {tau:.2f}")
    if shots == WHEEL_ON:
        time.sleep(0.25)
        win.shot("wheel-shown")
        x.click(950, 578); time.sleep(0.12); x.click(1005, 603); time.sleep(0.1)
        win.shot("wheel-used-twice")
    time.sleep(max(0.3, tau))
