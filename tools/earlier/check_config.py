#!/usr/bin/env python3
"""Checks the import's configuration database against the fixture sources.

For every source type of TableOfTables and its source file, the field list of each
logical table is computed as the import engine computes it: the descriptor rows in
FieldTag order, each matched by exact name (FieldName for Access-kind sources,
FieldNumber for FoxPro-kind ones) against the columns of "SELECT * FROM <table>";
field k is the k-th matched column, ordinal k the k-th row. Then every role that
the engine reads at a position must land on the column that holds it in the source.
It also checks the Encrypted flags against the scrambled columns of FoxPro-kind
sources, the Indexed flags of the filter columns, and the tables each type needs.

Usage: check_config.py [--verbose] CONFIG SOURCES_DIR
Exit status 1 with one line per fault when anything lands wrong.
"""

import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_schema as S  # noqa: E402

LARDERON = ('Larderon Import', 'Larderon Master')
MARJOLANE = ('Marjolane Import', 'Marjolane Master')
PROVENDRA = ('Provendra Import',)
ALL = LARDERON + MARJOLANE + PROVENDRA
NOT_PROVENDRA = LARDERON + MARJOLANE

# What the engine reads, per logical table: (types, fields {position: role},
# ordinals {ordinal: role}). A position counts matched rows only; an ordinal
# counts every descriptor row.
_NUTRIENTS = dict(enumerate(S.NUTRIENT_ROLES))
ROLES = {
    'Chapter': [(ALL, {0: 'id', 1: 'title'}, {})],
    'Recipe': [(ALL, {0: 'chapter', 1: 'number', 3: 'title', 4: 'subtitle', 5: 'servings',
                      6: 'yield', 7: 'cost', 8: 'cost_unit', 10: 'prep_h', 11: 'prep_m',
                      12: 'cook_h', 13: 'cook_m', 14: 'stand_h', 15: 'stand_m', 16: 'source',
                      17: 'original', 18: 'page', 19: 'date', 21: 'intro', 22: 'directions'},
                {1: 'number'})],
    'Category': [(LARDERON, {1: 'name', 2: 'parent'}, {0: 'id'})],
    'CatItem': [(ALL, {1: 'category'}, {1: 'category', 2: 'link_type', 3: 'item'})],
    'Quantity': [(ALL, {2: 'line_type', 3: 'item', 4: 'max', 5: 'min', 6: 'unit', 7: 'prep',
                        8: 'optional', 9: 'switch'}, {0: 'id', 1: 'recipe'})],
    'Ingredient': [(ALL, {1: 'grouping', 2: 'name', 3: 'plural', 5: 'seasoning', 7: 'fractional',
                          8: 'liquid', 9: 'dry'}, {0: 'id'})],
    'Nutrition': [(NOT_PROVENDRA, {1 + k: r for k, r in _NUTRIENTS.items()}, {1: 'item'}),
                  (PROVENDRA, {5 + k: r for k, r in _NUTRIENTS.items()}, {1: 'item'})],
    'Reference': [(MARJOLANE + PROVENDRA, {0: 'id', 1: 'type', 2: 'name', 3: 'content'}, {0: 'id'})],
    'RefItem': [(MARJOLANE, {0: 'link_type', 1: 'item', 2: 'ref'}, {}),
                (PROVENDRA, {1: 'link_type', 2: 'item', 3: 'ref'}, {})],
    'HiCat': [(MARJOLANE + PROVENDRA, {0: 'id', 1: 'parent', 2: 'name', 3: 'has_recipes',
                                       4: 'has_menus', 5: 'order', 6: 'child', 7: 'sibling'}, {})],
}

# Columns read by name, whatever their place: (types, logical table, column, role).
BY_NAME = [(PROVENDRA, 'HiCat', 'TYPE', 'type')]

# Columns the engine filters on: they must be flagged Indexed.
FILTERS = {
    'Recipe': ('chapter', 'number', 'title'),
    'Category': ('id',),
    'CatItem': ('link_type', 'item'),
    'Quantity': ('recipe',),
    'Ingredient': ('id',),
    'Nutrition': ('item',),
    'Reference': ('id',),
    'RefItem': ('link_type', 'item'),
    'HiCat': ('parent', 'type'),
}

# The tables each type must have, for what the engine reads of it.
NEEDED = {t: ('Chapter', 'Recipe', 'CatItem', 'Quantity', 'Ingredient', 'Nutrition') for t in ALL}
for t in LARDERON:
    NEEDED[t] += ('Category',)
for t in MARJOLANE + PROVENDRA:
    NEEDED[t] += ('Reference', 'RefItem', 'HiCat')

# Tables the version test opens, per type.
VERSION_TABLES = {t: ('LR4014', 'LR4013') for t in LARDERON}
VERSION_TABLES.update({t: ('LR4017',) for t in MARJOLANE})
VERSION_TABLES.update({t: ('DBVERSION',) for t in PROVENDRA})


class Field:
    def __init__(self, ordinal, column, encrypted, indexed):
        self.ordinal = ordinal
        self.column = column
        self.encrypted = encrypted
        self.indexed = indexed


def field_list(config, logical, kind, columns):
    """The engine's field list and position map for one source table."""
    name_column = 'FieldName' if kind == S.KIND_ACCESS else 'FieldNumber'
    rows = config.execute('SELECT "%s", Encrypted, Indexed FROM "%s" ORDER BY FieldTag'
                          % (name_column, logical)).fetchall()
    fields, by_ordinal = [], {}
    for ordinal, (name, encrypted, indexed) in enumerate(rows):
        match = next((col for col in columns if col == (name or '')), None)
        if match is None:
            continue
        f = Field(ordinal, match, bool(encrypted), bool(indexed))
        fields.append(f)
        by_ordinal[ordinal] = f
    return rows, fields, by_ordinal


