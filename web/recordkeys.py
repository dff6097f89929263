#!/usr/bin/env python3
"""The record keys of the desktop programs, for the browser player.

Reads the keys and record kinds of src/core/RecordKeys.cpp (and the numbered keys of its header)
and writes recordkeys.js, so that the browser player spells no key of its own:
  recordkeys.py RecordKeys.cpp RecordKeys.h OUT
Every constant the header declares must be defined in the source, and the other way round.
"""
import json
import re
import sys

# const QString kFichierPage SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_PAGE]");
CONSTANT = re.compile(r'const\s+QString\s+(k\w+)\b[^=;]*=\s*QStringLiteral\("([^"\\]*)"\)\s*;')
# const QString kLiens[9] SCENOVA_KEY_FIRST = {kLienTexte, ...};
LIST = re.compile(r'const\s+QString\s+(k\w+)\[(\d+)\][^=;]*=\s*\{([^}]*)\}\s*;')
# inline QString fichierMusique(int n) { return QStringLiteral("[FICHIER_MUSIQUE_%1]").arg(n); }
NUMBERED = re.compile(r'inline\s+QString\s+(\w+)\(int\s+\w+\)\s*\{\s*return\s+QStringLiteral\("([^"\\%]*)%1([^"\\%]*)"\)'
                      r'\.arg\(\w+\);\s*\}')
DECLARED = re.compile(r'extern\s+const\s+QString\s+(k\w+)(?:\[\d+\])?\s*;')
NAMESPACES = ("cle", "genre")


def fail(message):
    sys.exit("recordkeys.py: " + message)


def namespace(text, name, path):
    """The body of the namespace name in a C++ text: from its opening line to the brace that
    closes it at the start of a line."""
    body = re.search(r"^namespace\s+%s\s*\{(.*?)^\}" % name, text, re.S | re.M)
    if not body:
        fail("no namespace %s in %s" % (name, path))
    return re.sub(r"//[^\n]*", "", body.group(1))


def read_keys(source_path, header_path):
    """{namespace: [(name, value)]} in the source's order; a value is a string, a list of strings
    or a (prefix, suffix) pair around a number."""
    source = open(source_path, encoding="utf-8").read()
    header = open(header_path, encoding="utf-8").read()
    tables = {}
    for name in NAMESPACES:
        body = namespace(source, name, source_path)
        entries = [(m.start(), m.group(1), m.group(2)) for m in CONSTANT.finditer(body)]
        values = {key: value for _, key, value in entries}
        for m in LIST.finditer(body):
            members = [v.strip() for v in m.group(3).split(",") if v.strip()]
            unknown = [v for v in members if v not in values]
            if unknown or len(members) != int(m.group(2)):
                fail("the list %s::%s in %s names %s" % (name, m.group(1), source_path, ", ".join(members)))
            entries.append((m.start(), m.group(1), [values[v] for v in members]))
        entries.sort()
        header_body = namespace(header, name, header_path)
        declared = DECLARED.findall(header_body)
        defined = [key for _, key, _ in entries]
        if sorted(declared) != sorted(defined) or len(set(defined)) != len(defined):
            missing = sorted(set(declared) ^ set(defined))
            fail("%s and %s disagree on %s::%s" % (source_path, header_path, name,
                                                   ", ".join(missing) or "a constant defined twice"))
        numbered = [(m.group(1), (m.group(2), m.group(3))) for m in NUMBERED.finditer(header_body)]
        if len(numbered) != header_body.count("inline QString"):
            fail("a numbered key of %s::%s in %s cannot be read" % (name, name, header_path))
        tables[name] = [(key, value) for _, key, value in entries] + numbered
    if not tables["cle"] or not tables["genre"]:
        fail("no keys in " + source_path)
    return tables


def javascript(value):
    if isinstance(value, tuple):
        return "(n) => %s + n + %s" % (json.dumps(value[0], ensure_ascii=False), json.dumps(value[1], ensure_ascii=False))
    if isinstance(value, list):
        return "Object.freeze(%s)" % json.dumps(value, ensure_ascii=False)
    return json.dumps(value, ensure_ascii=False)


def write_js(path, tables):
    parts = []
    for name in NAMESPACES:
        rows = "".join("    %s: %s,\n" % (key, javascript(value)) for key, value in tables[name])
        parts.append("  %s: Object.freeze({\n%s  }),\n" % (name, rows))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Made at build time from the desktop programs' record keys (web/recordkeys.py).\n"
                "// cle: the keys of the records' fields; genre: the kinds of record, the values of [TYPE].\n"
                "window.SCENOVA_CLES = Object.freeze({\n%s});\n" % "".join(parts))


def main(argv):
    if len(argv) != 4:
        sys.exit("usage: recordkeys.py RecordKeys.cpp RecordKeys.h OUT")
    write_js(argv[3], read_keys(argv[1], argv[2]))


if __name__ == "__main__":
    main(sys.argv)
