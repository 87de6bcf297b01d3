# Plays the first Voviz Izez layout in the window: reads each task, writes the answer, turns the bar with a
# finger about its centre until it snaps to the taught angle (the hint moves above the bird), then fires
# the taught shot. On the random layout that follows it takes screenshots and tries a sweep of pulls
# without aiming: nothing here simulates the bounces off the bars.
import sys, time, random, math
import numpy as np
import window as win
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
    r, g, b = (img[..., i].astype(int) for i in range(3))
    m = (r > 220) & (g > 120) & (g < 200) & (b < 90)
    m[:490, :] = False; m[:, :490] = False; m[:, 790:] = False
    ys, xs = np.nonzero(m)
    if len(xs) < 40:
        return None
    return (xs.mean(), ys.mean())

def green_count(img):
    row = img[15:42, 430:850].astype(int)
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

taught = False; idle = 0; guesses = 0
# Pulls tried on random layouts: down and to either side, so that the bird rises towards the outer bars.
GUESSES = [(C[0] + 130 * math.cos(math.radians(d)), C[1] + 130 * math.sin(math.radians(d)))
           for d in (30, 150, 45, 135, 60, 120)]
while time.time() - T0 < 600:
    img = win.grab()
    bird = bird_loaded(img)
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
    if not taught:
        win.shot("first-layout-loaded")
        # A finger on the bar 50 px along it from its centre, drawn round to 52 degrees: it snaps to 55.
        x.drag(at(-45), at(52), 16)
        time.sleep(0.4)
        win.shot("first-layout-bar-set")
        marked = green_count(win.grab())
        x.drag((round(START[0]), round(START[1])), (739, 687), 10)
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
        taught = hit
        continue
    if guesses >= len(GUESSES):
        win.shot("random-layout-end")
        say("random layout: the unaimed pulls are used up; stop")
        break
    if guesses == 0:
        win.shot("random-layout")
    marked = green_count(img)
    x.drag((bird[0], bird[1]), GUESSES[guesses], 10)
    guesses += 1
    say("unaimed shot", guesses)
    # The bird leaves the ring before a waiting one is looked for.
    time.sleep(1.0)
    for _ in range(40):
        time.sleep(0.2)
        im = win.grab()
        if bird_loaded(im) is not None or green_count(im) > marked:
            break
    say("marked", green_count(win.grab()))
say("done")
