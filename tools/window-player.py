#!/usr/bin/python3
"""Plays arena matches in a real window the way a person at the keyboard would.

It starts a virtual display (Xvfb), opens the game there with no built-in player,
and then knows only what the screen shows: every decision comes from the pixels of a
screenshot of the display (xwd), never from the game's state, files or log. It
steers with the arrow keys alone (xdotool key down / key up, eight directions).

How it sees (colours the arena draws for the player to read):
  - food it can eat now: the dark ink outline rings on the ground;
  - danger: the vermilion teeth ring and triangle badge of a bigger dragon;
  - prey: the blue ring and disc badge of a smaller dragon;
  - itself: the middle of the screen, where the camera keeps the player's dragon;
  - the end: the row of gold (won) or blue (lost) faces of the result screen.
How it steers: each of the eight directions is scored by the food and prey ahead of
it (closer and bigger counts more) against the danger in and near that direction
(a bigger dragon within reach outweighs any food); it keeps its heading unless
another direction is clearly better, and when the picture stops moving while a key
is held (a wall, a fence) it turns away for a moment.

Usage: tools/window-player.py [--matches 8] [--maps beach,farm,japan] [--out DIR]
       [--game build/dev/skyfang] [--keep-shots N] [--seed 1]
Prints one line per match and a summary; keeps the screenshots of the first won
match (one every --shot-every seconds) in DIR/won-match/.
"""
import argparse
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import numpy as np

WIDTH, HEIGHT = 1280, 720
# Where the camera holds the player's dragon on a 1280 x 720 window (the rig's offset).
PLAYER_AT = np.array([628.0, 345.0])
# Screen parts that are interface, not arena: leaderboard, clock and level bar, kills,
# settings, the banner.
UI_BOXES = [(0, 0, 318, 262), (545, 0, 775, 108), (1105, 90, 1275, 165), (1190, 0, 1280, 85), (0, 655, 1280, 720)]
CELL = 16  # pixels per cell of the coarse maps


# ---------------------------------------------------------------- the screen

def capture(display):
    """The display as an H x W x 3 array of RGB bytes (xwd's ZPixmap, 32 bits)."""
    raw = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True, check=True).stdout
    h = struct.unpack(">25I", raw[:100])
    header_size, width, height, byte_order, bpl, ncolors = h[0], h[4], h[5], h[7], h[12], h[19]
    a = np.frombuffer(raw, dtype=np.uint8, count=height * bpl, offset=header_size + ncolors * 12)
    a = a.reshape(height, bpl)[:, : width * 4].reshape(height, width, 4)
    return a[:, :, [2, 1, 0]] if byte_order == 0 else a[:, :, [1, 2, 3]]


def save_png(path, rgb):
    h, w, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[y].tobytes() for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 3)) + chunk(b"IEND", b""))


def near(img, rgb, tol):
    d = np.abs(img.astype(np.int16) - np.array(rgb, dtype=np.int16))
    return (d <= tol).all(axis=2)


