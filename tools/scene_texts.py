#!/usr/bin/env python3
"""Writes the texts of the scene files as a message template (.pot) for translators.

python3 tools/scene_texts.py OUT.pot SCENE.yaml...

Every `text: {text: ...}` a scene shows becomes one entry, with the file and line it stands on
and, as a note for the translator, the object's name and the box it must fit in (its ui size,
in the room's units, the room being 17.78 wide). Texts of digits only (counters the code sets)
are left out. xgettext does the same for the code's tr("...") calls; the two are merged into
po/squeaky.pot.
"""
import sys

import yaml


HEADER = """msgid ""
msgstr ""
"Project-Id-Version: squeaky\\n"
"Report-Msgid-Bugs-To: games@squeaky.example\\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"
"Language-Team: LANGUAGE <LL@li.org>\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"

"""


def quote(s):
    out = s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return '"' + out + '"'


def scalar(node):
    return node.value if isinstance(node, yaml.ScalarNode) else None


def mapping(node):
    if not isinstance(node, yaml.MappingNode):
        return {}
    return {k.value: v for k, v in node.value if isinstance(k, yaml.ScalarNode)}


def walk(node, found, path):
    """Collects (text, line, object name, box) from every object of a composed YAML tree."""
    if isinstance(node, yaml.SequenceNode):
        for item in node.value:
            walk(item, found, path)
    elif isinstance(node, yaml.MappingNode):
        keys = mapping(node)
        name = scalar(keys.get("name")) or ""
        text = mapping(keys.get("text"))
        words = text.get("text")
        if words is not None and isinstance(words, yaml.ScalarNode) and words.value.strip() \
                and not words.value.strip().isdigit():
            size = mapping(keys.get("ui")).get("size")
            box = "x".join(scalar(v) or "?" for v in size.value) if isinstance(size, yaml.SequenceNode) else ""
            found.append((words.value, words.start_mark.line + 1, "/".join(path + [name]), box,
                          scalar(text.get("size")) or "0.5"))
        for key, value in node.value:
            walk(value, found, path + [name] if name and key.value == "children" else path)


def main():
    out, files = sys.argv[1], sys.argv[2:]
    entries = {}  # text -> [(reference, note)], in the order first met
    for f in files:
        with open(f, encoding="utf-8") as fh:
            tree = yaml.compose(fh)
        found = []
        walk(tree, found, [])
        for words, line, name, box, size in found:
            note = f"{name}: text {size} high" + (f" in a box {box}" if box else "")
            entries.setdefault(words, []).append((f"{f}:{line}", note))
    with open(out, "w", encoding="utf-8") as o:
        o.write(HEADER)
        for words, places in entries.items():
            for _, note in places:
                o.write(f"#. {note}\n")
            o.write("#: " + " ".join(ref for ref, _ in places) + "\n")
            o.write(f"msgid {quote(words)}\nmsgstr \"\"\n\n")


if __name__ == "__main__":
    main()
