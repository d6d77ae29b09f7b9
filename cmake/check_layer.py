#!/usr/bin/env python3
"""Fails when a source of a layer includes a project header from a folder the layer may not depend on.

check_layer.py STAMP ROOT LAYER_DIR [ALLOWED_DIR ...] -- FILE ...
A quoted include must name a header of LAYER_DIR itself or of one of the ALLOWED_DIRs, exactly: the
folders below an allowed folder are layers of their own and are not allowed with it.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main(argv):
    split = argv.index('--')
    stamp, root, layer, *allowed = argv[1:split]
    files = argv[split + 1:]
    allowed_dirs = {layer, *allowed}
    faults = []
    for path in files:
        with open(path, encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = m.group(1)
                folder = os.path.dirname(header)
                if folder not in allowed_dirs:
                    shown = os.path.relpath(path, root)
                    faults.append(f'{shown}:{number}: includes "{header}", but {layer} may depend only on '
                                  f'{", ".join(sorted(allowed_dirs - {layer})) or "nothing"}')
    if faults:
        print('\n'.join(faults), file=sys.stderr)
        return 1
    with open(stamp, 'w') as f:
        f.write('ok\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
