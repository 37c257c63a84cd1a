#!/usr/bin/env python3
"""Writes the earlier products' cookbooks the import tests read, with known recipes.

Every source is an SQLite file reached through ODBC, with the tables and columns of
source_schema.py. Layout under --out DIR:
  larderon/LR4001.DBF        all the Larderon tables, plus empty LR4013.DBF and
                             LR4014.DBF beside it (the import looks for them)
  marjolane/LR4001.DBF       the Marjolane tables (+ LR4017.DBF), photos in BITMAPS/
  provendra/FAVORITE.MDB     the Provendra tables and DBVERSION 1.1, photos beside it
  damaged/<case>/...         sources the import must refuse (see DAMAGED)
  expected.json              per type, the known recipes as the cookbook must hold
                             them after the import
With --recipes N, DIR/large/ holds a source of each kind with N generated recipes,
and --mealmaster FILE writes the same N recipes as a MealMaster file.

Usage: gen_sources.py --out DIR [--recipes N] [--mealmaster FILE]
"""

import argparse
import copy
import json
import os
import shutil
import sqlite3
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_schema as S  # noqa: E402

# The field-text scramble of FoxPro-kind sources, mirrored exactly from
# util/TextUtil.cpp (EncodeFieldText/DecodeFieldText): printable codes 32 to 126
# are rotated by 47 within those 95 codes; every other code stays as it is.
_PRINTABLE = 95
_SHIFT = 47


def scramble(text):
    return ''.join(chr(32 + (ord(ch) - 32 + _SHIFT) % _PRINTABLE) if 32 <= ord(ch) <= 126 else ch
                   for ch in text)


def unscramble(text):
    return ''.join(chr(32 + (ord(ch) - 32 + _PRINTABLE - _SHIFT) % _PRINTABLE) if 32 <= ord(ch) <= 126
                   else ch for ch in text)


def rid(n):
    return '%06d' % n


# Unit ids of the program's own cookbooks (taken over unchanged by the import).
COUNT, TSP, TBSP, CUP, PINCH = rid(1), rid(2), rid(3), rid(4), rid(19)

# The flat top-level names by source parent number (above 12 counts as 11).
FLAT_TOP = ('All Ingredients', 'All Categories', 'Cooking Methods', 'Courses', 'Cuisines', 'Dishes',
            'Desserts', 'Extras', 'Health Interests', 'Meals', 'Seasons and Holidays',
            'LR3.x Import', 'Basic Ingredients')

CHAPTERS = [(1, 'Breads & Loaves'), (2, 'Soups'), (3, 'Sweet Things')]

# Ingredients: id -> (grouping, name, plural, seasoning, fractional, liquid, dry).
# Names are unusual enough not to meet a target cookbook's own ingredients.
INGREDIENTS = {
    101: (106, 'stone-ground rye flour', '', 0, 0.0, 0.0, 0.0),
    102: (107, 'flaky sea salt', '', 1, 0.0, 0.5, 0.0),
    103: (113, 'black walnut', 's', 0, 0.25, 0.0, 2.0),
    104: (112, 'spring water', '', 0, 0.0, 1.0, 8.0),
    105: (101, 'ripe plum tomato', 'es', 0, 0.5, 0.0, 0.0),
    106: (102, 'heavy cream', '', 0, 0.0, 1.0, 8.0),
    107: (107, 'fresh basil', '', 1, 0.0, 0.0, 0.0),
    108: (101, 'lemon', 's', 0, 1.0, 0.0, 0.0),
}

# Nutrition rows by ingredient id: the thirteen values in NUTRIENT_ROLES order.
NUTRITION = {
    101: (9.0, 69.8, 0.0, 2.2, 0.3, 0.0, 2.0, 3.9, 0.0, 11.0, 14.6, 2.0, 100.0),
    103: (24.1, 9.6, 0.0, 59.3, 3.4, 0.0, 2.0, 3.1, 1.7, 40.0, 6.8, 2.0, 100.0),
    104: (0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 4.0, 0.0, 0.0, 0.0, 0.0, 1.0, 100.0),
    106: (2.1, 2.8, 0.0, 37.0, 23.0, 137.0, 38.0, 0.0, 0.6, 1470.0, 0.0, 1.0, 100.0),
}

