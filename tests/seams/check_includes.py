#!/usr/bin/env python3
"""Fails when a quoted #include in engine/ or src/ points up the layer order."""
import re
import sys

from source_scan import run, source_lines

# Layers from the bottom up. A folder may include its own layer's folder and any lower layer;
# folders of one layer do not include each other. Longest prefix wins.
GAME_LAYERS = [
    ["base/util"],
    ["base", "config"],
    ["document"],
    ["managers"],
    ["battle/model"],
    ["net"],
    ["platform"],
    ["battle/view"],
    ["ui"],
    ["scenes"],
    ["screens"],
    ["app"],
]
# Engine folders that run headless never include the drawing, audio or skeleton folders.
HEADLESS_ENGINE = ["engine/base", "engine/json", "engine/io", "engine/core"]
DRAWING_ENGINE = ["engine/render", "engine/audio", "engine/skeleton", "engine/ui"]
# Shared folders of one layer that one of them is made of.
SAME_LAYER_ALLOWED = {("config", "config/items"), ("config/items", "config"), ("base", "base/assets")}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path, prefixes):
    best = None
    for prefix in prefixes:
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def game_rank(folder):
    for rank, layer in enumerate(GAME_LAYERS):
        if folder in layer:
            return rank
    return None


def check(root):
    game_folders = [f for layer in GAME_LAYERS for f in layer] + ["config/items", "base/assets"]
    problems = []
    for rel, number, line in source_lines(root, ["engine", "src"]):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1)
        where = f"{rel}:{number}: includes {target}"
        if rel.startswith("engine/"):
            if not target.startswith("engine/"):
                problems.append(f"{where} (the engine includes only engine headers)")
            elif folder_of(rel, HEADLESS_ENGINE) and folder_of(target, DRAWING_ENGINE):
                problems.append(f"{where} (a headless engine folder includes a drawing one)")
            continue
        if target.startswith("engine/"):
            continue
        own = folder_of(rel[len("src/"):], game_folders)
        other = folder_of(target, game_folders)
        if own is None or other is None:
            problems.append(f"{where} (a folder without a layer)")
            continue
        if own == other or (own, other) in SAME_LAYER_ALLOWED:
            continue
        own_rank = game_rank("config" if own == "config/items" else "base" if own == "base/assets" else own)
        other_rank = game_rank("config" if other == "config/items" else "base" if other == "base/assets" else other)
        if other_rank >= own_rank:
            problems.append(f"{where} (points {'up' if other_rank > own_rank else 'across'}: {own} -> {other})")
    return problems


if __name__ == "__main__":
    sys.exit(run(check, "include(s) against the layer order", "every include points down"))
