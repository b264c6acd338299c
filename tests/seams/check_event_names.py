#!/usr/bin/env python3
"""Fails when a custom event name is spelt out in src/ instead of taken from the EventDef constants."""
import pathlib
import re
import sys

EVENT_DEF = "src/base/util/EventDef.h"
# A quoted text that starts like one of the game's event names.
EVENT_TEXT = re.compile(r'"((?:UI|SYS|NET|CHAMPIONSHIP)_[^"]*)"')


def check(root):
    problems = []
    for source in sorted((root / "src").rglob("*")):
        if source.suffix not in (".h", ".cpp", ".def") or not source.is_file():
            continue
        rel = source.relative_to(root).as_posix()
        if rel == EVENT_DEF:
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            for match in EVENT_TEXT.finditer(line):
                problems.append(f'{rel}:{number}: "{match.group(1)}" is an event name: use EventDef')
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} event names spelt out outside {EVENT_DEF}")
        return 1
    print("every event name in src/ comes from EventDef")
    return 0


if __name__ == "__main__":
    sys.exit(main())