# Basic-ingredient links: ingredient id -> basic category id.
BASIC_LINKS = {101: 31, 103: 32}
BASICS = [(31, 'Flours'), (32, 'Nuts')]


class Line:
    def __init__(self, kind, item, lo, hi, unit, prep='', optional=0, switch=0):
        self.kind, self.item, self.min, self.max = kind, item, lo, hi
        self.unit, self.prep, self.optional, self.switch = unit, prep, optional, switch


def I(item, lo, hi, unit, prep='', optional=0, switch=0):  # noqa: E743
    return Line('I', item, lo, hi, unit, prep, optional, switch)


def R(number, lo, hi, unit):
    return Line('R', number, lo, hi, unit)


class Recipe:
    def __init__(self, number, chapter, title, lines=(), **kw):
        self.number, self.chapter, self.title, self.lines = number, chapter, title, list(lines)
        self.subtitle = kw.get('subtitle', '')
        self.servings = kw.get('servings', 4)
        self.yield_unit = kw.get('yield_unit', '')
        self.cost = kw.get('cost', 0.0)
        self.cost_unit = kw.get('cost_unit', '')
        self.times = kw.get('times', ((0, 0), (0, 0), (0, 0)))  # prep, cook, stand (h, m)
        self.source = kw.get('source', '')
        self.original = kw.get('original', '')
        self.page = kw.get('page', '')
        self.date = kw.get('date', '')
        self.intro = kw.get('intro', '')
        self.directions = kw.get('directions', '')
        self.flat = kw.get('flat', [])    # flat category ids linked (Larderon)
        self.tree = kw.get('tree', [])    # tree category ids linked (Marjolane, Provendra)
        self.refs = kw.get('refs', [])    # reference ids (Marjolane, Provendra)


RECIPES = [
    Recipe(1, 1, "Grandma's Walnut Bread", [
        I(101, 2.5, 3.0, CUP, 'sifted'),
        I(102, 1.0, 1.0, TSP, optional=1),
        I(103, 1.0, 1.0, CUP, 'chopped', switch=1),
        R(2, 0.5, 0.5, CUP),
        I(104, 1.5, 1.5, CUP, 'lukewarm'),
    ], subtitle='With a crackling crust', servings=12, yield_unit='loaves', cost=3.75,
        cost_unit='per loaf', times=((1, 30), (0, 45), (2, 90)), source='Family recipe cards',
        original='Aunt Wilhelmina', page='12', date='03/12/94',
        intro='Best on the second day.',
        directions='Mix the culture with the water.\r\nWork in the flour and the salt.\r\n'
                   'Fold in the walnuts and bake for 45 minutes.',
        flat=[21, 22, 23, 21, 24], tree=[3, 6, 7], refs=[1, 2]),
    Recipe(2, 1, 'Sourdough Starter', [
        I(101, 1.0, 1.0, CUP),
        I(104, 1.0, 1.0, CUP, 'lukewarm'),
    ], servings=1, yield_unit='cup', directions='Stir together and leave for three days.',
        flat=[23], tree=[3]),
    Recipe(3, 2, 'Tomato Soup', [
        I(105, 4.0, 6.0, COUNT, 'peeled, seeded'),
        I(106, 0.5, 0.5, CUP),
        I(102, 1.0, 1.0, PINCH),
    ], subtitle='Winter version', servings=4, times=((0, 20), (1, 0), (0, 0)),
        directions='Simmer the tomatoes, then add the cream.', flat=[25], tree=[4], refs=[3, 4]),
    Recipe(4, 2, 'Tomato Soup', [
        I(105, 3.0, 3.0, COUNT, 'chopped'),
        I(107, 4.0, 4.0, COUNT, 'torn'),
    ], subtitle='Summer version', servings=2, directions='Blend cold.', flat=[25], tree=[4, 9]),
    Recipe(5, 2, 'Plain Broth', [], servings=1, directions='Heat what is left of the stock.'),
    Recipe(6, 3, 'Loop Cake A', [I(106, 1.0, 1.0, CUP), R(7, 1.0, 1.0, COUNT)],
           directions='Needs Loop Cake B.'),
    Recipe(7, 3, 'Loop Cake B', [R(6, 1.0, 1.0, COUNT)], directions='Needs Loop Cake A.'),
    Recipe(8, 3, 'Lemon Tart', [
        I(108, 3.0, 3.0, COUNT, 'zested'),
        I(106, 0.25, 0.25, CUP, 'whipped'),
    ], subtitle='Tarte au citron, cr\u00e8me fra\u00eeche', servings=8, cost=6.5,
        times=((0, 40), (0, 35), (1, 0)), source='Patisserie notes', page='88',
        directions='Blind-bake the shell.\r\nFill and bake until just set.',
        flat=[26], tree=[10], refs=[5, 6, 7, 8, 9]),
]
RECIPE_BY_NUMBER = {r.number: r for r in RECIPES}

