# Gives the Dezuzaz level on show a bird in flight, as a child would: reads the task off the window,
# writes its answer with recorded handwriting, then pulls the bird that the right answer brings and lets
# it go. Prints nothing on success; says on stderr and exits 1 when no bird came.
#
# usage: python3 bench/dezuzaz-shot.py WINDOW_X WINDOW_Y [SEED]   (the window's corner on the screen)
# Needs tesseract-ocr, python3-numpy and python3-pil (Debian), and DISPLAY set.
import os, random, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "window"))
import numpy as np  # noqa: E402
import window as win  # noqa: E402

ox, oy = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 5)
TASKBOX = (280, 460, 20, 560)
SLING = (180, 620)  # where the sling holds the bird, in the 1280 x 800 window
PULL = (70, 40)  # the pull, from the sling: a throw up and to the right, across the planet's field


class Window(win.X):
    """The pointer, in the window's own coordinates."""

    def move(self, x, y):
        super().move(x + ox, y + oy)


def grab():
    return win.grab()[oy:oy + 800, ox:ox + 1280]


def bird_loaded(img):
    m = win.bird_pixels(img)
    m[:, 360:] = False
    m[:400, :] = False
    ys, xs = np.nonzero(m)
    return (xs.mean(), ys.mean()) if len(xs) > 40 else None


x = Window()
for attempt in range(6):
    answer = win.solve(win.read_task(grab(), TASKBOX))
    if answer is None:
        time.sleep(0.5)
        continue
    win.write_number(x, answer, rng)
    bird = None
    for _ in range(20):
        time.sleep(0.05)
        bird = bird_loaded(grab())
        if bird is not None:
            break
    win.verdict(bird is not None)
    if bird is None:
        x.click(1223, 400)  # the eraser: the next answer goes on an empty board
        time.sleep(0.5)
        continue
    time.sleep(0.3)
    x.drag(bird, (SLING[0] - PULL[0], SLING[1] + PULL[1]), 10)
    x.p.stdin.close()
    x.p.wait()
    sys.exit(0)
print("dezuzaz-shot: no bird came after six answers", file=sys.stderr)
sys.exit(1)
