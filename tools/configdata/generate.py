#!/usr/bin/env python3
"""Writes the sample configuration: assets/data/data.json and data_<code>.json.

Run from anywhere: python3 tools/configdata/generate.py [--check]
With --check nothing is written; the exit status is 1 when a committed file
differs from what this script would write.
"""

import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import gamedata  # noqa: E402
import schema  # noqa: E402
import textdata  # noqa: E402

LANGUAGES = ["en", "ko", "fr", "de", "ch", "ja", "ru"]
DEFAULTS = {"i": 0, "f": 0.0, "s": ""}
INT32 = (-2 ** 31, 2 ** 31 - 1)


def typed(table, key, kind, value):
    if kind == "i":
        if isinstance(value, bool) or not isinstance(value, int) or not INT32[0] <= value <= INT32[1]:
            raise ValueError(f"{table}.{key}: {value!r} is not a 32-bit integer")
        return value
    if kind == "f":
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            raise ValueError(f"{table}.{key}: {value!r} is not a number")
        return float(value)
    if not isinstance(value, str):
        raise ValueError(f"{table}.{key}: {value!r} is not a text")
    return value


def ordered(table, keys, row):
    unknown = set(row) - {k for k, _ in keys}
    if unknown:
        raise ValueError(f"{table}: unknown keys {sorted(unknown)}")
    return {k: typed(table, k, kind, row.get(k, DEFAULTS[kind])) for k, kind in keys}


def render(tables, layout):
    """One table per member, one row per line, members in name order."""
    parts = []
    for name in sorted(tables):
        rows = [json.dumps(ordered(name, layout[name], r), ensure_ascii=False, separators=(", ", ": "))
                for r in tables[name]]
        body = ",\n".join("    " + r for r in rows)
        parts.append(f'  "{name}": [\n{body}\n  ]' if rows else f'  "{name}": []')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def placeholders(text):
    """The "#" marks of a text in order: "#1", "#2", "#3" or a bare "#"."""
    marks, i = [], text.find("#")
    while i >= 0:
        nxt = text[i + 1:i + 2]
        marks.append("#" + nxt if nxt in ("1", "2", "3") else "#")
        i = text.find("#", i + 1)
    return sorted(marks)


def check_placeholders(code, tables, reference):
    """Every text carries the same placeholders as its English original."""
    for name, rows in tables.items():
        ref_rows = reference[name]
        for row, ref in zip(rows, ref_rows):
            for key, value in row.items():
                if isinstance(value, str) and placeholders(value) != placeholders(ref[key]):
                    raise ValueError(f"data_{code}.json {name} {row}: placeholders differ from English")


def documents():
    docs = {"data.json": render(gamedata.tables(), schema.DATA_TABLES)}
    fallbacks = {}
    reference = None
    for code in LANGUAGES:
        lang = importlib.import_module(f"lang.{code}")
        tables, missing = textdata.tables(lang)
        reference = reference or tables
        check_placeholders(code, tables, reference)
        fallbacks[code] = missing
        docs[f"data_{code}.json"] = render(tables, schema.TEXT_TABLES)
    return docs, fallbacks


def main(argv):
    check = "--check" in argv
    out_dir = os.path.join(HERE, "..", "..", "assets", "data")
    docs, fallbacks = documents()
    stale = []
    for name, text in docs.items():
        path = os.path.normpath(os.path.join(out_dir, name))
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(out_dir, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check:
        for name in stale:
            print(f"{name} differs from the generator's output; run tools/configdata/generate.py")
        return 1 if stale else 0
    for code, n in fallbacks.items():
        if code != "en" and n:
            print(f"data_{code}.json: {n} texts taken from English")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