def cells(mask):
    """Counts of set pixels per CELL x CELL cell, UI boxes cleared."""
    m = mask.copy()
    for x0, y0, x1, y1 in UI_BOXES:
        m[y0:y1, x0:x1] = False
    h, w = m.shape
    return m[: h // CELL * CELL, : w // CELL * CELL].reshape(h // CELL, CELL, w // CELL, CELL).sum(axis=(1, 3))


def points(counts, minimum):
    """Things on the grid of cells: 8-connected groups of cells with at least minimum
    pixels each, as (centre in pixels, pixel count)."""
    on = counts >= minimum
    seen = np.zeros_like(on)
    h, w = on.shape
    found = []
    for y0, x0 in zip(*np.nonzero(on)):
        if seen[y0, x0]:
            continue
        stack, total, sx, sy = [(y0, x0)], 0.0, 0.0, 0.0
        seen[y0, x0] = True
        while stack:
            y, x = stack.pop()
            n = float(counts[y, x])
            total += n
            sx += n * (x * CELL + CELL / 2)
            sy += n * (y * CELL + CELL / 2)
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    yy, xx = y + dy, x + dx
                    if 0 <= yy < h and 0 <= xx < w and on[yy, xx] and not seen[yy, xx]:
                        seen[yy, xx] = True
                        stack.append((yy, xx))
        found.append((np.array([sx / total, sy / total]), total))
    return found


class Sight:
    """What one screenshot shows."""

    def __init__(self, img):
        i = img.astype(np.int16)
        r, g, b = i[:, :, 0], i[:, :, 1], i[:, :, 2]
        # Ink (43, 33, 24) at 0.9 over sand, grass or tiles: (51-63, 46-53, 28-41).
        food = (r >= 38) & (r <= 68) & (g >= 30) & (g <= 58) & (b >= 16) & (b <= 46) & (r - b >= 9) & (r - b <= 32) & (r - g <= 16)
        # Vermilion teeth and triangle (213, 94, 0), the teeth laid over the ground at 0.9.
        danger = (np.abs(r - 214) <= 14) & (np.abs(g - 100) <= 14) & (b <= 26)
        # Blue prey ring (0, 114, 178) over the ground at 0.85, and the solid disc badge;
        # beach balls and surfboards are bluer.
        prey = (r < 45) & (g > 105) & (g < 140) & (b > 150) & (b < 195) & (b - g < 70)
        # Itself: the navy disc of its own badge, beside its name above the dragon; the
        # dragon is below and right of it (the camera's lag moves both a little).
        # Without it in sight, where its label would be at rest.
        self.me, label = PLAYER_AT.copy(), (560, 265, 705, 325)
        box = i[200:450, 450:800]
        br, bg, bb = box[:, :, 0], box[:, :, 1], box[:, :, 2]
        navy = (br >= 12) & (br <= 50) & (bg >= 20) & (bg <= 60) & (bb >= 44) & (bb <= 92) & (bb - br >= 22) & (bb - bg >= 14)
        if navy.sum() > 150:
            ys, xs = np.nonzero(navy)
            badge = np.array([xs.mean() + 450, ys.mean() + 200])
            k = math.sqrt(navy.sum() / 640.0)
            self.me = badge + np.array([35.0, 55.0]) * k
            label = (badge[0] - 25 * k, badge[1] - 20 * k, badge[0] + 80 * k, badge[1] + 20 * k)
        # The map's edge (water, earth, hedge) lies beyond the ground.
        edge = near(img, (63, 167, 214), 10) | near(img, (109, 82, 53), 8) | near(img, (77, 122, 58), 8)
        self.edge = points(cells(edge), 200)
        self.food = [(a, n) for a, n in points(cells(food), 4)
                     if not (label and label[0] <= a[0] <= label[2] and label[1] <= a[1] <= label[3])]
        self.danger = points(cells(danger), 5)
        self.prey = points(cells(prey), 5)
        # The result screen's row of five faces at the right edge (gold won, blue lost):
        # four points of each face, all of them, so a yellow taxi there is no win.
        spots = [img[400 + dy, cx + dx] for cx in (980, 1044, 1108, 1172, 1236) for dx, dy in ((0, 18), (-20, 0), (20, 0), (0, -18))]
        self.won = sum(bool(np.all(np.abs(p.astype(int) - (255, 214, 64)) <= 12)) for p in spots) == len(spots)
        self.lost = sum(bool(np.all(np.abs(p.astype(int) - (120, 170, 255)) <= 12)) for p in spots) == len(spots)
        # The banner over the field at the end: "You were eaten!" is wider than
        # "Time is up!" (about 340 against 230 pixels of gold letters).
        band = i[250:310, 300:980]
        gold = (band[:, :, 0] > 230) & (band[:, :, 1] > 180) & (band[:, :, 1] < 230) & (band[:, :, 2] < 120)
        columns = np.nonzero(gold.any(axis=0))[0]
        self.banner_width = int(columns.max() - columns.min()) if gold.sum() > 1500 else 0
        # A small grey picture for telling whether the view moves.
        self.thumb = img[120:640:8, 200:1080:8].mean(axis=2)


# ---------------------------------------------------------------- steering

DIRECTIONS = [(math.cos(a), -math.sin(a)) for a in (i * math.pi / 4 for i in range(8))]  # screen: y down
KEYS = {0: ["Right"], 1: ["Right", "Up"], 2: ["Up"], 3: ["Up", "Left"], 4: ["Left"], 5: ["Left", "Down"],
        6: ["Down"], 7: ["Down", "Right"]}
DEPTH = 1.55  # the camera's slant: a pixel up the screen is this much farther than one across


def ground_vector(at, me=PLAYER_AT):
    v = at - me
    return np.array([v[0], v[1] * DEPTH])


FLEE = 420        # ground pixels: a bigger dragon this close is run from
PREY_REACH = 380  # a smaller dragon this close is worth chasing
GIVE_UP = 4.0     # seconds on one bite without eating it: another one


class Pilot:
    """Chooses the direction to hold from one sight at a time, with a little memory: the
    bite it is going for, and a detour while something stands in the way."""

    def __init__(self):
        self.current = 2
        self.target = None          # screen position of the bite it is going for
        self.target_since = 0.0
        self.avoid = []             # (screen position, until): bites given up on
        self.detour_until = 0.0
        self.detour = None

    def blocked(self, now):
        """The view stood still under a held key: go round for a moment, on the side of the bite."""
        side = [(self.current + 2) % 8, (self.current + 6) % 8]
        if self.target is not None:
            v = ground_vector(self.target, self.me)
            side.sort(key=lambda k: -float(np.dot(DIRECTIONS[k], v)))
        self.detour = side[0] if self.detour is None else (self.detour + 4) % 8
        self.detour_until = now + 1.0

    def choose(self, sight, now):
        self.me = sight.me
        dirs = [np.array(d) for d in DIRECTIONS]
        # The map's edge nearby: nothing to eat beyond it.
        away = np.zeros(2)
        for at, n in sight.edge:
            v = ground_vector(at, self.me)
            dist = max(math.hypot(*v), 1.0)
            if dist < 500:
                away -= v / dist * n / 256
        threats = []
        for at, n in sight.danger:
            v = ground_vector(at, self.me)
            dist = math.hypot(*v)
            if dist < FLEE:
                threats.append((v / max(dist, 1.0), dist, n))
        if threats:
            scores = []
            for k, u in enumerate(dirs):
                s = 0.0
                for unit, dist, n in threats:
                    s -= (float(np.dot(u, unit)) + 1.0) * min(n, 40) / (dist / 100 + 0.3) ** 2
                s += 2 * float(np.dot(u, away))  # not into a corner
                scores.append(s + (abs(s) * 0.1 if k == self.current else 0))
            self.target = None
            self.current = int(np.argmax(scores))
            return self.current
        if now < self.detour_until and self.detour is not None:
            self.current = self.detour
            return self.current
        self.detour = None
        self.avoid = [(a, t) for a, t in self.avoid if t > now]
        best, chosen, kept = 0.0, None, None
        for at, n, weight, reach in [(a, n, 1.0, 1e9) for a, n in sight.food] + [(a, n, 3.0, PREY_REACH) for a, n in sight.prey]:
            v = ground_vector(at, self.me)
            dist = math.hypot(*v)
            if dist < 6 or dist > reach:
                continue
            if any(np.linalg.norm(at - a) < 50 for a, _ in self.avoid):
                continue
            if self.target is not None and np.linalg.norm(at - self.target) < 45:
                kept = at
            turn = 1.0 - float(np.dot(dirs[self.current], v / dist))
            # Nearest first: far-off things merge into big blobs on the grid, so size counts little.
            value = weight * math.sqrt(min(n, 150.0)) / (dist + 30) ** 2 / (1 + 0.3 * turn)
            if value > best:
                chosen, best = at, value
        if kept is not None and now - self.target_since < GIVE_UP:
            chosen = kept  # stay with the bite until it is eaten
        elif kept is not None:
            self.avoid.append((kept, now + 6))
        if chosen is None:
            # Nothing to eat in sight: away from the edge, towards the middle of the map.
            if np.linalg.norm(away) > 0.05:
                self.current = int(np.argmax([float(np.dot(u, away)) for u in dirs]))
            return self.current
        if kept is None or chosen is not kept:
            self.target_since = now
        self.target = chosen
        v = ground_vector(chosen, self.me)
        self.current = int(np.argmax([float(np.dot(u, v)) for u in dirs]))
        return self.current


class Keys:
    def __init__(self, display, window):
        self.display, self.window, self.held = display, window, set()

    def hold(self, keys):
        want = set(keys)
        up, down = self.held - want, want - self.held
        args = []
        if up:
            args += ["keyup", "--window", self.window] + sorted(up)
        if down:
            args += ["keydown", "--window", self.window] + sorted(down)
        if args:
            subprocess.run(["xdotool"] + args, env=dict(os.environ, DISPLAY=self.display), check=False)
        self.held = want

    def release(self):
        self.hold([])


# ---------------------------------------------------------------- one match

def find_window(display, timeout=20):
    env = dict(os.environ, DISPLAY=display)
    end = time.time() + timeout
    while time.time() < end:
        out = subprocess.run(["xdotool", "search", "--name", "Sky Fang Clash"], capture_output=True, text=True, env=env)
        ids = out.stdout.split()
        if ids:
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], env=env, check=False)
            return ids[0]
        time.sleep(0.2)
    return None


