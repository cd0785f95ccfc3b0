#!/usr/bin/env python3
"""Orvo beside the floor (a bare Qt window showing the same picture), interleaved runs
on a virtual desktop; prints one table of medians with the ratio of each figure.

    scripts/with-display.sh python3 bench/side_by_side.py [--build build] [--rounds 7]
        [--idle 60] [--reloads 1000]

Per run: exec to the first frame on screen (the probed pixel read back when a damage
event covers it), the damage rectangles the screen took in the first 2 s, resident memory at 5 s, CPU time and context switches (wake-ups)
over the idle time, CPU for 100 drag motions, CPU and damage rectangles per frame for
60 Ctrl+wheel lines, and resident memory after the reloads (each F5 sent once the
previous reload has finished). Both programs run alone at the same place.
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from thread_counters import ThreadCounters

LEFT, TOP, ZOOM = 300, 200, 0.25


def planet_centre(left, top, zoom):
    return str(int(left + 300 * zoom)), str(int(top + 312 * zoom))


CENTRE = planet_centre(LEFT, TOP, ZOOM)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          timeout=120).stdout.split()


def cpu_ms(pid):
    """CPU time of the process's live threads, from the scheduler's nanosecond counters
    (enough to tell when it has settled; the figures use ThreadCounters)."""
    total = 0
    for path in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError):
            pass
    return total / 1e6


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def wait_for(condition, timeout=10.0, step=0.02):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


def visible_window(pid):
    windows = xdotool("search", "--onlyvisible", "--pid", pid)
    return windows[-1] if windows else None


def settle(pid, quiet_ms=1.0, timeout=30.0):
    """Waits until the process has used under `quiet_ms` of CPU in 200 ms."""
    deadline = time.monotonic() + timeout
    last = cpu_ms(pid)
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = cpu_ms(pid)
        if now - last < quiet_ms:
            return
        last = now


class Program:
    def __init__(self, name, command, reload_changes_window, env=None):
        self.name = name
        self.command = command
        self.reload_changes_window = reload_changes_window
        self.env = env


def orvo(build, home):
    folder = os.path.join(home, ".config", "Orvo")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.ini"), "w") as f:
        f.write("[Software\\Orvo]\nfirstTimeRun=false\nmaximiseFormX=%d\nmaximiseFormY=%d\n"
                "gaugeSize=%d\nopacity=100\n" % (LEFT, TOP, ZOOM * 100))
    return Program("Orvo", [os.path.join(build, "program", "planet")], True,
                   dict(os.environ, HOME=home))


def floor(build):
    return Program("floor", [os.path.join(build, "bench", "orvo_floor_window"),
                             os.path.join(build, "program", "resources", "images", "Orvo.png"),
                             str(LEFT), str(TOP)], False)


def planet_colour(program, probe):
    """The colour of the planet's centre once a program shows it."""
    process = subprocess.Popen(program.command, env=program.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)
        return subprocess.run([probe, "pixel", *CENTRE], capture_output=True, text=True,
                              check=True).stdout.strip()
    finally:
        process.kill()
        process.wait()
        time.sleep(0.5)


