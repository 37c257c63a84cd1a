#!/usr/bin/env python3
"""Builds a speller dictionary (.vtd) from word lists.

Usage: gen_vtd.py OUTPUT LIST...

Each list is UTF-8 text with one word a line; lines starting with '#' and
blank lines are skipped. The dictionary is the line "VTD1" and then each word
once, in Windows-1252, sorted. Words that Windows-1252 cannot hold, or longer
than 64 bytes, are left out.
"""
import os
import sys

MAX_WORD = 64


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, lists = sys.argv[1], sys.argv[2:]
    words = set()
    for path in lists:
        with open(path, encoding="utf-8") as f:
            for line in f:
                word = line.strip()
                if not word or word.startswith("#"):
                    continue
                try:
                    data = word.encode("cp1252")
                except UnicodeEncodeError:
                    continue
                if len(data) <= MAX_WORD:
                    words.add(data)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    temp = out + ".tmp"
    with open(temp, "wb") as f:
        f.write(b"VTD1\n")
        for word in sorted(words):
            f.write(word + b"\n")
    os.replace(temp, out)


if __name__ == "__main__":
    main()
