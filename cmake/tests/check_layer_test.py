#!/usr/bin/env python3
"""The layer check passes a folder that includes only what it may and fails one that reaches further."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check_layer.py')


def run(root, layer, allowed, files):
    stamp = os.path.join(root, 'stamp')
    if os.path.exists(stamp):
        os.remove(stamp)
    result = subprocess.run([sys.executable, CHECK, stamp, root, layer, *allowed, '--', *files],
                            capture_output=True, text=True)
    return result.returncode, result.stderr, os.path.exists(stamp)


def main():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'game/play/rules/fog'))
        source = os.path.join(root, 'game/play/rules/fog/fog.cpp')
        cases = [
            ('#include "game/play/rules/fog/fog.h"\n#include "game/play/world/world.h"\n#include <vector>\n', 0),
            ('#include "game/play/view/radar.h"\n', 1),      # a layer above
            ('#include "game/play/rules/fog/deeper/x.h"\n', 1),  # a subfolder is a layer of its own
            ('#include "game/play/world/sub/x.h"\n', 1),
            ('  #  include "runtime/media/screen.h"\n', 1),
            ('#include "fog.h"\n', 1),                         # a path without its folder
        ]
        for text, expected in cases:
            with open(source, 'w') as f:
                f.write(text)
            code, err, stamped = run(root, 'game/play/rules/fog', ['game/play/world'], [source])
            if code != expected or stamped != (expected == 0):
                print(f'FAIL: {text!r} gave {code} (stamp {stamped}): {err}')
                return 1
            if expected and 'fog.cpp:' not in err:
                print(f'FAIL: {text!r} does not name the file and line: {err}')
                return 1
    print('ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
