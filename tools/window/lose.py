# Loses a Rove Rozo level in the window: each bird let go without a pull; the split button and the clock
# used once each, with a picture of both.
import time, random
import window as win
from rove import bird_loaded
from PIL import Image
rng = random.Random(11); x = win.X()
launches = 0; split_used = False; clock_used = False; T0 = time.time()
def snap(name):
    win.shot(name)
idle = 0
while time.time() - T0 < 300:
    img = win.grab()
    if not bird_loaded(img):
        ans = win.solve(win.read_task(img))
        if ans is None:
            idle += 1
            if idle > 10: break
            time.sleep(0.5); continue
        idle = 0
        win.write_number(x, ans, rng)
        ok = False
        for _ in range(10):
            time.sleep(0.05)
            if bird_loaded(win.grab(), False): ok = True; break
        win.verdict(ok)
        if not ok:
            x.click(1223, 400); time.sleep(0.3); continue
    launches += 1
    if launches == 3 and not clock_used:
        time.sleep(0.3); snap("lost-run-clock-offered"); x.click(1115, 60); clock_used = True
        time.sleep(0.5); snap("lost-run-clock-tapped")
    x.click(150, 650)
    print(f"{time.time()-T0:6.1f} launch {launches}", flush=True)
    if launches == 2 and not split_used:
        time.sleep(0.15); snap("lost-run-split-offered"); x.click(98, 573); split_used = True
        time.sleep(0.1); snap("lost-run-split-used")
    time.sleep(0.4)
snap("lost-run-end")
print("end", launches, flush=True)
