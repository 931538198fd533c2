#!/usr/bin/env python3
"""Writes the manual page of one language: the English page with its one-line description
(the line under NAME) translated from that language's po file.

python3 tools/man_name.py squeaky.6 po/LANG.po OUT.6

The description is the launcher's Comment, so its translation is already in the po file; a page
whose description has no translation there stops the build, as a missing text would be missed.
"""
import ast
import os
import sys


def read_po(path):
    """msgid -> msgstr of a po file's translated, not fuzzy, entries."""
    entries, current, field, fuzzy = {}, {}, None, False

    def finish():
        if "msgid" in current and current.get("msgstr") and not fuzzy:
            entries[current["msgid"]] = current["msgstr"]

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#,"):
                fuzzy = "fuzzy" in line
            if line.startswith("msgid "):
                finish()
                current, field = {}, "msgid"
                current[field] = ast.literal_eval(line[6:])
            elif line.startswith("msgstr "):
                field = "msgstr"
                current[field] = ast.literal_eval(line[7:])
            elif line.startswith('"') and field:
                current[field] += ast.literal_eval(line)
            elif not line:
                finish()
                current, field, fuzzy = {}, None, False
    finish()
    return entries


def main():
    page, po, out = sys.argv[1:4]
    with open(page, encoding="utf-8") as f:
        lines = f.read().split("\n")
    at = lines.index(".SH NAME") + 1
    name, english = lines[at].split(" \\- ", 1)
    translated = read_po(po).get(english)
    if not translated:
        sys.exit(f"{po}: no translation of the manual page's description '{english}'")
    lines[at] = name + " \\- " + translated.replace("\\", "\\\\").replace("-", "\\-")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
