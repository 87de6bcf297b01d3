# The bars field simulated in pixels, for many birds at once: ballistic flight at the field's gravity in
# steps of 1/90 s, the bird a circle of 9 pixels bouncing with all its speed off static boxes (bars turned
# about their centres, the blocker, the cup's walls); a touch of the target square is a hit, a border a miss.
import math
import numpy as np

SCALE = 30.0
G = 9.81 * SCALE
DT = 1.0 / 90
R = 9.0
SLING = (640.0, 640.0)
PULL = -0.19 * SCALE          # pixels per second per pixel of pull
BAR_HALF = (75.0, 20.0)
TARGET_HALF = 27.0

def field_boxes(target, blocker=(350.0, 930.0)):
    """Axis-aligned solid boxes as (cx, cy, hx, hy): the blocker and the cup's three walls."""
    tx, ty = target
    l, r = blocker
    boxes = [((l + r) / 2, 480.0, (r - l) / 2, 10.0)]
    top = ty - 27 + 8
    boxes.append((tx - 27 - 10, top + 33, 10.0, 33.0))
    boxes.append((tx + 27 + 10, top + 33, 10.0, 33.0))
    boxes.append((tx, ty + 27 + 10, 27.0, 10.0))
    return boxes

def _collide(px, py, vx, vy, cx, cy, c, s, hx, hy):
    # into the box's frame
    dx = px - cx; dy = py - cy
    lx = dx * c + dy * s; ly = -dx * s + dy * c
    qx = np.clip(lx, -hx, hx); qy = np.clip(ly, -hy, hy)
    ex = lx - qx; ey = ly - qy
    d2 = ex * ex + ey * ey
    touch = d2 < R * R
    if not np.any(touch):
        return px, py, vx, vy
    d = np.sqrt(d2)
    inside = d < 1e-9
    # inside: out along the nearer face
    fx = hx - np.abs(lx); fy = hy - np.abs(ly)
    nx_in = np.where(fx < fy, np.sign(lx), 0.0); ny_in = np.where(fx < fy, 0.0, np.sign(ly))
    dsafe = np.where(inside, 1.0, d)
    nx = np.where(inside, nx_in, ex / dsafe); ny = np.where(inside, ny_in, ey / dsafe)
    # surface point plus radius
    nlx = np.where(inside, np.where(fx < fy, np.sign(lx) * hx, lx), qx) + nx * R
    nly = np.where(inside, np.where(fx < fy, ly, np.sign(ly) * hy), qy) + ny * R
    # normal and position back to the screen
    wnx = nx * c - ny * s; wny = nx * s + ny * c
    npx = cx + nlx * c - nly * s; npy = cy + nlx * s + nly * c
    vn = vx * wnx + vy * wny
    refl = touch & (vn < 0)
    vx = np.where(refl, vx - 2 * vn * wnx, vx); vy = np.where(refl, vy - 2 * vn * wny, vy)
    px = np.where(touch, npx, px); py = np.where(touch, npy, py)
    return px, py, vx, vy

def simulate(pulls, target, bars, fixed, frames=450):
    """pulls: (N, 2) sling points; bars: list of (cx, cy, deg) where deg may be an (N,) array;
    fixed: axis-aligned boxes. Returns a bool array of hits."""
    pulls = np.asarray(pulls, float)
    n = len(pulls)
    px = pulls[:, 0].copy(); py = pulls[:, 1].copy()
    vx = (px - SLING[0]) * PULL; vy = (py - SLING[1]) * PULL
    hit = np.zeros(n, bool); alive = np.ones(n, bool)
    idx = np.arange(n)
    bars = [(bx, by, np.cos(np.radians(a)) * np.ones(n), np.sin(np.radians(a)) * np.ones(n)) for bx, by, a in bars]
    tx, ty = target
    for _ in range(frames):
        if len(idx) == 0:
            break
        vy = vy + G * DT
        px = px + vx * DT; py = py + vy * DT
        # the target square (a sensor)
        qx = np.clip(px, tx - TARGET_HALF, tx + TARGET_HALF); qy = np.clip(py, ty - TARGET_HALF, ty + TARGET_HALF)
        h = (px - qx) ** 2 + (py - qy) ** 2 < R * R
        out = (px - R < 0) | (px + R > 1280) | (py + R > 800)
        if np.any(h):
            hit[idx[h]] = True
        keep = ~(h | out)
        if not np.all(keep):
            idx = idx[keep]; px = px[keep]; py = py[keep]; vx = vx[keep]; vy = vy[keep]
            bars = [(bx, by, c[keep], s[keep]) for bx, by, c, s in bars]
        for bx, by, c, s in bars:
            px, py, vx, vy = _collide(px, py, vx, vy, bx, by, c, s, *BAR_HALF)
        for cx, cy, hx, hy in fixed:
            px, py, vx, vy = _collide(px, py, vx, vy, cx, cy, 1.0, 0.0, hx, hy)
    return hit

def ring_pulls(reach, step=1.0, lo=3.0, hi=177.0):
    """Whole-pixel points on a ring below the sling's centre, by angle in degrees (clockwise from +x)."""
    out = []
    for a in np.arange(lo, hi + 1e-9, step):
        r = math.radians(a)
        out.append((a, (math.floor(SLING[0] + reach * math.cos(r) + 0.5), math.floor(SLING[1] + reach * math.sin(r) + 0.5))))
    return out

def best_run(hits, items):
    """The middle of the longest run of neighbouring hits; (length, item)."""
    best = (0, None); run = 0
    for i, h in enumerate(hits):
        run = run + 1 if h else 0
        if run > best[0]:
            best = (run, items[i - (run - 1) // 2])
    return best
