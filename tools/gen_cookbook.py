#!/usr/bin/env python3
"""Makes a large cookbook at version 1.3 for benchmarks and load tests.

    gen_cookbook.py <recipes> <path> [--sqlite3 <tool>] [--seed <n>]

The file is built with the sqlite3 tool from the project's schema script and the
upgrade views of the string table. The contents are generated (deterministic for a
seed) and consistent: every link names an existing row, ids are six-digit texts, each
recipe has a nutrition row whose calories agree with its nutrients, and the category
tree is linked as the program links it. The ingredients, units, groupings and
categories are those of the default cookbook."""
import argparse
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, '..'))
sys.path.insert(0, os.path.join(TOP, 'data', 'schema'))
sys.path.insert(0, HERE)
import cookbook_rows as cb  # noqa: E402
import schema_strings  # noqa: E402
import gen_favorite as fav  # noqa: E402

ADJECTIVES = ('Smoky', 'Golden', 'Rustic', 'Spiced', 'Creamy', 'Crispy', 'Zesty', 'Slow-Cooked',
              'Herbed', 'Roasted', 'Quick', 'Hearty', 'Tangy', 'Sweet', 'Fiery', 'Garden')
MAINS = ('Chicken', 'Lentil', 'Mushroom', 'Salmon', 'Pork', 'Chickpea', 'Beef', 'Tofu',
         'Pumpkin', 'Apple', 'Lemon', 'Potato', 'Tomato', 'Spinach', 'Rice', 'Barley')
DISHES = ('Stew', 'Salad', 'Bake', 'Soup', 'Pie', 'Curry', 'Tart', 'Skillet', 'Gratin',
          'Stir-Fry', 'Casserole', 'Bowl', 'Fritters', 'Roast', 'Risotto', 'Cake')
CHAPTER_NAMES = ('Breakfasts', 'Soups', 'Salads', 'Mains', 'Vegetables', 'Breads', 'Desserts',
                 'Drinks', 'Snacks', 'Preserves')
UNIT_KEYS_BY_KIND = {
    'dry': ('cup', 'tbsp', 'tsp', 'g', 'oz', 'dl'),
    'liquid': ('cup', 'ml', 'l', 'floz', 'imppint', 'tbsp'),
    'piece': ('', 'clove', 'can', 'slice', 'package'),
    'weight': ('g', 'kg', 'oz', 'lb'),
}
SENTENCES = ('Heat the oven and prepare the pan.', 'Chop the vegetables evenly.',
             'Stir everything together until just combined.', 'Simmer gently until tender.',
             'Season to taste and serve warm.', 'Let it rest before cutting.',
             'Bake until golden at the edges.', 'Whisk until smooth.')


def kind_of(ing):
    if ing.piece > 0:
        return 'piece'
    if ing.liquid > 0:
        return 'liquid'
    if ing.dry > 0:
        return 'dry'
    return 'weight'


