"""What the kill scripts share in Python: reading a save, and the aimed kill.

A kill script's play marks each claim with two `where` lines: `where CLAIM` just before the claim's tap and
`where PANEL` just after it. The driver prints each at once, so this side knows when the tap is given and
when its frames are done; the save file shows when the claim's write begins (`userdata.json.tmp` appears) and
when it is in place (the file is renamed over).

    kill_common.py record SAVE PLAN -- COMMAND...   plays the round to its end three times with no kill and fills
                                                  the folder PLAN: for each claim, how long after its tap its
                                                  save was in place, and every save the rounds wrote
    kill_common.py kill SAVE PLAN -- COMMAND...     plays the round and kills it with SIGKILL at a moment drawn
                                                  at random from a claim's tap to a little past its save, then
                                                  prints "MOMENT CLAIM MS": before (the tap not done and the
                                                  write not begun), inside (the claim begun, its save not yet
                                                  in place) or after (its save in place), the claim's number
                                                  and the milliseconds after its tap; "missed" when the round
                                                  ended first

The state scripts import from here what they read of a save: `plain`, `held`, `gained`, `negative`, `written`,
and `pay` and `off` for a wallet's gains against the claims on file.
"""

import json
import os
import random
import select
import signal
import subprocess
import sys
import time


def plain(value):
    """A written save wraps a live value as {"Value": ...}; a hand-made one holds it plain."""
    return value["Value"] if isinstance(value, dict) and "Value" in value else value


def amount(value):
    value = plain(value)
    return value["v"] * 1000 ** value["m"]


def key(item):
    """One wallet holding's key in either form of the save: its type, and its element or hero when it has one."""
    parts = [str(plain(item["ResourceType"]))]
    for extra in ("ElementType", "HeroId"):
        if extra in item:
            parts.append(str(plain(item[extra])))
    return ":".join(parts)


def held(save):
    """The wallet, {key: amount}, with the keys of `key` (gold is "1", gems "2")."""
    return {key(item): amount(item["Amount"]) for item in save["ResourceData"]["gameResources"]}


# The wallet's key (see `key`) of each resource kind the tables name.
KEYS = {"Gold": "1", "Gem": "2", "Energy": "3", "KeyGacha": "6", "Scroll": "12", "Compass": "22", "DevilStone": "23"}
# The kinds a claim's pay is checked in: energy comes back by itself, so what the wallet holds of it shows nothing.
COUNTED = ("Gold", "Gem", "KeyGacha", "Scroll")


def gained(save, base):
    """What SAVE's wallet holds more than BASE's, {kind: amount} for each kind of KEYS, to the unit."""
    now, before = held(save), held(base)
    return {kind: round(now.get(k, 0) - before.get(k, 0)) for kind, k in KEYS.items()}


def pay(expected, rewards, times=1):
    """Adds TIMES the table's REWARDS ([{"ResourceType", "Amount"}]) to EXPECTED {kind: amount}, in its kinds."""
    for reward in rewards:
        if reward["ResourceType"] in expected:
            expected[reward["ResourceType"]] += reward["Amount"] * times


def off(expected, save, base):
    """The wallet keys of the kinds of EXPECTED {kind: amount} in which SAVE gained other than that since BASE."""
    gains = gained(save, base)
    return [KEYS[kind] for kind, amount in expected.items() if gains[kind] != amount]


def negative(save):
    """The holdings below 0, as a text, or ""."""
    return ",".join(f"{k}={v:g}" for k, v in held(save).items() if v < 0)


def written(save, plan, sections):
    """Whether SAVE is one that the round without a kill wrote, as far as the claims go: "N -" when its
    SECTIONS (JSON pointers) are those of the round's saves from the N-th on and its wallet that of one of
    them, else "N what" with what is wrong ("-1" when no save of the round held those sections)."""

    def at(data, pointer):
        for part in pointer.strip("/").split("/"):
            data = data[int(part)] if isinstance(data, list) else data[part]
        return strip(data)

    def strip(value):  # the same values in either form of the save
        if isinstance(value, dict):
            value = plain(value)
        if isinstance(value, dict):
            return {k: strip(v) for k, v in value.items() if k != "StackKey"}
        if isinstance(value, list):
            return [strip(v) for v in value]
        return value

    claims = [at(save, pointer) for pointer in sections]
    wallet = held(save)
    versions = sorted(name for name in os.listdir(plan) if name.startswith("save") and name.endswith(".json"))
    first, wallets = -1, []
    for number, name in enumerate(versions):
        clean = json.load(open(os.path.join(plan, name)))
        if [at(clean, pointer) for pointer in sections] == claims:
            first = number if first < 0 else first
            wallets.append(held(clean))
    faults = [f"holdings below 0: {negative(save)}"] if negative(save) else []
    if first < 0:
        faults.append(f"claims on file that no round without a kill wrote ({', '.join(sections)})")
    elif wallet not in wallets:
        off = {k: (wallets[0].get(k, 0), v) for k, v in wallet.items() if v != wallets[0].get(k, 0)}
        faults.append(f"the wallet is off for these claims (as written, as on file): {off}")
    return f"{first} {'; '.join(faults) or '-'}"


