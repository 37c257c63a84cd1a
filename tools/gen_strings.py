#!/usr/bin/env python3
"""Turns the preprocessed string table of the resources into a C++ table for the
native build, so that both builds read one source. Input: UTF-8 .rc text after the
C preprocessor; output: the texts as Windows-1252 bytes, sorted by id."""
import re
import sys

def unescape(body):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == '"' and body[i:i + 2] == '""':
            out.append('"'); i += 2; continue
        if c == '\\' and i + 1 < len(body):
            n = body[i + 1]
            simple = {'n': '\n', 't': '\t', 'r': '\r', '\\': '\\', 'a': '\a', '"': '"'}
            if n in simple:
                out.append(simple[n]); i += 2; continue
            m = re.match(r'[0-7]{1,3}', body[i + 1:])
            if m:
                out.append(chr(int(m.group(0), 8))); i += 1 + len(m.group(0)); continue
            m = re.match(r'x([0-9a-fA-F]{1,4})', body[i + 1:])
            if m:
                out.append(chr(int(m.group(1), 16))); i += 1 + len(m.group(0)); continue
        out.append(c); i += 1
    return ''.join(out)

def main(src, dst):
    text = open(src, encoding='utf-8').read()
    table = {}
    for block in re.finditer(r'STRINGTABLE[^\n]*\n\s*(?:BEGIN|\{)(.*?)\n\s*(?:END|\})', text, re.S):
        for m in re.finditer(r'(\d+)[ \t]*,?[ \t]*"((?:[^"]|"")*)"', block.group(1)):
            sid = int(m.group(1))
            if sid in table:
                sys.exit('string %d defined twice' % sid)
            table[sid] = unescape(m.group(2)).encode('cp1252', errors='replace')
    with open(dst, 'w', encoding='ascii') as f:
        f.write('// Generated from the resource string table; do not edit.\n')
        f.write('#include "StringTableData.h"\n\n')
        f.write('const StringTableEntry g_stringTable[] = {\n')
        for sid in sorted(table):
            lit = ''.join('\\x%02x' % b if (b < 32 or b > 126 or b in (34, 92, 63)) else chr(b)
                          for b in table[sid])
            # A hex escape must not swallow the next character: split the literal.
            lit = re.sub(r'(\\x[0-9a-f]{2})(?=[0-9a-fA-F])', r'\1""', lit)
            f.write('  {%d, "%s", %d},\n' % (sid, lit, len(table[sid])))
        f.write('};\n')
        f.write('const unsigned g_stringTableCount = %d;\n' % len(table))

if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
