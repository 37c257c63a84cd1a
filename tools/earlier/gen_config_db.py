#!/usr/bin/env python3
"""Writes the import's configuration database (RESOURCE\\CONFIG.MDB) as an SQLite file.

TableOfTables names, per source type, the source table of each logical table. One
descriptor table per logical table lists its fields in FieldTag order: FieldName is
the column of Access-kind sources, FieldNumber the column of FoxPro-kind sources.
The same rows serve every type; a row whose column a source lacks is not matched
and takes no place in that source's field list, so rows that only one kind has
come where the other kind's positions do not move (or after them).

tools/earlier/check_config.py proves the positions against the fixture sources.

Usage: gen_config_db.py OUT
"""

import os
import sqlite3
import sys

LOGICAL_TABLES = ('Chapter', 'Recipe', 'Category', 'CatItem', 'Quantity', 'Ingredient', 'Menu',
                  'MenuItem', 'ShopList', 'ShopItem', 'Misc', 'Basic', 'Reference', 'RefItem',
                  'HiCat', 'Calendar', 'Nutrition')

E = 'encrypted'
I = 'indexed'


def row(access, fox, *flags):
    """One descriptor row: the Access-kind column, the FoxPro-kind column (None: that
    kind has no such column), and its flags."""
    return (access, fox, 1 if E in flags else 0, 1 if I in flags else 0)


DESCRIPTORS = {
    'Chapter': [
        row('ChapterId', 'CHAP_ID', I),
        row('ChapterName', 'CHAP_TITLE', E),
    ],
    'Recipe': [
        row('ChapterId', 'CHAP_ID', I),
        row('RecipeId', 'RCP_ID', I),
        row('Flags', 'RCP_FLAGS'),
        row('Title', 'TITLE', E, I),
        row('Subtitle', 'SUBTITLE', E),
        row('Servings', 'SERVINGS'),
        row('YieldUnit', 'YIELD'),
        row('Cost', 'COST'),
        row('CostUnit', 'COST_UNIT'),
        row('Rating', 'RATING'),
        row('PrepHours', 'PREP_HRS'),
        row('PrepMinutes', 'PREP_MIN'),
        row('CookHours', 'COOK_HRS'),
        row('CookMinutes', 'COOK_MIN'),
        row('StandHours', 'STND_HRS'),
        row('StandMinutes', 'STND_MIN'),
        row('Source', 'SOURCE'),
        row('Original', 'ORIGINAL'),
        row('Page', 'PAGE'),
        row('RecipeDate', 'REC_DATE'),
        row('LastUsed', 'LAST_USED'),
        row('Introduction', 'INTRO', E),
        row('Directions', 'DIRECTIONS', E),
    ],
    'Category': [
        row('CategoryId', 'CAT_ID', I),
        row('Name', 'CAT_NAME', E),
        row('ParentId', 'CAT_PARENT'),
    ],
    'CatItem': [
        row('LinkId', 'LINK_ID'),
        row('CategoryId', 'CAT_ID'),
        row('LinkType', 'LINK_TYPE', I),
        row('ItemId', 'ITEM_ID', I),
    ],
    'Quantity': [
        row('QuantityId', 'QTY_ID'),
        row('RecipeId', 'RCP_ID', I),
        row('LineType', 'LINE_TYPE'),
        row('ItemId', 'ITEM_ID'),
        row('MaxQty', 'QTY_MAX'),
        row('MinQty', 'QTY_MIN'),
        row('UnitId', 'UNIT_ID'),
        row('Preparation', 'PREPARATN', E),
        row('Optional', 'OPTIONAL'),
        row('Switch', 'SWITCH'),
    ],
    'Ingredient': [
        row('IngredientId', 'ING_ID', I),
        row('GroupId', 'GROUP_ID'),
        row('Name', 'ING_NAME', E),
        row('Plural', 'PLURAL'),
        row('Type', 'ING_TYPE'),
        row('Seasoning', 'SEASONING'),
        row('SoundName', 'SOUND'),
        row('Fractional', 'FRACTIONAL'),
        row('Liquid', 'LIQUID'),
        row('Dry', 'DRY'),
    ],
    'Menu': [row('MenuId', 'MENU_ID'), row('Name', 'MENU_NAME', E)],
    'MenuItem': [row('MenuId', 'MENU_ID'), row('RecipeId', 'RCP_ID')],
    'ShopList': [row('ListId', 'LIST_ID'), row('Name', 'LIST_NAME', E)],
    'ShopItem': [row('ListId', 'LIST_ID'), row('ItemId', 'ITEM_ID')],
    'Misc': [row('Type', 'MISC_TYPE'), row('Item', 'MISC_ITEM'), row('Text', 'MISC_TEXT')],
    'Basic': [row('BasicId', 'BASIC_ID'), row('Name', 'BASIC_NAME', E)],
    'Reference': [
        row('ReferenceId', 'REF_ID', I),
        row('RefType', 'REF_TYPE'),
        row('Name', 'REF_NAME', E),
        row('Content', 'REF_TEXT'),
    ],
    # The Access kind numbers its links first: its fields sit one further on.
    'RefItem': [
        row('RefLinkId', None),
        row('LinkType', 'LINK_TYPE', I),
        row('ItemId', 'ITEM_ID', I),
        row('ReferenceId', 'REF_ID'),
    ],
    # The category's type letter comes last: the Access kind alone has it.
    'HiCat': [
        row('CategoryId', 'HCAT_ID'),
        row('ParentId', 'PARENT_ID', I),
        row('Name', 'HCAT_NAME', E),
        row('HasRecipes', 'HAS_RCP'),
        row('HasMenus', 'HAS_MENU'),
        row('OrderIndex', 'REL_INDEX'),
        row('FirstChild', 'CHILD'),
        row('NextSibling', 'SIBLING'),
        row('TYPE', None, I),
    ],
    'Calendar': [row('CalendarDate', 'CAL_DATE'), row('RecipeId', 'RCP_ID')],
    # The Access kind has four columns of its own before the nutrients (its own id
    # first, then the item's type, description and portion); the FoxPro kind starts
    # with the item id, so its nutrients are four places earlier.
    'Nutrition': [
        row('NutritionId', None),
        row('ItemId', 'ITEM_ID', I),
        row('ItemType', None),
        row('Description', None),
        row('Portion', None),
        row('Protein', 'PROTEIN'),
        row('Carbohydrate', 'CARBO'),
        row('Alcohol', 'ALCOHOL'),
        row('TotalFat', 'TOTAL_FAT'),
        row('SaturatedFat', 'SAT_FAT'),
        row('Cholesterol', 'CHOLESTRL'),
        row('Sodium', 'SODIUM'),
        row('Iron', 'IRON'),
        row('VitaminC', 'VITAMIN_C'),
        row('VitaminA', 'VITAMIN_A'),
        row('Fiber', 'FIBER'),
        row('UnitType', 'UNIT_TYPE'),
        row('UnitQuantity', 'UNIT_QTY'),
    ],
}

