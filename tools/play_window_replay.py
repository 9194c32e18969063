#!/usr/bin/env python3
"""Plays the taps of a headless playtest's trace on the game's real window, with real mouse events.

Usage: play_window_replay.py TRACE LOG WINDOW SHOTS PREFIX PACE

TRACE is what `playtest --trace` printed for a script: each pointer event and back key, and each line the game
logged, stamped with the game time. The real game logs the same marks (a tutorial's steps, a scene's load, a screen
opening, a recruit's results, a new hero's pop-up), so each event waits until the window's log (LOG, the game's output) has
shown the mark that came before it in the trace, then for as long after that mark as it came in the trace, times
PACE, or times the window's own pace where that is slower: the game's time runs behind the clock when frames
take long, and the window's pace is measured on the stretches between marks where no tap is waited for (a late
tap is safe where an early one is not). When the next mark is long overdue after taps, the last tap is given
again, up to a few times, until the mark shows (taps that fell while the game could not take them).
Recruits in the window draw other heroes than the headless game did: a new hero's pop-up that the trace did not
have is closed where the trace closed its first one, and an offer that the lobby put up by itself where the
headless game met none is closed with the back key. A screenshot goes to SHOTS before the first tap after each
mark. Exits 1, saying which mark the window never showed, when it falls behind for good.
"""
import os
import re
import subprocess
import sys
import time

MARKS = ("[Tutorial] step ", "[SceneLoading] Completed: ", "[Recruit] results shown", "[UnlockHero] shown",
         "[Screen] open ")
POPUP = "[UnlockHero] shown"
# Marks the window may lack where the headless game had them (a recruit draws other heroes, a pop-up may not
# come): waited for as long as they are due, then passed by.
SOFT = ("[Screen] open ", POPUP)
# The offers the lobby may put up by itself, which the window may meet where the headless game did not (the
# lobby's pop-ups come in turn, and a slower window reaches one before its next tap): closed with the back key.
OFFERS = ("CanvasLevelUpOfferPro", "CanvasChapterOffer", "CanvasKeyGachaOffer", "CanvasChapterRescueOffer",
          "CanvasLevelUpOffer", "CanvasKeyGachaOfferPro", "CanvasStarUpOffer", "CanvasMythicOffer",
          "CanvasRelayPack", "CanvasFirstPurchase", "CanvasNewMythicOffer")
# How often the last tap is given again when the mark after it is long overdue.
RETAPS = 4
LEVEL = re.compile(r"^\[(info|warning|error)\] ")


def mark_of(text):
    """The mark a log line stands for (a new hero's pop-up whatever hero it shows), or None."""
    text = LEVEL.sub("", text.strip())
    for prefix in MARKS:
        if text.startswith(prefix):
            return POPUP if prefix == POPUP else text
    return None


