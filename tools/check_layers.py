#!/usr/bin/env python3
"""Fails, listing each include, when a file of a game layer includes a layer above its own.

The game's layers, lowest first: foundation, config, player, presentation, shell, battle, lobby, tutorials,
app. A file may include its own layer, the layers below it, the engine and the platform."""
import os
import re
import sys

LAYERS = ['foundation', 'config', 'player', 'presentation', 'shell', 'battle', 'lobby', 'tutorials', 'app']
RANK = {layer: i for i, layer in enumerate(LAYERS)}
INCLUDE = re.compile(r'\s*#\s*include\s+"([a-z_]+)/')

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
src = os.path.join(root, 'src')
bad = []
for base, _, files in os.walk(src):
    for name in sorted(files):
        path = os.path.join(base, name)
        layer = os.path.relpath(path, src).split(os.sep)[0]
        if layer not in RANK:
            continue
        with open(path, errors='replace') as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if match and RANK.get(match.group(1), -1) > RANK[layer]:
                    bad.append(f'  {os.path.relpath(path, root)}:{number}: {line.strip()}')
if bad:
    print('Includes of a layer above the file\'s own:', *bad, sep='\n', file=sys.stderr)
    sys.exit(1)