def generate(n, rnd, out):
    """Writes the INSERT statements of a cookbook with n recipes to out (a file)."""
    ingredients = list(fav.parse_ingredients().values())
    write = out.write

    chapters = [(cb.record_id(i), '%s %d' % (CHAPTER_NAMES[(i - 1) % len(CHAPTER_NAMES)],
                                             (i - 1) // len(CHAPTER_NAMES) + 1))
                for i in range(1, max(5, min(60, n // 400)) + 1)]
    write(cb.insert('COOKBOOK', ('COOKBOOK', 'TITLE'), chapters))
    write(cb.insert('MISC', fav.COLUMNS['MISC'], [u.row() for u in cb.UNITS] +
                    [('G', 0, cb.record_id(k), name, 0.0, 0, 0.0, 0.0)
                     for k, name in fav.GROUPINGS]))
    write(cb.insert('BASIC', ('ID', 'NAME'), [(cb.record_id(k), v) for k, v in fav.BASICS]))
    write(cb.insert('INGREDNT', fav.COLUMNS['INGREDNT'], [
        (i.id, i.grouping, i.name, i.plural, 'I', i.seasoning, i.piece, i.liquid, i.dry,
         cb.sound_code(i.name), 0) for i in ingredients]))
    write(cb.insert('ING_NUTRITION', cb.NUTRITION_COLUMNS,
                    [i.nutrition.row(i.id) for i in ingredients if i.nutrition]))
    write(cb.insert('ING_CAT_ITEM', ('CATID', 'ITEM'), [(i.basic, i.id) for i in ingredients]))

    # The category tree of the default cookbook, flags set from the links below.
    rows = fav.build()
    tree = rows['HICAT']
    recipe_cats = [r[0] for r in tree if r[3] == 'R' and r[2] not in ('Main Ingredient',
                                                                       'Cuisine', 'Occasion',
                                                                       'Diet')]
    menu_cats = [r[0] for r in tree if r[3] == 'M' and r[5]]

    refs = [(cb.record_id(k), kind, name, content) for k, (_, kind, name, content)
            in enumerate(fav.REFERENCES, 1) if kind in ('K', 'T')]
    tips = [r[0] for r in refs if r[1] == 'K']
    next_ref = len(fav.REFERENCES) + 1

    recipe_rows, line_rows, nutrition_rows, cat_rows, refitem_rows = [], [], [], [], []
    line_number = 0
    titles = []

    def flush(final=False):
        for table, columns, batch in (('RECIPE', fav.COLUMNS['RECIPE'], recipe_rows),
                                      ('QUANTITY', fav.COLUMNS['QUANTITY'], line_rows),
                                      ('RCP_NUTRITION', cb.NUTRITION_COLUMNS, nutrition_rows),
                                      ('RCP_CAT_ITEM', ('CATID', 'ITEM'), cat_rows),
                                      ('REFITEM', ('REFID', 'LINKTYPE', 'LINKID'), refitem_rows)):
            if batch and (final or len(batch) >= 2000):
                write(cb.insert(table, columns, batch))
                batch.clear()

    used_cats = set()
    for number in range(1, n + 1):
        rid = cb.record_id(number)
        title = '%s %s %s %d' % (rnd.choice(ADJECTIVES), rnd.choice(MAINS), rnd.choice(DISHES),
                                 number)
        titles.append(title)
        servings = rnd.choice((1, 2, 4, 4, 6, 8, 12))
        prep, cook, stand = rnd.randrange(5, 60), rnd.randrange(0, 180), rnd.choice((0, 0, 10, 60))
        recipe_rows.append((rnd.choice(chapters)[0], rid, title, None, servings,
                            rnd.randrange(-1, 4), 'servings', round(rnd.uniform(1, 30), 2),
                            'USD', prep, cook, stand, prep + cook + stand, 'Generated', None,
                            None, None, 'A generated recipe.',
                            ' '.join(rnd.sample(SENTENCES, 4))))
        for _ in range(rnd.randrange(4, 13)):
            line_number += 1
            if number > 1 and rnd.random() < 0.04:
                used = cb.record_id(rnd.randrange(1, number))
                line_rows.append((line_number, rid, 'R', used, 1.0, 1.0, '000001', None,
                                  0, 0, '000000'))
                continue
            ing = rnd.choice(ingredients)
            unit = cb.UNITS_BY_KEY[rnd.choice(UNIT_KEYS_BY_KIND[kind_of(ing)])]
            low = rnd.choice((0.25, 0.5, 1.0, 1.5, 2.0, 3.0, 100.0 if unit.key == 'g' else 4.0))
            high = low * 2 if rnd.random() < 0.05 else low
            line_rows.append((line_number, rid, 'I', ing.id, high, low, unit.id,
                              rnd.choice((None, None, 'chopped', 'sliced', 'melted')),
                              1 if rnd.random() < 0.05 else 0, 0, '000000'))
        values = {k: 0.0 for k in cb.NUTRIENTS}
        values.update(PROTEIN=rnd.uniform(2, 40), CARBO=rnd.uniform(5, 80),
                      TOTAL_FAT=rnd.uniform(1, 40), SODIUM=rnd.uniform(20, 1500),
                      CHOLESTRL=rnd.uniform(0, 200), FIBER=rnd.uniform(0, 12))
        values['SAT_FAT'] = values['TOTAL_FAT'] * rnd.uniform(0.1, 0.6)
        nutrition_rows.append(cb.Nutrition(values).row(rid))
        for cat in rnd.sample(recipe_cats, rnd.randrange(1, 4)):
            cat_rows.append((cat, rid))
            used_cats.add(cat)
        if rnd.random() < 0.3:
            refitem_rows.append((rnd.choice(tips), 'R', rid))
        for kind, chance in (('P', 0.05), ('V', 0.01), ('S', 0.01)):
            if rnd.random() < chance:
                ref = cb.record_id(next_ref)
                next_ref += 1
                refs.append((ref, kind, '%s %s' % (kind, title[:60]), 'g%06d%s' % (number, kind)))
                refitem_rows.append((ref, 'R', rid))
        flush()
    flush(final=True)
    write(cb.insert('REFERENC', ('REFID', 'REFTYPE', 'NAME', 'CONTENT'), refs))

    menus, items, menu_links, calendar = [], [], [], []
    for number in range(1, max(3, n // 100) + 1):
        mid = cb.record_id(number)
        menus.append((mid, 'Generated Plan %d' % number, 4, 'A generated meal plan.', None))
        menu_links.append((rnd.choice(menu_cats), mid))
        for _ in range(rnd.randrange(5, 16)):
            r = rnd.randrange(1, n + 1)
            items.append((mid, 'R', cb.record_id(r), titles[r - 1], 4, rnd.randrange(1, 7),
                          rnd.randrange(1, 8)))
    for number in range(max(3, n // 50)):
        r = rnd.randrange(1, n + 1)
        calendar.append((cb.record_id(r), 'R', titles[r - 1], '000000', '', rnd.randrange(1, 7),
                         '2025-%02d-%02d' % (rnd.randrange(1, 13), rnd.randrange(1, 29)), 4))
    write(cb.insert('MENU', fav.COLUMNS['MENU'], menus))
    write(cb.insert('MN_ITEM', fav.COLUMNS['MN_ITEM'], items))
    write(cb.insert('MENU_CAT_ITEM', ('CATID', 'ITEM'), menu_links))
    write(cb.insert('CALENDAR', fav.COLUMNS['CALENDAR'], calendar))

    # The tree with its has-items flags as the links now stand.
    used_menu = {c for c, _ in menu_links}
    write(cb.insert('HICAT', fav.COLUMNS['HICAT'], [
        row[:4] + (1 if row[0] in used_cats else 0, 1 if row[0] in used_menu else 0) + row[6:]
        for row in tree]))
    write(cb.insert('STORE', ('Store', 'Name'), rows['STORE']))
    write(cb.insert('STORE_SEC', ('Store', 'Section', 'Comment'), rows['STORE_SEC']))


def main(argv):
    p = argparse.ArgumentParser(description='Makes a large generated cookbook (version 1.3).')
    p.add_argument('recipes', type=int)
    p.add_argument('path')
    p.add_argument('--sqlite3', default='sqlite3')
    p.add_argument('--seed', type=int, default=1)
    a = p.parse_args(argv[1:])
    if a.recipes < 1 or a.recipes > 999998:
        sys.exit('gen_cookbook.py: the number of recipes must be between 1 and 999998')

    schema = ''
    for script in ('cookbook.sql', 'list_order.sql'):
        with open(os.path.join(TOP, 'data', 'schema', script), encoding='utf-8') as f:
            schema += f.read()
    upgrade = schema_strings.upgrade_sql(
        schema_strings.load(os.path.join(TOP, 'resources', 'strings', 'schema.rc')))

    tmp = a.path + '.tmp'
    if os.path.exists(tmp):
        os.remove(tmp)
    proc = subprocess.Popen([a.sqlite3, '-bail', tmp], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, encoding='utf-8')
    try:
        out = proc.stdin
        out.write('PRAGMA journal_mode=OFF;\nPRAGMA synchronous=OFF;\n')
        out.write(schema)
        out.write(upgrade)
        out.write('BEGIN;\n')
        generate(a.recipes, random.Random(a.seed), out)
        out.write('COMMIT;\nANALYZE;\n')
        out.close()
    except BrokenPipeError:
        pass  # the tool stopped at an error; its exit code says so below
    if proc.wait() != 0:
        if os.path.exists(tmp):
            os.remove(tmp)
        sys.exit('gen_cookbook.py: sqlite3 failed')
    os.replace(tmp, a.path)


if __name__ == '__main__':
    main(sys.argv)
