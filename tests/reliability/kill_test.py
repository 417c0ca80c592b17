#!/usr/bin/env python3
"""Kills tarak --console sessions, profile creations and kartot's writes at
random moments, many times, and checks after each kill that no file is torn,
that every answered sentence is in the record, that every contact kartot
reported as stored is in data.txt, and that the next start works.

    kill_test.py --tarak PATH --slovnik PATH [--kartot-driver PATH] [--rounds N] [--seed S]
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ANSWER = "Odpověď"


class Figures:
    def __init__(self):
        self.runs = 0
        self.kills = 0
        self.torn_after_kill = 0
        self.sentences_checked = 0
        self.contacts_checked = 0
        self.failures = []

    def fail(self, what):
        self.failures.append(what)
        print("FAILED: " + what, file=sys.stderr)


def run(cmd, env, stdin_text, timeout=30):
    return subprocess.run(cmd, env=env, input=stdin_text.encode("utf-8"), capture_output=True, timeout=timeout)


def start_and_kill(cmd, env, stdin_text, delay, figures):
    """Starts cmd, feeds it, kills it with SIGKILL after `delay` seconds
    (unless it ended before). Returns (stdout text, killed)."""
    p = subprocess.Popen(cmd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        p.stdin.write(stdin_text.encode("utf-8"))
        p.stdin.close()
    except BrokenPipeError:
        pass
    time.sleep(delay)
    killed = p.poll() is None
    if killed:
        p.send_signal(signal.SIGKILL)
        figures.kills += 1
    out = p.stdout.read()
    p.wait()
    figures.runs += 1
    return out.decode("utf-8", "replace"), killed


def whole_lines(data):
    """The CR LF lines of a file that holds only whole lines, or None."""
    if data and not data.endswith(b"\r\n"):
        return None
    return data.split(b"\r\n")[:-1] if data else []


def record_lines(path, password):
    data = open(path, "rb").read() if os.path.exists(path) else b""
    lines = whole_lines(data)
    if lines is None:
        return None
    shift = sum(password.encode("cp1250")) // len(password.encode("cp1250"))
    return [bytes((b - shift) % 256 for b in line).decode("cp1250") for line in lines]


def check_profile_files(data_root, figures, when):
    listed = []
    path = os.path.join(data_root, "profily.txt")
    if os.path.exists(path):
        lines = whole_lines(open(path, "rb").read())
        if lines is None:
            figures.fail(when + ": profily.txt ends inside a line")
            return []
        for line in lines:
            if b"**" not in line:
                figures.fail(when + ": profily.txt line without a password: %r" % line)
            listed.append(line.split(b"*")[0].decode("cp1250"))
    for name in listed:
        ini = os.path.join(data_root, name, "tarak.ini")
        if os.path.exists(ini):
            lines = whole_lines(open(ini, "rb").read())
            if lines is None or len([l for l in lines if b"=" in l]) != 26:
                figures.fail(when + ": tarak.ini of %s is not whole" % name)
    return listed


def stale_temporaries(data_root):
    found = []
    for folder, _, files in os.walk(data_root):
        found += [os.path.join(folder, f) for f in files if re.search(r"\.tarak-[A-Za-z0-9]{6}$", f)]
    return found


def runtime_of(cmd, env, stdin_text):
    begun = time.monotonic()
    run(cmd, env, stdin_text)
    return time.monotonic() - begun


def sessions(args, env, data_root, figures, rounds):
    tarak = [args.tarak, "--console", "--seed", "1"]
    r = run(tarak + ["--new-profile", "Pepa"], env, "heslo\n")
    if r.returncode != 0:
        figures.fail("the first profile could not be created: " + r.stderr.decode("utf-8", "replace"))
        return
    record = os.path.join(data_root, "Pepa", "zapisy.txt")
    sentences = lambda k: "".join("veta %d %d\n" % (k, i) for i in range(150))
    longest = runtime_of(tarak + ["--profile", "Pepa"], env, "heslo\n" + sentences(-1))
    for k in range(rounds):
        out, killed = start_and_kill(tarak + ["--profile", "Pepa"], env, "heslo\n" + sentences(k),
                                     random.uniform(0, longest * 1.2), figures)
        lines = out.split("\n")
        answered = [lines[i] for i in range(len(lines) - 1)
                    if lines[i].startswith("veta %d " % k) and lines[i + 1] == ANSWER]
        when = "session %d%s" % (k, " (killed)" if killed else "")
        check_profile_files(data_root, figures, when)
        stored = record_lines(record, "heslo")
        torn = stored is None
        if torn:
            # A kill inside a write can cut the last line; the next start
            # must cut it away, which is checked below.
            figures.torn_after_kill += 1
            data = open(record, "rb").read()
            stored = record_lines_upto_last_end(data, "heslo")
        present = set(stored)
        figures.sentences_checked += len(answered)
        for sentence in answered:
            if "C: " + sentence not in present:
                figures.fail(when + ": the answered sentence %r is not in the record" % sentence)
        if k % 4 == 0 or torn:
            next_start(tarak, env, record, figures, when)
    next_start(tarak, env, record, figures, "after the sessions")


def record_lines_upto_last_end(data, password):
    end = data.rfind(b"\r\n")
    return record_lines_from(data[: end + 2] if end >= 0 else b"", password)


def record_lines_from(data, password):
    shift = sum(password.encode("cp1250")) // len(password.encode("cp1250"))
    return [bytes((b - shift) % 256 for b in line).decode("cp1250") for line in data.split(b"\r\n")[:-1]]


def next_start(tarak, env, record, figures, when):
    r = run(tarak + ["--profile", "Pepa"], env, "heslo\nkonec\n")
    figures.runs += 1
    if r.returncode != 0 or "konec" not in r.stdout.decode("utf-8", "replace"):
        figures.fail(when + ": the next start failed: " + r.stderr.decode("utf-8", "replace"))
    stored = record_lines(record, "heslo")
    if stored is None:
        figures.fail(when + ": the record is torn after the next start")
    elif not stored[-1].startswith("Doba rozhovoru: "):
        figures.fail(when + ": the next session's closing line is not the record's last line")


def creations(args, env, data_root, figures, rounds):
    tarak = [args.tarak, "--console", "--seed", "1"]
    longest = runtime_of(tarak + ["--new-profile", "Zkusebni"], env, "tajne\n")
    for k in range(rounds):
        name = "Novy%d" % k
        _, killed = start_and_kill(tarak + ["--new-profile", name], env, "tajne\n", random.uniform(0, longest * 1.2),
                                   figures)
        when = "creation %d%s" % (k, " (killed)" if killed else "")
        listed = check_profile_files(data_root, figures, when)
        if len(set(listed)) != len(listed):
            figures.fail(when + ": a profile is listed twice")
        # The next start: the profile signs in if it was listed, else it can be created.
        option = "--profile" if name in listed else "--new-profile"
        r = run(tarak + [option, name], env, "tajne\nkonec\n")
        figures.runs += 1
        if r.returncode != 0:
            figures.fail(when + ": the next start (%s) failed: %s" % (option, r.stderr.decode("utf-8", "replace")))
        left = stale_temporaries(data_root)
        if left:
            figures.fail(when + ": temporaries left after the next start: %s" % left)


def kartot(args, figures, work, rounds):
    data = os.path.join(work, "kartot", "data.txt")
    os.makedirs(os.path.dirname(data))
    acknowledged = set()
    for k in range(rounds):
        out, killed = start_and_kill([args.kartot_driver, data, "work"], os.environ.copy(), "",
                                     random.uniform(0.005, 0.25), figures)
        acknowledged |= {line[3:] for line in out.split("\n") if line.startswith("ok ")}
        when = "kartot %d%s" % (k, " (killed)" if killed else "")
        raw = open(data, "rb").read() if os.path.exists(data) else b""
        lines = whole_lines(raw)
        if lines is None:
            figures.fail(when + ": data.txt ends inside a line")
            continue
        if len(lines) % 7 != 0 or any(not lines[i].startswith(b"#") for i in range(0, len(lines), 7)):
            figures.fail(when + ": data.txt does not hold whole contacts")
        names = {lines[i][1:].decode("cp1250") for i in range(0, len(lines), 7)}
        missing = acknowledged - names
        figures.contacts_checked = len(acknowledged)
        if missing:
            figures.fail(when + ": contacts reported as stored are missing: %s" % sorted(missing)[:3])
        r = subprocess.run([args.kartot_driver, data, "load"], capture_output=True, timeout=30)
        figures.runs += 1
        if r.returncode != 0 or set(r.stdout.decode("utf-8").split("\n")[:-1]) != names:
            figures.fail(when + ": the next start does not load what data.txt holds")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tarak", required=True)
    parser.add_argument("--slovnik", required=True)
    parser.add_argument("--kartot-driver")
    parser.add_argument("--rounds", type=int, default=150)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    random.seed(args.seed)
    work = tempfile.mkdtemp(prefix="tarak-kill-")
    try:
        program = os.path.join(work, "program")
        os.makedirs(program)
        source = os.path.join(work, "slovnik.txt")
        with open(source, "w", encoding="utf-8") as f:
            f.write("ahoj=cau\n#o.veta\n%s\n" % ANSWER)
        subprocess.run([args.slovnik, "pack", source, os.path.join(program, "slovnik.trx")], check=True)
        subprocess.run([args.slovnik, "crc", os.path.join(program, "slovnik.trx"), os.path.join(program, "tarak.crc")],
                       check=True, capture_output=True)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["TARAK_PROGRAM_DIR"] = program
        env["XDG_DATA_HOME"] = os.path.join(work, "data")
        data_root = os.path.join(work, "data", "Tarak")

        figures = Figures()
        sessions(args, env, data_root, figures, args.rounds)
        creations(args, env, data_root, figures, args.rounds)
        if args.kartot_driver:
            kartot(args, figures, work, args.rounds)
        print("kill test (seed %d): %d runs, %d kills, %d answered sentences checked in the record, "
              "%d contacts reported stored (each checked after every later kill), "
              "%d torn last lines right after a kill, %d failures"
              % (args.seed, figures.runs, figures.kills, figures.sentences_checked, figures.contacts_checked,
                 figures.torn_after_kill, len(figures.failures)))
        return 1 if figures.failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