def play_match(args, display, data_dir, scene, seed, shots_dir):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    log = open(os.path.join(shots_dir or tempfile.gettempdir(), "game-output.txt"), "w")
    game = subprocess.Popen([args.game, "--window", f"{WIDTH}x{HEIGHT}", "--scene", scene, "--data-dir", data_dir,
                             "--seed", str(seed)], env=env, stdout=log, stderr=subprocess.STDOUT)
    result = {"scene": scene, "seed": seed, "result": "none", "seconds": 0.0}
    try:
        window = find_window(display)
        if not window:
            result["result"] = "no window"
            log.flush()
            with open(log.name) as f:
                print("  the game opened no window:", " | ".join(f.read().splitlines()[-3:]), file=sys.stderr)
            return result
        keys = Keys(display, window)
        start = time.time()
        pilot, still_since, last_thumb = Pilot(), None, None
        next_shot, shot, next_log = 0.0, 0, 0.0
        frames = 0
        while time.time() - start < args.limit:
            if game.poll() is not None:
                result["result"] = f"game exited ({game.returncode})"
                break
            img = capture(display)
            now = time.time() - start
            sight = Sight(img)
            frames += 1
            if shots_dir and now >= next_shot:
                save_png(os.path.join(shots_dir, f"{shot:03d}-{now:05.1f}s.png"), img)
                shot += 1
                next_shot = now + args.shot_every
            if sight.won or sight.lost:
                keys.release()
                result["result"] = "won" if sight.won else "lost"
                result["seconds"] = round(now, 1)
                result["eaten"] = result["result"] == "lost" and sight.banner_width > 290
                if shots_dir:
                    save_png(os.path.join(shots_dir, f"{shot:03d}-{now:05.1f}s-result.png"), img)
                break
            # The view stands still while a key is held: something is in the way.
            if last_thumb is not None and keys.held and now > 5:
                moving = float(np.abs(sight.thumb - last_thumb).mean())
                if moving < 0.6:
                    still_since = still_since if still_since is not None else now
                    if now - still_since > 0.35:
                        pilot.blocked(now)
                        still_since = None
                else:
                    still_since = None
            last_thumb = sight.thumb
            current = pilot.choose(sight, now)
            keys.hold(KEYS[current])
            if args.verbose and now >= next_log:
                next_log = now + 1
                print(f"  {now:5.1f} s food {len(sight.food):3d} danger {len(sight.danger):2d} prey {len(sight.prey):2d}"
                      f" -> {'+'.join(KEYS[current])}", file=sys.stderr, flush=True)
            time.sleep(0.02)
        keys.release()
        result["frames"] = frames
        return result
    finally:
        log.close()
        if game.poll() is None:
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()