def run_once(program, probe, args, colour):
    figures = {}
    started = time.monotonic()  # about when the command starts
    # The frame counted is the one that shows the planet: a window that a start maps
    # and replaces, or one that shows something else first, does not count.
    out = subprocess.run([probe, "first-frame", *CENTRE, "15000", "--expect", colour,
                          *program.command], env=program.env, capture_output=True, text=True,
                         timeout=60)
    if out.returncode != 0:
        raise RuntimeError("%s: no first frame (%s)" % (program.name, out.stderr.strip()))
    pid, ms, rects = out.stdout.split()
    pid = int(pid)
    try:
        figures["exec to first frame (ms)"] = float(ms)
        figures["start: screen damage rects in 2 s"] = int(rects)
        window = wait_for(lambda: visible_window(pid))
        time.sleep(max(0.0, 5.0 - (time.monotonic() - started)))
        figures["resident at 5 s (kB)"] = resident_kb(pid)

        settle(pid)
        # Counted over every thread seen, those that end included: never below zero.
        with ThreadCounters(pid) as idle:
            time.sleep(args.idle)
        figures["idle CPU (ms/min)"] = idle.cpu_ms * 60 / args.idle
        figures["idle wake-ups (/min)"] = idle.switches * 60 / args.idle

        xdotool("mousemove", CENTRE[0], CENTRE[1], "mousedown", "1")
        settle(pid)
        steps = []
        for _ in range(100):
            steps += ["mousemove_relative", "--", "2", "1", "sleep", "0.01"]
        with ThreadCounters(pid) as drag:
            xdotool(*steps)
            settle(pid)
        figures["drag: CPU per motion (ms)"] = drag.cpu_ms / 100
        xdotool("mouseup", "1")
        settle(pid)
        window = wait_for(lambda: visible_window(pid))
        geometry = xdotool("getwindowgeometry", "--shell", window)
        place = dict(item.split("=") for item in geometry)
        figures["drag: end off by (px)"] = (abs(int(place["X"]) - LEFT - 200) +
                                            abs(int(place["Y"]) - TOP - 100))

        counter = subprocess.Popen([probe, "count-damage", window, "4"], stdout=subprocess.PIPE,
                                   text=True)
        time.sleep(0.3)
        # The pointer stays on the disk's centre as it grows, where both windows take input.
        left, top = LEFT + 200, TOP + 100
        steps, zoom = ["keydown", "ctrl"], ZOOM
        for _ in range(60):
            steps += ["mousemove", *planet_centre(left, top, zoom), "click", "4", "sleep", "0.025"]
            zoom = min(round(zoom + 0.02, 2), 1.2)
        with ThreadCounters(pid) as wheel:
            xdotool(*steps, "keyup", "ctrl")
            settle(pid)
        figures["wheel: CPU per line (ms)"] = wheel.cpu_ms / 60
        frames, rects, median, largest = map(int, counter.communicate(timeout=30)[0].split())
        figures["wheel: damage rects per frame (median)"] = median
        figures["wheel: damage rects per frame (max)"] = largest

        xdotool("mousemove", *planet_centre(left, top, zoom), "click", "1")  # focus for F5
        settle(pid)
        before = resident_kb(pid)
        for _ in range(args.reloads):
            window = visible_window(pid) or window
            xdotool("key", "F5")
            if program.reload_changes_window:
                wait_for(lambda: (visible_window(pid) or window) != window, timeout=5, step=0.005)
        settle(pid)
        figures["resident after reloads (kB)"] = resident_kb(pid)
        figures["reloads: growth (kB)"] = resident_kb(pid) - before
    finally:
        subprocess.run(["kill", str(pid)])
        wait_for(lambda: not os.path.exists("/proc/%d" % pid) or
                 open("/proc/%d/stat" % pid).read().split()[2] == "Z", timeout=5)
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--idle", type=float, default=60)
    parser.add_argument("--reloads", type=int, default=1000)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("run under scripts/with-display.sh")
    build = os.path.abspath(args.build)
    probe = os.path.join(build, "bench", "orvo_screen_probe")
    home = tempfile.mkdtemp(prefix="orvo-bench-")
    try:
        programs = [orvo(build, home), floor(build)]
        colour = planet_colour(programs[1], probe)
        results = {p.name: [] for p in programs}
        for round_number in range(args.rounds):
            order = programs if round_number % 2 == 0 else programs[::-1]
            for program in order:
                if program.name == "Orvo":
                    orvo(build, home)  # the same settings file each time
                results[program.name].append(run_once(program, probe, args, colour))
                print("round %d %s done" % (round_number + 1, program.name), file=sys.stderr)
    finally:
        shutil.rmtree(home, ignore_errors=True)

    print("%d rounds each, interleaved; idle %g s; %d reloads; medians" %
          (args.rounds, args.idle, args.reloads))
    print("%-40s %10s %10s %7s %18s" % ("figure", "Orvo", "floor", "ratio",
                                         "round ratios"))
    for key in results["Orvo"][0]:
        mine = statistics.median(r[key] for r in results["Orvo"])
        theirs = statistics.median(r[key] for r in results["floor"])
        ratio = "%.2f" % (mine / theirs) if theirs else "-"
        # Each round's own ratio: the two programs ran minutes apart on the same machine.
        rounds = sorted(a[key] / b[key] for a, b in zip(results["Orvo"], results["floor"])
                        if b[key])
        spread = "%.2f-%.2f" % (rounds[0], rounds[-1]) if rounds else "-"
        print("%-40s %10.2f %10.2f %7s %18s" % (key, mine, theirs, ratio, spread))


if __name__ == "__main__":
    main()
