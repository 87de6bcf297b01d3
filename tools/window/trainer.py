# Wins the open trainer level in the window by writing each answer; an answer not taken is erased and
# written again.
import sys, time, random
import numpy as np
import window as win
rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 3)
x = win.X(); T0 = time.time(); idle = 0
BOX = (280, 460, 20, 560)
def done(img):
    row = img[15:42, 430:850].astype(int)
    return int(((row[..., 1] > 120) & (row[..., 0] < 100) & (row[..., 2] < 100)).sum())
while time.time() - T0 < 400:
    img = win.grab()
    ans = win.solve(win.read_task(img, BOX))
    if ans is None:
        idle += 1
        if idle > 8:
            break
        time.sleep(0.4); continue
    idle = 0
    before = done(img)
    print(f"{time.time()-T0:6.1f} {ans} (green {before})", flush=True)
    win.write_number(x, ans, rng)
    ok = False
    for _ in range(12):
        time.sleep(0.1)
        if done(win.grab()) > before + 20:
            ok = True; break
    win.verdict(ok)
    if not ok:
        x.click(1223, 400); time.sleep(0.4)
    else:
        time.sleep(0.6)
print("end", flush=True)