def version(path):
    try:
        info = os.stat(path)
        return (info.st_ino, info.st_mtime_ns, info.st_size)
    except FileNotFoundError:
        return None


class Round:
    """One round of the play, watched: the claim markers as they come and the save's writes."""

    def __init__(self, command, save, keep=None, prefix=""):
        self.save, self.tmp, self.keep, self.prefix = save, save + ".tmp", keep, prefix
        self.kept = 0
        log = open(f"{keep}/round.log", "wb") if keep else subprocess.DEVNULL
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log)
        os.set_blocking(self.process.stdout.fileno(), False)
        self.start = time.monotonic()
        self.pending = b""
        self.markers = 0  # `where` lines read: 2k - 1 is claim k's tap, 2k its end
        self.claims = []  # for each claim: {"tap", "done", "write", "saved"} in seconds from the start
        self.last = version(save)
        self.ended = False

    def now(self):
        return time.monotonic() - self.start

    def poll(self, seconds):
        """Reads what the driver printed and looks at the save once; False once the driver has ended."""
        out = self.process.stdout.fileno()
        ready, _, _ = select.select([out], [], [], seconds)
        if ready:
            chunk = os.read(out, 65536)
            if not chunk:
                self.ended = True
            self.pending += chunk
            *lines, self.pending = self.pending.split(b"\n")
            for line in lines:
                if line.startswith(b"where "):
                    self.markers += 1
                    if self.markers % 2:
                        self.claims.append({"tap": self.now()})
                    else:
                        self.claims[-1]["done"] = self.now()
        current = version(self.save)
        changed = current != self.last
        if changed:
            self.last = current
            if self.keep and current:
                self.kept += 1
                kept = f"{self.keep}/save{self.prefix}{self.kept:04}.json"
                with open(self.save, "rb") as source, open(kept, "wb") as copy:
                    copy.write(source.read())
        if self.claims:
            claim = self.claims[-1]
            if "write" not in claim and (changed or os.path.exists(self.tmp)):
                claim["write"] = self.now()
            if changed:
                claim.setdefault("saved", self.now())
        return not self.ended

    def finish(self, seconds=0.0002):
        while self.poll(seconds):
            pass
        return self.process.wait()


def record(save, plan, command, rounds=3):
    os.makedirs(plan, exist_ok=True)
    for name in os.listdir(plan):
        os.remove(os.path.join(plan, name))
    with open(save, "rb") as source:
        base = source.read()
    with open(os.path.join(plan, "save0000.json"), "wb") as copy:
        copy.write(base)  # what is on file before the game's first write
    # The same round a few times, its saves kept together: a look at the file can miss one of two writes that
    # come close together, seldom the same one each time.
    for number in range(rounds):
        with open(save, "wb") as again:
            again.write(base)
        round_ = Round(command, save, keep=plan, prefix=f"{number + 1}-")
        code = round_.finish()
        if code != 0:
            print(f"the round without a kill failed (exit {code}):", file=sys.stderr)
            sys.stderr.write(open(os.path.join(plan, "round.log")).read())
            return code
        if number == 0:
            watched = round_
    if not watched.claims:
        print("the round marked no claim", file=sys.stderr)
        return 1
    # Each claim's moments from its tap: the write begun and in place. A claim whose save waits for the next
    # one's write is aimed up to that write.
    windows, later = [], None
    for claim in reversed(watched.claims):
        later = claim if "saved" in claim else later
        saved = (later or {}).get("saved", claim.get("done", claim["tap"]) + 0.05)
        write = min((later or {}).get("write", saved), saved)
        windows.append([write - claim["tap"], saved - claim["tap"]])
    json.dump({"windows": list(reversed(windows))}, open(os.path.join(plan, "windows.json"), "w"))
    return 0


def kill(save, plan, command):
    windows = json.load(open(os.path.join(plan, "windows.json")))["windows"]
    aim = random.randrange(len(windows))
    # A third of the kills each before the claim's write, during it and after it, by the round without a kill.
    write, saved = windows[aim]
    low, high = random.choice(((0, write), (write, saved), (saved, 1.5 * saved)))
    delay = random.uniform(low, high)
    watched = Round(command, save)
    moment = "missed"
    while watched.poll(0.0002):
        if len(watched.claims) <= aim:
            continue
        claim = watched.claims[aim]
        if watched.now() - claim["tap"] < delay:
            continue
        os.kill(watched.process.pid, signal.SIGKILL)
        watched.process.wait()
        watched.poll(0)  # what the driver printed before it died still counts
        claim = watched.claims[aim]
        if "saved" in claim:
            moment = "after"
        elif "done" in claim or "write" in claim:
            moment = "inside"
        else:
            moment = "before"
        break
    watched.finish(0.05)
    print(moment, aim + 1, round(delay * 1000, 1))
    return 0


if __name__ == "__main__":
    what, save, plan, dash, *command = sys.argv[1:]
    if what not in ("record", "kill") or dash != "--" or not command:
        sys.exit(__doc__)
    sys.exit((record if what == "record" else kill)(save, plan, command))
