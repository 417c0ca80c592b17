#!/usr/bin/env python3
"""Finds the words of a dictionary that no sentence can reach through the synonym step.

A sentence word equal to a synonym becomes that line's head word, and the lines
are applied in order. So a phrase word that an earlier synonym line turns into
another head word never matches, and neither does a synonym that an earlier
line has already taken. Both are left behind when a synonym line is added for a
word that some phrase or later line still uses.

Usage: check-words.py TARAK_SLOVNIK SLOVNIK.TRX
Prints one finding a line and exits 1 when there is one.
"""
import re
import subprocess
import sys

SEPARATORS = re.compile(r"[ ?.\-_,!*:]+")


def read_lines(tool, dictionary):
    out = subprocess.run([tool, "unpack", dictionary], check=True, capture_output=True, text=True).stdout
    return [line for line in out.split("\n") if line]


def synonym_lines(lines):
    """(line number, head, synonyms) of the synonym section, lower-cased as the matcher compares them."""
    found = []
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            break
        if "=" in line:
            head, rest = line.split("=", 1)
            found.append((number, head.lower(), rest.lower().split(",")))
    return found


def phrase_words(lines):
    """(line number, word) of every word alternative; exact sentences are the lint's business."""
    for number, line in enumerate(lines, 1):
        if not line.startswith("#"):
            continue
        for alternative in re.split(r"[#&]", line)[1:]:
            text = alternative[2:]
            if text.startswith('"'):
                continue
            for word in SEPARATORS.split(text):
                if word:
                    yield number, word.lower()


def main(tool, dictionary):
    lines = read_lines(tool, dictionary)
    synonyms = synonym_lines(lines)

    def becomes(word):
        for _, head, words in synonyms:
            if word in words:
                word = head
        return word

    findings = []
    taken = {}
    for number, head, words in synonyms:
        for word in words:
            earlier = taken.get(word)
            if earlier and earlier[1] != head:
                findings.append(f"{number}: synonym \"{word}\" of \"{head}\" never arrives: "
                                f"line {earlier[0]} already makes it \"{earlier[1]}\"")
            taken.setdefault(word, (number, head))

    reachable = {becomes(word) for _, head, words in synonyms for word in [head, *words]}
    reported = set()
    for number, word in phrase_words(lines):
        if word in reported or becomes(word) == word or word in reachable:
            continue
        reported.add(word)
        findings.append(f"{number}: phrase word \"{word}\" never matches: the synonyms make it \"{becomes(word)}\"")

    for finding in findings:
        print(f"{dictionary}:{finding}")
    return 1 if findings else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: check-words.py TARAK_SLOVNIK SLOVNIK.TRX")
    sys.exit(main(sys.argv[1], sys.argv[2]))
