#!/usr/bin/env python3
"""Reads the cookbook's names and view texts from the string table and writes the
1.2 to 1.3 upgrade script, so that the views the build puts into cookbooks are the
very texts the program creates when it upgrades one.

    schema_strings.py upgrade <schema.rc> <out.sql>
"""
import os
import re
import sys

# String ids of the upgrade: the two view names and their SELECT texts.
NO_STORES_NAME, VIEW_NAME = 9116, 9117
NO_STORES_SELECT, VIEW_SELECT = 9118, 9119
DBVERSION, VERSION = 9016, 9202


def _strip_comments(text):
    """Drops // and /* */ comments outside string literals."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n:
                if text[j] == '"' and text[j + 1:j + 2] == '"':
                    j += 2
                    continue
                if text[j] == '\\':
                    j += 2
                    continue
                if text[j] == '"':
                    break
                j += 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            while i < n and text[i] != '\n':
                i += 1
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            i = n if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def _unescape(body):
    simple = {'n': '\n', 't': '\t', 'r': '\r', '\\': '\\', '"': '"'}
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == '"' and body[i:i + 2] == '""':
            out.append('"')
            i += 2
        elif c == '\\' and i + 1 < len(body) and body[i + 1] in simple:
            out.append(simple[body[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def load(rc_path):
    """The entries of every STRINGTABLE block of one .rc file, by id."""
    with open(rc_path, encoding='utf-8') as f:
        text = _strip_comments(f.read())
    table = {}
    for block in re.finditer(r'STRINGTABLE[^\n]*\n\s*(?:BEGIN|\{)(.*?)\n\s*(?:END|\})', text, re.S):
        for m in re.finditer(r'(\d+)[ \t]*,?[ \t]*"((?:[^"]|"")*)"', block.group(1)):
            sid = int(m.group(1))
            if sid in table:
                raise ValueError('%s: string %d defined twice' % (rc_path, sid))
            table[sid] = _unescape(m.group(2))
    return table


def upgrade_sql(strings):
    """The upgrade as a script: both views, then the version (only after both exist)."""
    def q(text):
        return text.replace("'", "''")
    return ''.join([
        '-- Generated from the string table; do not edit.\n',
        'BEGIN;\n',
        'CREATE VIEW %s AS %s;\n' % (strings[NO_STORES_NAME], strings[NO_STORES_SELECT]),
        'CREATE VIEW %s AS %s;\n' % (strings[VIEW_NAME], strings[VIEW_SELECT]),
        "UPDATE %s SET %s='%s';\n" % (strings[DBVERSION], strings[VERSION], q('1.3')),
        'COMMIT;\n',
    ])


def write_text(path, text):
    """Writes through a temporary file, so that a failed run leaves no half output."""
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    if len(argv) != 4 or argv[1] != 'upgrade':
        sys.exit('usage: schema_strings.py upgrade <schema.rc> <out.sql>')
    write_text(argv[3], upgrade_sql(load(argv[2])))


if __name__ == '__main__':
    main(sys.argv)