_FOX = {'Recipe': 'LR4001', 'Chapter': 'LR4002', 'CatItem': 'LR4004', 'Quantity': 'LR4005',
        'Ingredient': 'LR4006', 'Menu': 'LR4007', 'MenuItem': 'LR4008', 'ShopList': 'LR4009',
        'ShopItem': 'LR4010', 'Misc': 'LR4011', 'Basic': 'LR4012', 'Nutrition': 'LR4013',
        'Calendar': 'LR4014'}
_LARDERON = dict(_FOX, Category='LR4003')
_MARJOLANE = dict(_FOX, Reference='LR4015', RefItem='LR4016', HiCat='LR4017')
_PROVENDRA = {'Chapter': 'Chapters', 'Recipe': 'Recipes', 'CatItem': 'CatLinks',
              'Quantity': 'Quantities', 'Ingredient': 'Ingredients', 'Menu': 'Menus',
              'MenuItem': 'MenuItems', 'ShopList': 'ShopLists', 'ShopItem': 'ShopItems',
              'Misc': 'Misc', 'Basic': 'Basics', 'Reference': 'Refs', 'RefItem': 'RefLinks',
              'HiCat': 'Categories', 'Nutrition': 'Nutrition'}

# A table a type does not have is an empty cell; the Provendra row leaves its
# cells NULL, the others hold empty texts (both read as "no such table").
TABLE_OF_TABLES = [
    ('Larderon Import', _LARDERON, ''),
    ('Larderon Master', _LARDERON, ''),
    ('Marjolane Import', _MARJOLANE, ''),
    ('Marjolane Master', _MARJOLANE, ''),
    ('Provendra Import', _PROVENDRA, None),
]


def write(path, descriptors=DESCRIPTORS, table_of_tables=TABLE_OF_TABLES):
    tmp = path + '.tmp'
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    cols = ', '.join('"%s" VARCHAR(30)' % t for t in LOGICAL_TABLES)
    db.execute('CREATE TABLE TableOfTables (Type VARCHAR(40) NOT NULL, %s)' % cols)
    for type_name, tables, empty in table_of_tables:
        db.execute('INSERT INTO TableOfTables (Type, %s) VALUES (?%s)' % (
            ', '.join('"%s"' % t for t in LOGICAL_TABLES), ', ?' * len(LOGICAL_TABLES)),
            [type_name] + [tables.get(t, empty) for t in LOGICAL_TABLES])
    for logical in LOGICAL_TABLES:
        db.execute('CREATE TABLE "%s" (Id INTEGER PRIMARY KEY, FieldTag SMALLINT NOT NULL, '
                   'FieldName VARCHAR(64), FieldNumber VARCHAR(64), Encrypted SMALLINT DEFAULT 0, '
                   'Indexed SMALLINT DEFAULT 0)' % logical)
        rows = descriptors[logical]
        # Tags leave gaps and the rows go in last first: the order is FieldTag's.
        for i in reversed(range(len(rows))):
            access, fox, enc, idx = rows[i]
            db.execute('INSERT INTO "%s" (Id, FieldTag, FieldName, FieldNumber, Encrypted, Indexed) '
                       'VALUES (?, ?, ?, ?, ?, ?)' % logical,
                       (len(rows) - i, 10 * (i + 1), access, fox, enc, idx))
    db.commit()
    db.close()
    os.replace(tmp, path)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: gen_config_db.py OUT\n')
        return 2
    folder = os.path.dirname(os.path.abspath(argv[1]))
    os.makedirs(folder, exist_ok=True)
    write(argv[1])
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