def start_display():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--matches", type=int, default=8)
    p.add_argument("--maps", default="beach,farm,japan")
    p.add_argument("--game", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "dev", "skyfang"))
    p.add_argument("--out", default="window-player-out")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--limit", type=float, default=95, help="seconds a match may take in all")
    p.add_argument("--shot-every", type=float, default=3.0)
    p.add_argument("--fresh", action="store_true", help="a new data folder for every match")
    p.add_argument("--keep-all", action="store_true", help="keep every match's screenshots")
    p.add_argument("--verbose", action="store_true", help="what it sees and does, once a second")
    args = p.parse_args()
    maps = [m for m in args.maps.split(",") if m]
    os.makedirs(args.out, exist_ok=True)
    xvfb, display = start_display()
    data_root = tempfile.mkdtemp(prefix="window-player-")
    results, kept = [], False
    try:
        for i in range(args.matches):
            data_dir = os.path.join(data_root, str(i) if args.fresh else "player")
            shots = os.path.join(args.out, f"match-{i + 1}")
            shutil.rmtree(shots, ignore_errors=True)
            os.makedirs(shots)
            r = play_match(args, display, data_dir, maps[i % len(maps)], args.seed + i, shots)
            if r["result"] == "no window":
                # The last game may still hold the data folder for a moment: once more.
                time.sleep(3)
                r = play_match(args, display, data_dir, maps[i % len(maps)], args.seed + i, shots)
            r.setdefault("eaten", False)
            results.append(r)
            print(f"match {i + 1}: {r['scene']:<6} {r['result']:<5} after {r['seconds']:5.1f} s"
                  f"{' (eaten)' if r['eaten'] else ''}  {r.get('frames', 0)} frames", flush=True)
            if r["result"] == "won" and not kept:
                kept = True
                won = os.path.join(args.out, "won-match")
                shutil.rmtree(won, ignore_errors=True)
                shutil.move(shots, won)
            elif not args.keep_all:
                shutil.rmtree(shots, ignore_errors=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(data_root, ignore_errors=True)
    wins = sum(r["result"] == "won" for r in results)
    eaten = sum(r["eaten"] for r in results)
    clock = sum(r["result"] == "lost" and not r["eaten"] for r in results)
    other = len(results) - wins - eaten - clock
    print(f"{len(results)} matches: {wins} won, {eaten} eaten, {clock} lost on the clock"
          + (f", {other} not played to the end" if other else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