class Log:
    """The window's log, read as it grows: how often each mark has shown, and when it first did."""

    def __init__(self, path):
        self.path, self.offset, self.rest = path, 0, ""
        self.counts, self.seen = {}, {}
        self.loads = 0  # lines about a scene's load so far
        self.offers = []  # the offers opened so far, in order

    def pump(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self.rest + chunk).split("\n")
        self.rest = lines.pop()
        now = time.monotonic()
        for line in lines:
            self.loads += "[SceneLoading] " in line
            screen = LEVEL.sub("", line.strip())
            if screen.startswith("[Screen] open ") and screen.split()[-1] in OFFERS:
                self.offers.append(screen.split()[-1])
            mark = mark_of(line)
            if mark:
                self.counts[mark] = self.counts.get(mark, 0) + 1
                self.seen[(mark, self.counts[mark])] = now

    def sleep(self, seconds):
        end = time.monotonic() + seconds
        while True:
            self.pump()
            left = end - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(0.05, left))

    def wait(self, mark, count, seconds):
        """The moment the window's log first showed the mark for the count-th time, or None after SECONDS."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump()
            if (mark, count) in self.seen:
                return self.seen[(mark, count)]
            time.sleep(0.05)
        return None


def read_trace(path):
    events = []
    with open(path, encoding="utf-8") as trace:
        for line in trace:
            words = line.rstrip("\n").split(" ", 3)
            if words[0] == "where":
                break  # what follows found places for the window's own play, and is not replayed
            if len(words) >= 3 and words[0] == "trace":
                events.append((float(words[1]), words[2], words[3] if len(words) > 3 else ""))
    return events


def main():
    trace_path, log_path, window, shots, prefix, pace = sys.argv[1:7]
    pace = float(pace)
    events = read_trace(trace_path)
    log = Log(log_path)
    closer = None  # where the trace closed its first new hero's pop-up
    # the screens the headless game opened: an offer among them is the script's own, and is left to it
    opened = {rest.split()[-1] for _, kind, rest in events if kind == "log" and rest.startswith("[Screen] open ")}
    for index, (_, kind, rest) in enumerate(events):
        if kind == "log" and mark_of(rest) == POPUP:
            closer = next((r for _, k, r in events[index:] if k == "down"), None)
            break

    def xdotool(*args):
        subprocess.run(["xdotool", *args], check=True)

    def shot(name):
        shot.count += 1
        name = re.sub(r"[^A-Za-z0-9]+", "_", name).strip("_")[:48]
        subprocess.run(["import", "-window", "root", os.path.join(shots, f"{prefix}_{shot.count:03d}_{name}.png")],
                       check=False)

    shot.count = 0
    counts = {}  # marks of the trace so far
    mark, mark_time, mark_wall, shot_due = None, 0.0, time.monotonic(), False
    last_time, last_wall, last_mark_time = 0.0, time.monotonic(), 0.0
    popups, extra_closed, taps, offers_seen, offers_closed = 0, 0, 0, 0, 0
    measured, tapped, last_down = 1.0, False, None
    loads_at_down, late = 0, 0.0  # the scene load lines at the last tap; how late the last mark came

    def tap(at):
        xdotool("mousemove", "--window", window, *at.split(), "click", "1")

    for when, kind, rest in events:
        if kind == "log":
            found = mark_of(rest)
            if not found:
                continue
            counts[found] = counts.get(found, 0) + 1
            if found == POPUP:
                popups += 1
            # The window must show it within the time the trace took to reach it, paced, and some more.
            paced = max(pace, measured * 1.15)
            budget = 60 + paced * (when - last_mark_time) * 2
            # A mark that may not come is waited for a little longer than it is due, and longer still while
            # the window runs late (a scene's load on a loaded machine, and the screen that opens over it).
            nominal = max(mark_wall + paced * (when - mark_time), last_wall)
            due = nominal + (3 + min(late, 30) if found.startswith(SOFT) else 10)
            seen = log.wait(found, counts[found], max(0.0, due - time.monotonic()))
            if seen is None and found.startswith(SOFT):
                continue  # the window did without it: the taps after it fall on what is there
            # More than one tap may have fallen (a spin still turning when the next came, on a loaded
            # machine): the last one again, a few times, each once the game has had time to answer it.
            # A tap that began a scene's load is not given again: its mark is only slow to come.
            retaps = 0
            while seen is None and last_down and log.loads == loads_at_down and retaps < RETAPS:
                retaps += 1
                print(f"play_window: no '{found}' yet: the last tap once more ({retaps})", file=sys.stderr)
                tap(last_down)
                seen = log.wait(found, counts[found], 4 * paced)
            if seen is None:
                seen = log.wait(found, counts[found], max(0.0, mark_wall + budget - time.monotonic()))
            if seen is not None and mark and not tapped and when - mark_time >= 2:
                # A stretch the game played by itself: how much slower than the headless game the window went.
                ratio = (seen - mark_wall) / (when - mark_time)
                measured = max(ratio, (measured + ratio) / 2)
            last_mark_time, tapped, last_down = when, False, None
            if seen is not None:
                late = max(0.0, seen - nominal)
            if seen is None:
                print(f"play_window: the window's log never showed '{found}' (number {counts[found]}) "
                      f"within {budget:.0f} s", file=sys.stderr)
                return 1
            mark, mark_time, mark_wall, shot_due = found, when, seen, True
            continue
        if kind not in ("down", "move", "up", "wheel", "back"):
            continue
        gap = when - last_time
        paced = max(pace, measured * 1.15)
        target = max(mark_wall + paced * (when - mark_time) + 0.3, last_wall + (paced * gap if gap > 0.1 else gap))
        log.sleep(max(0.0, target - time.monotonic()))
        if kind == "down":
            while offers_seen < len(log.offers):
                offer = log.offers[offers_seen]
                offers_seen += 1
                if offer in opened:
                    continue
                log.sleep(2)  # its buttons come after its banner
                shot(offer)
                xdotool("key", "--window", window, "Escape")
                offers_closed += 1
                log.sleep(1)
            while closer and log.counts.get(POPUP, 0) > popups + extra_closed:
                log.sleep(2)  # its hero steps in before a tap closes it
                shot("new_hero")
                tap(closer)
                extra_closed += 1
                log.sleep(1)
            if shot_due:
                shot(mark or "start")
                shot_due = False
            xdotool("mousemove", "--window", window, *rest.split(), "mousedown", "1")
            taps += 1
            tapped, last_down = True, rest
            log.pump()
            loads_at_down = log.loads
        elif kind == "move":
            xdotool("mousemove", "--window", window, *rest.split())
        elif kind == "up":
            xdotool("mousemove", "--window", window, *rest.split(), "mouseup", "1")
        elif kind == "wheel":
            # A notch away from the player is button 4, towards 5; to the right 7, to the left 6.
            dx, dy = (round(float(value)) for value in rest.split())
            for notches, button in ((dy, "4" if dy > 0 else "5"), (dx, "7" if dx > 0 else "6")):
                if notches:
                    xdotool("click", "--repeat", str(abs(notches)), "--delay", "20", button)
        else:
            xdotool("key", "--window", window, "Escape")
        last_time, last_wall = when, time.monotonic()
    print(f"replayed {taps} taps over {sum(counts.values())} marks; {extra_closed} more new heroes' pop-ups and "
          f"{offers_closed} offers closed; the window played at {measured:.2f} times the headless game's time")
    return 0


if __name__ == "__main__":
    sys.exit(main())