def check(config_path, sources_dir, verbose=False):
    faults = []
    if not os.path.isfile(config_path):
        return ['%s: no such file' % config_path]
    config = sqlite3.connect('file:%s?mode=ro' % config_path, uri=True)
    try:
        cur = config.execute('SELECT * FROM TableOfTables')
    except sqlite3.Error as e:
        return ['%s: TableOfTables cannot be read: %s' % (config_path, e)]
    names = [d[0] for d in cur.description]
    if 'Type' not in names:
        return ['TableOfTables has no column "Type"']
    rows = {}
    for r in cur.fetchall():
        values = dict(zip(names, r))
        rows.setdefault(values['Type'], values)
    for type_name in S.SOURCE_TYPES:
        if type_name not in rows:
            faults.append('%s: no row in TableOfTables' % type_name)
            continue
        faults += check_type(config, type_name, rows[type_name], sources_dir, verbose)
    config.close()
    return faults


def check_type(config, type_name, tot_row, sources_dir, verbose):
    faults = []
    family = S.FAMILY_OF_TYPE[type_name]
    path = os.path.join(sources_dir, family.folder, family.file_name)
    if not os.path.isfile(path):
        return ['%s: no source file %s' % (type_name, path)]
    source = sqlite3.connect('file:%s?mode=ro' % path, uri=True)
    present = {r[0].lower() for r in source.execute("SELECT name FROM sqlite_master WHERE type='table'")}
    for table in VERSION_TABLES[type_name]:
        if table.lower() not in present:
            faults.append('%s: the source has no table %s, which its version test opens' % (type_name, table))
    for logical in S.LOGICAL_TABLES:
        table = tot_row.get(logical) or ''
        if not table:
            if logical in NEEDED[type_name]:
                faults.append('%s: TableOfTables names no table for %s, which the import reads'
                              % (type_name, logical))
            continue
        if logical not in tot_row:
            continue
        if table.lower() not in present:
            faults.append('%s: TableOfTables names %s for %s; the source has no such table'
                          % (type_name, table, logical))
            continue
        try:
            config.execute('SELECT FieldTag, FieldName, FieldNumber, Encrypted, Indexed FROM "%s"'
                           % logical).fetchall()
        except sqlite3.Error as e:
            faults.append('%s: descriptor table %s cannot be read: %s' % (type_name, logical, e))
            continue
        columns = [d[0] for d in source.execute('SELECT * FROM %s LIMIT 0' % table).description]
        rows, fields, by_ordinal = field_list(config, logical, family.kind, columns)
        if not rows:
            faults.append('%s: descriptor table %s has no rows' % (type_name, logical))
            continue
        if verbose:
            print('%s %s (%s): %s' % (type_name, logical, table,
                                      ', '.join('%d=%s' % (k, f.column) for k, f in enumerate(fields))))
        faults += check_roles(type_name, family, logical, fields, by_ordinal, columns)
    source.close()
    return faults


def check_roles(type_name, family, logical, fields, by_ordinal, columns):
    faults = []
    where = '%s: %s' % (type_name, logical)
    for types, positions, ordinals in ROLES.get(logical, []):
        if type_name not in types:
            continue
        for k, role in sorted(positions.items()):
            want = family.column_of(logical, role)
            got = fields[k].column if k < len(fields) else None
            if want is None:
                faults.append('%s field %d (%s): the source has no column for it' % (where, k, role))
            elif got != want:
                faults.append('%s field %d (%s) is %s; it should be %s'
                              % (where, k, role, got or 'past the end of the field list', want))
        for k, role in sorted(ordinals.items()):
            want = family.column_of(logical, role)
            got = by_ordinal[k].column if k in by_ordinal else None
            if got != want:
                faults.append('%s ordinal %d (%s) is %s; it should be %s'
                              % (where, k, role, got or 'not matched', want))
    for types, table, column, role in BY_NAME:
        if type_name in types and table == logical:
            if column not in columns or family.column_of(logical, role) != column:
                faults.append('%s: column %s (%s), read by name, is missing' % (where, column, role))
    if family.kind == S.KIND_FOXPRO:
        for k, f in enumerate(fields):
            scrambled = family.scrambled(logical, f.column)
            if f.encrypted != scrambled:
                faults.append('%s field %d (%s) is %s Encrypted, but its text is %sscrambled in the source'
                              % (where, k, f.column, 'flagged' if f.encrypted else 'not flagged',
                                 '' if scrambled else 'not '))
    for role in FILTERS.get(logical, ()):
        col = family.column_of(logical, role)
        if col is None or col not in columns:
            continue
        if not any(f.column == col and f.indexed for f in fields):
            faults.append('%s: the filter column %s (%s) is not flagged Indexed' % (where, col, role))
    return faults


def main(argv):
    args = [a for a in argv[1:] if a != '--verbose']
    if len(args) != 2:
        sys.stderr.write('usage: check_config.py [--verbose] CONFIG SOURCES_DIR\n')
        return 2
    faults = check(args[0], args[1], '--verbose' in argv)
    for f in faults:
        print('check_config: ' + f)
    if faults:
        return 1
    print('check_config: every role lands on its column for %d source types' % len(S.SOURCE_TYPES))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
