#!/usr/bin/env python3
"""Fails when a custom event name is spelt out in src/ instead of taken from the EventDef constants."""
import re
import sys

from source_scan import run, source_lines

EVENT_DEF = "src/base/util/EventDef.h"
# A quoted text that starts like one of the game's event names.
EVENT_TEXT = re.compile(r'"((?:UI|SYS|NET|CHAMPIONSHIP)_[^"]*)"')


def check(root):
    problems = []
    for rel, number, line in source_lines(root, ["src"]):
        if rel == EVENT_DEF:
            continue
        for match in EVENT_TEXT.finditer(line):
            problems.append(f'{rel}:{number}: "{match.group(1)}" is an event name: use EventDef')
    return problems


if __name__ == "__main__":
    sys.exit(run(check, f"event names spelt out outside {EVENT_DEF}", "every event name in src/ comes from EventDef"))