# Flat categories (Larderon): id -> (name, parent text). An empty parent text
# makes the import pass the category over.
FLAT = {21: ('Loaves', '000000'), 22: ('Nut Breads', '000012'), 23: ('Rye', '000013'),
        24: ('Unfiled', ''), 25: ('Soups', '000040'), 26: ('Tarts', '000006')}

# The category tree (Marjolane, Provendra): id -> (parent, name, type letter).
# Archive hangs below 999999, which the import leaves out of the tree; the menu
# category is of type M, which the Provendra filter leaves out.
TREE = {1: (0, 'Courses', 'R'), 2: (1, 'Breads', 'R'), 3: (2, 'Rye Breads', 'R'),
        4: (1, 'Soups', 'R'), 5: (0, 'Cuisines', 'R'), 6: (5, 'Nordic', 'R'),
        7: (999999, 'Archive', 'R'), 8: (7, 'Old Favourites', 'R'), 9: (0, 'Weeknight Menus', 'M'),
        10: (1, 'Tarts', 'R')}

# References: id -> (type text, name, content). U is dropped by the import.
REFERENCES = {
    1: ('Photo', 'Walnut loaf', 'WALNUT.BMP'),
    2: ('Text', "Baker's note", 'Let the dough rest overnight.'),
    3: ('Serving', 'Serving suggestion', 'With rye bread.'),
    4: ('Video', 'Video clip', 'SOUP.AVI'),
    5: ('Photo', 'Tart photo', 'TART.BMP'),
    6: ('Unused', 'Old link', 'x'),
    7: ('Unused', 'Old link 2', 'y'),
    8: ('Text', 'Pastry tip', 'Chill the pastry.'),
    9: ('Photo', 'Lost photo', 'GONE.BMP'),  # no such file: passed over
}
PHOTOS = ('WALNUT.BMP', 'TART.BMP')


def bmp_bytes(width, height, rgb):
    """A small 24-bit Windows bitmap of one colour with a diagonal stripe."""
    row_size = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height):
        row = bytearray()
        for x in range(width):
            r, g, b = (255 - rgb[0], 255 - rgb[1], 255 - rgb[2]) if x == y else rgb
            row += bytes((b, g, r))
        row += b'\0' * (row_size - len(row))
        pixels += row
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


# ---------------------------------------------------------------------------
# Rows by role.

