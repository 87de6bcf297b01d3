# Drives the game's window under Xvfb with xdotool as a child would: recorded digits written with the
# mouse, drags, taps; reads the task off the screen with tesseract; screenshots with PIL.
import os, random, subprocess, time
import numpy as np
from PIL import Image

DISPLAY = os.environ.get("DISPLAY", ":231")
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PEN = os.path.join(ROOT, "tests", "data", "pendigits", "pendigits-orig.tra.Z")
OUT = os.environ.get("WINDOW_SHOTS", os.path.join(ROOT, "build", "window-shots"))
os.makedirs(OUT, exist_ok=True)

def load_samples():
    txt = subprocess.run(["gzip", "-dc", PEN], capture_output=True).stdout.decode()
    samples = {d: [] for d in range(10)}
    cur = None; strokes = []; stroke = None
    for line in txt.splitlines():
        if line.startswith(".SEGMENT DIGIT"):
            if cur is not None:
                samples[cur].append(strokes)
            cur = int(line.split('"')[1]); strokes = []
        elif line.startswith(".PEN_DOWN"):
            stroke = []
        elif line.startswith(".PEN_UP"):
            strokes.append(stroke); stroke = None
        elif stroke is not None and line.strip():
            x, y = line.split(); stroke.append((float(x), float(y)))
    if cur is not None:
        samples[cur].append(strokes)
    return samples

SAMPLES = None
GOOD = {d: set() for d in range(10)}
BAD = {d: set() for d in range(10)}
LAST = []
def sample(d, rng):
    global SAMPLES
    if SAMPLES is None:
        SAMPLES = load_samples()
    if GOOD[d] and rng.random() < 0.9:
        i = rng.choice(sorted(GOOD[d]))
    else:
        i = rng.randrange(len(SAMPLES[d]))
        while i in BAD[d]:
            i = rng.randrange(len(SAMPLES[d]))
    LAST.append((d, i))
    return SAMPLES[d][i]

def verdict(ok):
    for d, i in LAST:
        (GOOD if ok else BAD)[d].add(i)
        if not ok:
            GOOD[d].discard(i)
    LAST.clear()

class X:
    def __init__(self):
        self.p = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, text=True,
                                  env=dict(os.environ, DISPLAY=DISPLAY))
    def cmd(self, s):
        self.p.stdin.write(s + "\n"); self.p.stdin.flush()
    def move(self, x, y):
        self.cmd(f"mousemove {int(round(x))} {int(round(y))}")
    def down(self): self.cmd("mousedown 1")
    def up(self): self.cmd("mouseup 1")
    def key(self, k): self.cmd(f"key {k}")
    def click(self, x, y):
        self.move(x, y); time.sleep(0.05); self.down(); time.sleep(0.08); self.up(); time.sleep(0.05)
    def drag(self, a, b, steps=12):
        self.move(*a); time.sleep(0.05); self.down(); time.sleep(0.03)
        for i in range(1, steps + 1):
            t = i / steps
            self.move(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t); time.sleep(1 / 60)
        time.sleep(0.03); self.up()

def strokes_on_board(strokes, cx, cy, height):
    xs = [p[0] for s in strokes for p in s]; ys = [p[1] for s in strokes for p in s]
    ext = max(ys) - min(ys) or (max(xs) - min(xs)) or 1
    sc = height / ext; mx = (min(xs) + max(xs)) / 2; my = (min(ys) + max(ys)) / 2
    return [[(cx + (x - mx) * sc, cy - (y - my) * sc) for x, y in s] for s in strokes]

def write_number(x, n, rng, left=700, cy=420, height=150, gap=150):
    LAST.clear()
    for i, ch in enumerate(str(n)):
        for s in strokes_on_board(sample(int(ch), rng), left + i * gap, cy, height):
            # tablet rate 100/s -> one point per frame at 60/s: take every other point or so
            pts = s[::2] + [s[-1]]
            x.move(*pts[0]); time.sleep(0.02); x.down()
            for p in pts[1:]:
                x.move(*p); time.sleep(1 / 60)
            time.sleep(0.02); x.up(); time.sleep(0.03)
        time.sleep(0.05)

def bird_pixels(img):
    """Where a picture shows the bird's yellow."""
    r, g, b = (img[..., i].astype(int) for i in range(3))
    return (r > 220) & (g > 120) & (g < 200) & (b < 90)

def bird_in(img, x, y, size=40, least=16):
    """Whether a bird (enough of its yellow) lies in the size x size box at (x, y)."""
    return int(bird_pixels(img[y:y + size, x:x + size]).sum()) >= least

def shot(name):
    path = os.path.join(OUT, name + ".png")
    Image.fromarray(grab()).save(path)
    return path

def grab():
    from PIL import ImageGrab
    return np.asarray(ImageGrab.grab(xdisplay=DISPLAY))

def read_task(img=None, box=(200, 420, 20, 760)):
    img = grab() if img is None else img
    reg = img[box[0]:box[1], box[2]:box[3]].astype(int)
    dark = (reg.sum(axis=2) < 250)
    im = Image.fromarray(np.where(dark, 0, 255).astype(np.uint8))
    im = im.resize((im.width // 2, im.height // 2))
    path = os.path.join(OUT, ".task.png")
    im.save(path)
    out = subprocess.run(["tesseract", path, "-", "--psm", "7", "-c",
                          "tessedit_char_whitelist=0123456789-=+?"], capture_output=True, text=True, env=dict(os.environ, OMP_THREAD_LIMIT="1")).stdout
    return out.strip().replace(" ", "")

def solve(text):
    import re
    m = re.match(r"(\d+)-(\d+)=", text)
    if m:
        return int(m.group(1)) - int(m.group(2))
    m = re.fullmatch(r"(\d+)\+(\d+)=", text)
    if m:
        return int(m.group(1)) + int(m.group(2))
    return None
