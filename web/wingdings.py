#!/usr/bin/env python3
"""The Wingdings table of the desktop programs, for the browser player.

Reads the table of src/platform/Wingdings.cpp (codes 33-255 and the Unicode sign drawn for each)
and writes what the web build needs from it:
  wingdings.py --unicodes Wingdings.cpp OUT   the signs as a pyftsubset --unicodes list
  wingdings.py --js Wingdings.cpp OUT         wingdings.js: the table for the browser player
so that the table has one source and the fonts hold exactly the signs the buttons draw.
"""
import re
import sys

FIRST_CODE = 33
LAST_CODE = 255


def read_table(path):
    text = open(path, encoding="utf-8").read()
    body = re.search(r"kSigns\s*=\s*\{(.*?)\};", text, re.S)
    if not body:
        sys.exit("wingdings.py: no kSigns table in " + path)
    # Comments name code ranges in hexadecimal too: only the table's entries count.
    entries = re.sub(r"//[^\n]*", "", body.group(1))
    signs = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]+)", entries)]
    if len(signs) != LAST_CODE - FIRST_CODE + 1:
        sys.exit("wingdings.py: %d signs in %s, %d expected" % (len(signs), path, LAST_CODE - FIRST_CODE + 1))
    return signs


def write(path, content):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main(argv):
    if len(argv) != 4 or argv[1] not in ("--unicodes", "--js"):
        sys.exit("usage: wingdings.py --unicodes|--js Wingdings.cpp OUT")
    signs = read_table(argv[2])
    if argv[1] == "--unicodes":
        # The blank, the sign of unknown codes and the table.
        write(argv[3], ",".join("U+%04X" % s for s in sorted(set(signs) | {0x20, 0xFFFD})) + "\n")
    else:
        rows = [", ".join("0x%05X" % s for s in signs[i:i + 8]) for i in range(0, len(signs), 8)]
        write(argv[3], "// Made at build time from the desktop programs' Wingdings table (web/wingdings.py).\n"
              "// The Unicode sign drawn for each Wingdings code from %d to %d, in code order.\n"
              "window.SCENOVA_WINGDINGS = [\n  %s,\n];\n" % (FIRST_CODE, LAST_CODE, ",\n  ".join(rows)))


if __name__ == "__main__":
    main(sys.argv)