def fmt_time(h, m):
    """The cookbook's hours-and-minutes text of a source time."""
    total = max(h, 0) * 60 + max(m, 0)
    hours = min(total // 60, 99)
    minutes = total % 60 if total // 60 <= 99 else 0
    return '%d:%02d' % (hours, minutes)


def rows_by_role(family, recipes, chapters=CHAPTERS, references=None):
    """logical table -> list of {role: value} for the family's file."""
    references = references or REFERENCES
    t = {name: [] for name in S.LOGICAL_TABLES}
    hier = family.tables.get('HiCat') is not None
    t['Chapter'] = [{'id': rid(n), 'title': title, 'order': n} for n, title in chapters]
    qty_id = 0
    link_id = 0
    for r in recipes:
        (ph, pm), (ch, cm), (sh, sm) = r.times
        t['Recipe'].append({
            'chapter': rid(r.chapter), 'number': rid(r.number), 'flags': 0, 'title': r.title,
            'subtitle': r.subtitle, 'servings': r.servings, 'yield': r.yield_unit, 'cost': r.cost,
            'cost_unit': r.cost_unit, 'rating': 2, 'prep_h': ph, 'prep_m': pm, 'cook_h': ch,
            'cook_m': cm, 'stand_h': sh, 'stand_m': sm, 'source': r.source, 'original': r.original,
            'page': r.page, 'date': r.date, 'last_used': '', 'intro': r.intro,
            'directions': r.directions})
        for line in r.lines:
            qty_id += 1
            t['Quantity'].append({
                'id': rid(qty_id), 'recipe': rid(r.number), 'line_type': line.kind,
                'item': rid(line.item), 'max': line.max, 'min': line.min, 'unit': line.unit,
                'prep': line.prep, 'optional': line.optional, 'switch': line.switch})
        for cat in (r.tree if hier else r.flat):
            link_id += 1
            t['CatItem'].append({'id': rid(link_id), 'category': rid(cat), 'link_type': 'R',
                                 'item': rid(r.number)})
        if family.tables.get('RefItem'):
            for ref in r.refs:
                t['RefItem'].append({'id': len(t['RefItem']) + 1, 'link_type': 'R',
                                     'item': rid(r.number), 'ref': ref_id(family, ref)})
    for ing, basic in sorted(BASIC_LINKS.items()):
        link_id += 1
        t['CatItem'].append({'id': rid(link_id), 'category': rid(basic), 'link_type': 'I',
                             'item': rid(ing)})
    for n, (grouping, name, plural, seasoning, frac, liquid, dry) in sorted(INGREDIENTS.items()):
        t['Ingredient'].append({'id': rid(n), 'grouping': rid(grouping), 'name': name,
                                'plural': plural, 'type': 'I', 'seasoning': seasoning,
                                'sound': '', 'fractional': frac, 'liquid': liquid, 'dry': dry})
    for k, (n, values) in enumerate(sorted(NUTRITION.items())):
        row = {'id': k + 1, 'item': rid(n), 'item_type': 'I', 'description': INGREDIENTS[n][1],
               'portion': 100.0, 'calcium': 12.0}
        row.update(zip(S.NUTRIENT_ROLES, values))
        t['Nutrition'].append(row)
    for n, (name, parent) in sorted(FLAT.items()):
        t['Category'].append({'id': rid(n), 'name': name, 'parent': parent})
    for n, (parent, name, letter) in sorted(TREE.items()):
        if letter != 'R' and family.kind != S.KIND_ACCESS:
            continue
        kids = sorted(k for k, v in TREE.items() if v[0] == n)
        sibs = sorted(k for k, v in TREE.items() if v[0] == parent)
        nxt = [k for k in sibs if k > n]
        t['HiCat'].append({'id': rid(n), 'parent': rid(parent), 'name': name, 'has_recipes': 1,
                           'has_menus': 1 if letter == 'M' else 0, 'order': sibs.index(n),
                           'child': kids[0] if kids else -1, 'sibling': nxt[0] if nxt else -1,
                           'type': letter})
    for n, (kind, name, content) in sorted(references.items()):
        t['Reference'].append({'id': ref_id(family, n), 'type': kind, 'name': name, 'content': content})
    for n, name in BASICS:
        t['Basic'].append({'id': rid(n), 'name': name})
    t['Misc'] = [{'type': 'U', 'item': CUP, 'text': 'cup'}, {'type': 'U', 'item': TSP, 'text': 'tsp'}]
    t['Menu'] = [{'id': rid(1), 'name': 'Sunday dinner'}]
    t['MenuItem'] = [{'menu': rid(1), 'recipe': rid(3)}]
    t['ShopList'] = [{'id': rid(1), 'name': 'Market'}]
    t['ShopItem'] = [{'list': rid(1), 'item': rid(105)}]
    t['Calendar'] = [{'date': '1994-03-13', 'recipe': rid(1)}]
    return t


def ref_id(family, n):
    """Reference ids: numbers in the Access-kind source, id texts in the FoxPro kind."""
    return n if family.kind == S.KIND_ACCESS else rid(n)


def default_of(sqltype):
    if sqltype in (S.SHORT, S.INTEGER):
        return 0
    if sqltype == S.REAL:
        return 0.0
    return ''


def write_source(path, family, rows, version='1.1', omit=()):
    """One source file; omit names source tables left out (a damaged source)."""
    tmp = path + '.tmp'
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    for logical in S.LOGICAL_TABLES:
        table = family.tables.get(logical)
        if not table or table in omit:
            continue
        cols = family.columns(logical)
        db.execute('CREATE TABLE %s (%s)' % (table, ', '.join('"%s" %s' % (n, t) for n, t, _, _ in cols)))
        values = []
        for r in rows[logical]:
            v = []
            for name, sqltype, role, scrambled in cols:
                x = r.get(role, default_of(sqltype))
                if scrambled and family.kind == S.KIND_FOXPRO and isinstance(x, str):
                    x = scramble(x)
                v.append(x)
            values.append(v)
        db.executemany('INSERT INTO %s VALUES (%s)' % (table, ', '.join('?' * len(cols))), values)
    if family.kind == S.KIND_ACCESS:
        db.execute('CREATE TABLE DBVERSION (VERSION VARCHAR(10))')
        if version is not None:
            db.execute('INSERT INTO DBVERSION VALUES (?)', (version,))
    db.commit()
    db.close()
    os.replace(tmp, path)


def write_family(folder, family, rows, photos=True, markers=True, version='1.1', omit=()):
    os.makedirs(folder, exist_ok=True)
    write_source(os.path.join(folder, family.file_name), family, rows, version, omit)
    if family.kind == S.KIND_FOXPRO and markers:
        # The sibling files the import checks for: the same folder and extension.
        for logical in ('Nutrition', 'Calendar', 'HiCat'):
            table = family.tables.get(logical)
            if table and table not in omit:
                open(os.path.join(folder, table + '.DBF'), 'wb').close()
    if photos and family.tables.get('Reference'):
        photo_dir = os.path.join(folder, 'BITMAPS') if family.kind == S.KIND_FOXPRO else folder
        os.makedirs(photo_dir, exist_ok=True)
        colours = [(200, 120, 40), (250, 220, 60)]
        for name, rgb in zip(PHOTOS, colours):
            with open(os.path.join(photo_dir, name), 'wb') as f:
                f.write(bmp_bytes(8, 6, rgb))


# ---------------------------------------------------------------------------
# What the cookbook must hold after an import.

def flat_path(root, cat):
    name, parent = FLAT[cat]
    if not parent:
        return None
    n = int(parent)
    if n == 0:
        return [root, name]
    return [root, FLAT_TOP[min(n, 11) if n > 12 else n], name]


def tree_path(root, cat, kind):
    parent, name, letter = TREE[cat]
    if letter != 'R':  # menu categories: the FoxPro files lack them, Provendra's filter drops them
        return None
    chain = [name]
    while parent != 0:
        if parent == 999999:
            return None
        p, pname, _ = TREE[parent]
        chain.insert(0, pname)
        parent = p
    return [root] + chain


def expected_recipe(r, family, type_name):
    hier = family.tables.get('HiCat') is not None
    lines = []
    for line in r.lines:
        e = {'type': line.kind, 'max': line.max, 'min': line.min, 'unit': line.unit,
             'preparation': line.prep, 'optional': line.optional, 'switch': line.switch}
        if line.kind == 'I':
            grouping, name, plural, seasoning, frac, liquid, dry = INGREDIENTS[line.item]
            if liquid == 0:
                liquid = dry * 0.125
            if dry == 0:
                dry = liquid * 8.0
            e.update({'name': name, 'plural': plural, 'grouping': rid(grouping),
                      'seasoning': seasoning, 'fractional': frac, 'liquid': liquid, 'dry': dry,
                      'basic': rid(BASIC_LINKS.get(line.item, 0))})
            if line.item in NUTRITION:
                e['nutrition'] = dict(zip(S.NUTRIENT_ROLES, NUTRITION[line.item]))
        else:
            e.update({'name': RECIPE_BY_NUMBER[line.item].title, 'basic': rid(0)})
        lines.append(e)
    (ph, pm), (ch, cm), (sh, sm) = r.times
    out = {'number': rid(r.number), 'chapter': rid(r.chapter), 'title': r.title,
           'subtitle': r.subtitle, 'servings': r.servings, 'prep_time': fmt_time(ph, pm),
           'cook_time': fmt_time(ch, cm), 'stand_time': fmt_time(sh, sm), 'yield': r.yield_unit,
           'cost': r.cost, 'cost_unit': r.cost_unit, 'source': r.source, 'original': r.original,
           'page': r.page, 'date': r.date, 'introduction': r.intro, 'directions': r.directions,
           'ingredients': lines}
    cats = []
    if hier:
        for cat in r.tree:
            p = tree_path(type_name, cat, family.kind)
            if p and p not in cats:
                cats.append(p)
    else:
        for cat in r.flat:
            p = flat_path('Larderon Import', cat)
            if p and p not in cats:
                cats.append(p)
    out['categories'] = cats
    refs, photos = [], []
    if family.tables.get('Reference'):
        for n in r.refs:
            kind, name, content = REFERENCES[n]
            if kind[0] in 'PSTV':
                refs.append({'type': kind[0], 'name': name, 'content': content})
                if kind[0] == 'P' and content in PHOTOS:
                    photos.append(content)
    out['references'] = refs
    out['photos'] = photos
    # Recipes the import must refuse, and why.
    if embeds_itself(r):
        out['refused'] = 'embeds itself'
    return out


def embeds_itself(r, seen=()):
    if r.number in seen:
        return True
    for line in r.lines:
        if line.kind == 'R' and embeds_itself(RECIPE_BY_NUMBER[line.item], seen + (r.number,)):
            return True
    return False


EXPECTED_NOTES = [
    'Paths are relative to this file\'s folder; the program holds the texts in Windows-1252.',
    'recipes: in source number order; number and chapter are the source\'s ids (the imported '
    'recipe gets a new id and the chapter chosen in the dialog).',
    'Times are the cookbook\'s "h:mm" texts; quantities are max and min as stored; unit, grouping '
    'and basic ids are taken over unchanged ("000000": no basic ingredient).',
    'liquid and dry are the ingredient\'s factors after the import derives a missing one; '
    'nutrition is present for lines whose ingredient has a nutrition row.',
    'Embedded recipe lines (type R) carry the embedded recipe\'s title as their name.',
    'categories: the recipe\'s categories as name paths from the cookbook\'s top level, assuming '
    'a target without categories of those names; links the import passes over are absent.',
    'references: those kept, in order (types P, S, T, V); photos: the files that exist and are '
    'copied into the cookbook\'s folder (a photo reference whose file is missing stays).',
    'refused: a recipe the import must refuse, and why.',
]


def expected(out_dir):
    types = {}
    for family in S.FAMILIES:
        for type_name in family.types:
            types[type_name] = {
                'kind': family.kind,
                'source': '%s/%s' % (family.folder, family.file_name),
                'photo_folder': ('%s/BITMAPS' % family.folder) if family.kind == S.KIND_FOXPRO
                else family.folder,
                'chapters': [{'number': rid(n), 'name': name} for n, name in CHAPTERS],
                'titles': {rid(n): [r.title for r in RECIPES if r.chapter == n] for n, _ in CHAPTERS},
                'recipes': [expected_recipe(r, family, type_name) for r in RECIPES],
            }
    return {'notes': EXPECTED_NOTES, 'types': types, 'damaged': DAMAGED_NOTES,
            'hostile': {'recipe': RECIPE_BY_NUMBER[HOSTILE_RECIPE].title,
                        'photo_names': list(HOSTILE_PHOTOS),
                        'outside_files': ['damaged/hostile/' + n.replace(os.sep, '/') for n in HOSTILE_OUTSIDE]}}


# ---------------------------------------------------------------------------
# Damaged sources: each must be refused and left as it was.

DAMAGED_NOTES = {
    'cut/larderon/LR4001.DBF': 'a Larderon file cut short',
    'text/larderon/LR4001.DBF': 'a text file under the Larderon name',
    'nolr4014/larderon/LR4001.DBF': 'a Larderon file with LR4001 but neither table LR4014 nor LR4014.DBF',
    'nolr4017/marjolane/LR4001.DBF': 'a Marjolane file without table LR4017',
    'cut/provendra/FAVORITE.MDB': 'a Provendra file cut short',
    'text/provendra/FAVORITE.MDB': 'a text file under the Provendra name',
    'version119/provendra/FAVORITE.MDB': 'a Provendra file of version 1.19 (refused)',
    'versionless/provendra/FAVORITE.MDB': 'a Provendra file whose DBVERSION has no row (accepted)',
    'hostile/marjolane/LR4001.DBF': 'photo names with folders, drives and "..": see "hostile"',
    'hostile/provendra/FAVORITE.MDB': 'photo names with folders, drives and "..": see "hostile"',
}

# Photo names no copy may follow out of the source's photo folder. Lemon Tart's
# references become photos of these names; hostile/OUTSIDE.BMP exists, one and
# two folders above the photo folders, so a copy that follows a name would find it.
HOSTILE_PHOTOS = ('..\\OUTSIDE.BMP', '..\\..\\OUTSIDE.BMP', 'C:\\OUTSIDE.BMP', 'C:OUTSIDE.BMP',
                  '\\OUTSIDE.BMP', '../OUTSIDE.BMP', '/tmp/OUTSIDE.BMP', 'BITMAPS\\..\\..\\OUTSIDE.BMP',
                  '\\\\server\\share\\OUTSIDE.BMP', 'SUB\\TART.BMP')
HOSTILE_RECIPE = 8
HOSTILE_OUTSIDE = ('OUTSIDE.BMP', os.path.join('marjolane', 'OUTSIDE.BMP'))


def hostile_source():
    """The known recipes, Lemon Tart with one photo reference per hostile name."""
    refs = dict(REFERENCES)
    numbers = []
    for k, name in enumerate(HOSTILE_PHOTOS):
        refs[101 + k] = ('Photo', 'Hostile %d' % (k + 1), name)
        numbers.append(101 + k)
    recipes = []
    for r in RECIPES:
        if r.number == HOSTILE_RECIPE:
            r = copy.copy(r)
            r.refs = numbers
        recipes.append(r)
    return recipes, refs


def write_damaged(out_dir):
    base = os.path.join(out_dir, 'damaged')
    if os.path.isdir(base):
        shutil.rmtree(base)
    lr, mj, pv = (S.FAMILY_BY_NAME[n] for n in ('larderon', 'marjolane', 'provendra'))
    for family in (lr, pv):
        good = os.path.join(out_dir, family.folder, family.file_name)
        with open(good, 'rb') as f:
            data = f.read()
        folder = os.path.join(base, 'cut', family.folder)
        write_family(folder, family, rows_by_role(family, RECIPES), photos=False)
        with open(os.path.join(folder, family.file_name), 'wb') as f:
            f.write(data[:len(data) // 3])
        folder = os.path.join(base, 'text', family.folder)
        write_family(folder, family, rows_by_role(family, RECIPES), photos=False)
        with open(os.path.join(folder, family.file_name), 'w') as f:
            f.write('Shopping: flour, salt, walnuts.\n')
    write_family(os.path.join(base, 'nolr4014', 'larderon'), lr, rows_by_role(lr, RECIPES),
                 omit=('LR4014',))
    write_family(os.path.join(base, 'nolr4017', 'marjolane'), mj, rows_by_role(mj, RECIPES),
                 omit=('LR4017',))
    write_family(os.path.join(base, 'version119', 'provendra'), pv, rows_by_role(pv, RECIPES),
                 version='1.19')
    write_family(os.path.join(base, 'versionless', 'provendra'), pv, rows_by_role(pv, RECIPES),
                 version=None)
    hostile = os.path.join(base, 'hostile')
    recipes, refs = hostile_source()
    for family in (mj, pv):
        write_family(os.path.join(hostile, family.folder), family,
                     rows_by_role(family, recipes, references=refs))
    for name in HOSTILE_OUTSIDE:
        with open(os.path.join(hostile, name), 'wb') as f:
            f.write(bmp_bytes(4, 4, (255, 0, 0)))


# ---------------------------------------------------------------------------
# Large generated sources and their MealMaster twin.

_WORDS = ('Barley', 'Cider', 'Fennel', 'Ginger', 'Honey', 'Juniper', 'Leek', 'Maple', 'Nutmeg',
          'Oat', 'Pear', 'Quince', 'Saffron', 'Thyme', 'Walnut')
_DISHES = ('Bread', 'Soup', 'Stew', 'Cake', 'Pie', 'Salad', 'Roast', 'Tart')
_MM_UNITS = {CUP: 'c', TSP: 't', TBSP: 'T', COUNT: ''}


def generated_recipes(n):
    ings = sorted(INGREDIENTS)
    units = (CUP, TSP, TBSP, COUNT)
    out = []
    for k in range(1, n + 1):
        title = '%s %s %d' % (_WORDS[k % len(_WORDS)], _DISHES[k % len(_DISHES)], k)
        lines = [I(ings[(k + j) % len(ings)], 1.0 + j, 1.0 + j, units[(k + j) % len(units)])
                 for j in range(1 + k % 5)]
        out.append(Recipe(k, 1 + k % 3, title, lines, servings=1 + k % 8,
                          directions='Step one for recipe %d.\r\nStep two.' % k,
                          flat=[21 + k % 3], tree=[1 + k % 6], refs=[2 + k % 2]))
    return out


def write_mealmaster(path, recipes):
    """The recipes in the MealMaster layout the program reads."""
    out = []
    for r in recipes:
        out += ['', '---------- Recipe via Meal-Master (tm) v8.05', '',
                '      Title: %s' % r.title, ' Categories: Generated',
                '   Servings: %d' % r.servings, '']
        for line in r.lines:
            amount = ('%g' % line.max)
            out.append('%7s %-2s %s' % (amount, _MM_UNITS.get(line.unit, ''), INGREDIENTS[line.item][1]))
        out += [''] + r.directions.split('\r\n') + ['', '-----']
    with open(path, 'w', newline='\r\n') as f:
        f.write('\n'.join(out) + '\n')


# ---------------------------------------------------------------------------

def main(argv):
    parser = argparse.ArgumentParser(description='Writes the earlier products\' cookbooks for the import tests.')
    parser.add_argument('--out', required=True)
    parser.add_argument('--recipes', type=int, default=0)
    parser.add_argument('--mealmaster')
    args = parser.parse_args(argv[1:])
    out = args.out
    os.makedirs(out, exist_ok=True)
    for family in S.FAMILIES:
        folder = os.path.join(out, family.folder)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        write_family(folder, family, rows_by_role(family, RECIPES))
    write_damaged(out)
    if args.recipes > 0:
        large = generated_recipes(args.recipes)
        for family in S.FAMILIES:
            folder = os.path.join(out, 'large', family.folder)
            if os.path.isdir(folder):
                shutil.rmtree(folder)
            write_family(folder, family, rows_by_role(family, large))
        if args.mealmaster:
            write_mealmaster(args.mealmaster, large)
    with open(os.path.join(out, 'expected.json.tmp'), 'w', encoding='utf-8') as f:
        json.dump(expected(out), f, indent=1, ensure_ascii=False, sort_keys=True)
    os.replace(os.path.join(out, 'expected.json.tmp'), os.path.join(out, 'expected.json'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
