#!/usr/bin/env python3
"""Kill test: plays scripted saves through the real game and kills it (-9) at random moments, then checks
the saved game: it must pass SQLite's integrity check, hold every value the game acknowledged (printed
back after its write), and hold a new career whole or not at all.

usage: kill_test.py --binary build/asan/ballast [--kills N] [--seed S]
"""
import argparse
import os
import random
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

# Keys of a new career: present all together or none at all.
NEW_CAREER = ["lng", "weapon1S", "weapon2S", "weapon3S", "weapon4S", "weapon5S", "BoatTask", "skillSudakS",
              "skillMinogaS", "skillKasatkaS", "skillKarpS", "skillAgS", "effectBoatsmanS", "effectKondElecricS",
              "effectMinnoMashKondS", "effectRulevoiKondS", "effectStMashSodergatelS", "numBoatS", "tonnAllS",
              "airAllS", "warAllS", "cargoAllS", "lainAllS", "Date", "appPointS"]
# Keys the script writes, apart from the game's own.
KEYS = ["burst%d" % i for i in range(40)]
WRITES_PER_RUN = 3000
# Every so many runs start on a new store, so kills also land in the first start.
FRESH_EVERY = 4


def value_text(rng, n):
    kind = rng.randrange(3)
    if kind == 0:
        return str(rng.randrange(-2**31, 2**31))
    if kind == 1:
        return "%.2f" % rng.uniform(-1e5, 1e5)
    return '"v%d-%d"' % (n, rng.randrange(10**6))


def as_float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def stored_text(kind, value):
    """The value as `pref` prints it, to compare with what was acknowledged."""
    if kind == "int":
        return str(value)
    if kind == "string":
        return '"%s"' % value
    return repr(as_float32(value))


def same(acknowledged, kind, value):
    if kind != "float":
        return acknowledged == stored_text(kind, value)
    try:
        return abs(as_float32(float(acknowledged)) - as_float32(value)) <= 1e-6 * max(1.0, abs(value))
    except ValueError:
        return False


def one_run(binary, store, rng, writes, kill_within):
    """Plays a script of writes, each read back with `pref`; kills it at a random moment within
    kill_within seconds (never, when None). Returns the acknowledged values, how many, the one write
    that may have landed unacknowledged, the exit code and the seconds it ran."""
    lines = ["run 0.05"]
    planned = []
    for n in range(writes):
        key = rng.choice(KEYS)
        text = value_text(rng, n)
        planned.append((key, text))
        lines += ["store %s %s" % (key, text), "pref %s" % key]
    script = store + ".script.txt"
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    # Line-buffered, so each value read back leaves the game the moment it is printed.
    # (stdbuf preloads a library, which AddressSanitizer would refuse to follow.)
    env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    proc = subprocess.Popen(["stdbuf", "-oL", binary, "--headless", "--script", script, "--store", store],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, bufsize=0, env=env)
    began = time.monotonic()
    if kill_within is not None:
        time.sleep(rng.uniform(0.0, kill_within))
        proc.send_signal(signal.SIGKILL)
    out, _ = proc.communicate()
    took = time.monotonic() - began
    acked = {}
    count = 0
    for line in out.decode("utf-8", "replace").splitlines():
        key, sep, text = line.partition(" = ")
        if sep and key in KEYS:
            acked[key] = text
            count += 1
    # Writes not yet read back may have landed or not: the store may hold any of them.
    unacknowledged = {}
    for key, text in planned[count:]:
        unacknowledged.setdefault(key, []).append(text)
    return acked, count, unacknowledged, proc.returncode, took


def check(store, expected, unacknowledged):
    """The problems found in the store after a kill; an empty list when it holds up. A value that
    landed unacknowledged becomes the expected one."""
    if not os.path.exists(store):
        return [] if not expected else ["the store is gone"]
    db = sqlite3.connect(store)
    problems = []
    integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
    if integrity != "ok":
        problems.append("integrity: " + integrity.splitlines()[0])
    tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
    rows = {}
    if "prefs" in tables:
        rows = {k: (t, v) for k, t, v in db.execute("SELECT key, type, value FROM prefs")}
    db.close()
    career = [k for k in NEW_CAREER if k in rows]
    if career and len(career) != len(NEW_CAREER):
        problems.append("a new career kept in part: %d of %d keys" % (len(career), len(NEW_CAREER)))
    for key, text in expected.items():
        if key not in rows:
            problems.append("%s lost (acknowledged %s)" % (key, text))
            continue
        kind, value = rows[key]
        if same(text, kind, value):
            continue
        late = [t for t in unacknowledged.get(key, []) if same(t, kind, value)]
        if late:
            # A write that landed before the kill could print it: from now on the store must keep it.
            expected[key] = late[0]
        else:
            problems.append("%s holds %s, acknowledged %s" % (key, stored_text(kind, value), text))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="ballast-kill-")
    store = os.path.join(work, "career.db")
    # One run to the end tells how long a run takes, start included; the kills land anywhere within it.
    _, count, _, code, kill_within = one_run(args.binary, store, rng, WRITES_PER_RUN, None)
    if code != 0 or count != WRITES_PER_RUN:
        print("kill_test: the game did not play the script to its end (exit code %d, %d of %d values read back)"
              % (code, count, WRITES_PER_RUN))
        return 1
    expected = {}
    checked = killed = acknowledged = 0
    for kill in range(args.kills):
        if kill % FRESH_EVERY == 0:
            for name in os.listdir(work):
                os.remove(os.path.join(work, name))
            expected = {}
        acked, count, unacknowledged, code, _ = one_run(args.binary, store, rng, WRITES_PER_RUN, kill_within)
        killed += code == -signal.SIGKILL
        acknowledged += count
        # A run that ended before the kill acknowledged all it wrote; none is in flight then.
        expected.update(acked)
        problems = check(store, expected, unacknowledged)
        checked += len(expected)
        if problems:
            print("kill_test: FAIL after kill %d (seed %d): %s; store kept in %s"
                  % (kill + 1, args.seed, "; ".join(problems[:5]), work))
            return 1
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    os.rmdir(work)
    print("kill_test: %d runs (%.2f s each unkilled), %d killed mid-run, %d writes acknowledged, "
          "%d values checked, no loss, no damage" % (args.kills, kill_within, killed, acknowledged, checked))
    return 0


if __name__ == "__main__":
    sys.exit(main())
