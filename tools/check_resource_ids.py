#!/usr/bin/env python3
"""Fails when one resource name is defined with two different values across the
resource headers: several groups write ids, and a clash would silently give one
window the other's control or text."""
import glob
import os
import re
import sys

def main(folder):
    values = {}
    clashes = []
    headers = [os.path.join(folder, 'resource.h')] + sorted(glob.glob(os.path.join(folder, 'ids', '*.h')))
    for path in headers:
        with open(path, encoding='utf-8') as f:
            for n, line in enumerate(f, 1):
                m = re.match(r'\s*#define\s+(\w+)\s+(\S+)', line)
                if not m:
                    continue
                name, value = m.groups()
                where = '%s:%d' % (os.path.relpath(path, folder), n)
                if name in values and values[name][0] != value:
                    clashes.append('%s is %s at %s and %s at %s' % (name, values[name][0], values[name][1], value, where))
                values.setdefault(name, (value, where))
    for c in clashes:
        print(c, file=sys.stderr)
    return 1 if clashes else 0

if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
