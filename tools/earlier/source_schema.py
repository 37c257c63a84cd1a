"""The tables of the earlier products' cookbooks as our fixtures lay them out.

Each logical table has a column layout per source kind: FoxPro-kind sources
(Larderon, Marjolane) and Access-kind sources (Provendra). A column is
(name, SQL type, role, scrambled). The role names what the column holds; the
fixture generator fills rows by role, and the configuration checker asks which
column of a source holds a role. Scrambled columns (FoxPro kind only) hold their
text rotated as the program's field-text scramble does.

Column orders differ from the descriptor order on purpose: the import matches
columns by name, never by place.
"""

FOX = 'fox'
ACCESS = 'access'

# Source kinds (string ids) and which descriptor column names the source's columns.
KIND_FOXPRO = 24836
KIND_ACCESS = 24838

LOGICAL_TABLES = ('Chapter', 'Recipe', 'Category', 'CatItem', 'Quantity', 'Ingredient', 'Menu',
                  'MenuItem', 'ShopList', 'ShopItem', 'Misc', 'Basic', 'Reference', 'RefItem',
                  'HiCat', 'Calendar', 'Nutrition')

ID = 'VARCHAR(6)'
SHORT = 'SMALLINT'
REAL = 'DOUBLE'
LONG_TEXT = 'TEXT'
INTEGER = 'INTEGER'


def text(n):
    return 'VARCHAR(%d)' % n


def c(name, sqltype, role, scrambled=False):
    return (name, sqltype, role, scrambled)


NUTRIENT_ROLES = ('protein', 'carbo', 'alcohol', 'total_fat', 'sat_fat', 'cholesterol', 'sodium',
                  'iron', 'vitamin_c', 'vitamin_a', 'fiber', 'unit_type', 'unit_qty')
_FOX_NUTRIENTS = ('PROTEIN', 'CARBO', 'ALCOHOL', 'TOTAL_FAT', 'SAT_FAT', 'CHOLESTRL', 'SODIUM',
                  'IRON', 'VITAMIN_C', 'VITAMIN_A', 'FIBER', 'UNIT_TYPE', 'UNIT_QTY')
_ACCESS_NUTRIENTS = ('Protein', 'Carbohydrate', 'Alcohol', 'TotalFat', 'SaturatedFat',
                     'Cholesterol', 'Sodium', 'Iron', 'VitaminC', 'VitaminA', 'Fiber', 'UnitType',
                     'UnitQuantity')

COLUMNS = {
    'Chapter': {
        FOX: [c('CHAP_ID', ID, 'id'), c('CHAP_TITLE', text(50), 'title', True),
              c('CHAP_ORDER', SHORT, 'order')],
        ACCESS: [c('SortOrder', SHORT, 'order'), c('ChapterId', ID, 'id'),
                 c('ChapterName', text(50), 'title')],
    },
    'Recipe': {
        FOX: [c('RCP_ID', ID, 'number'), c('CHAP_ID', ID, 'chapter'),
              c('RCP_FLAGS', SHORT, 'flags'), c('TITLE', text(80), 'title', True),
              c('SUBTITLE', text(80), 'subtitle', True), c('SERVINGS', SHORT, 'servings'),
              c('YIELD', text(30), 'yield'), c('COST', REAL, 'cost'),
              c('COST_UNIT', text(20), 'cost_unit'), c('RATING', SHORT, 'rating'),
              c('PREP_HRS', SHORT, 'prep_h'), c('PREP_MIN', SHORT, 'prep_m'),
              c('COOK_HRS', SHORT, 'cook_h'), c('COOK_MIN', SHORT, 'cook_m'),
              c('STND_HRS', SHORT, 'stand_h'), c('STND_MIN', SHORT, 'stand_m'),
              c('SOURCE', text(80), 'source'), c('ORIGINAL', text(80), 'original'),
              c('PAGE', text(20), 'page'), c('REC_DATE', text(30), 'date'),
              c('LAST_USED', text(30), 'last_used'), c('INTRO', LONG_TEXT, 'intro', True),
              c('DIRECTIONS', LONG_TEXT, 'directions', True)],
        ACCESS: [c('ChapterId', ID, 'chapter'), c('RecipeId', ID, 'number'),
                 c('Flags', SHORT, 'flags'), c('Title', text(80), 'title'),
                 c('Subtitle', text(80), 'subtitle'), c('Servings', SHORT, 'servings'),
                 c('YieldUnit', text(30), 'yield'), c('Cost', REAL, 'cost'),
                 c('CostUnit', text(20), 'cost_unit'), c('Rating', SHORT, 'rating'),
                 c('PrepHours', SHORT, 'prep_h'), c('PrepMinutes', SHORT, 'prep_m'),
                 c('CookHours', SHORT, 'cook_h'), c('CookMinutes', SHORT, 'cook_m'),
                 c('StandHours', SHORT, 'stand_h'), c('StandMinutes', SHORT, 'stand_m'),
                 c('Source', text(80), 'source'), c('Original', text(80), 'original'),
                 c('Page', text(20), 'page'), c('RecipeDate', text(30), 'date'),
                 c('LastUsed', text(30), 'last_used'), c('Introduction', LONG_TEXT, 'intro'),
                 c('Directions', LONG_TEXT, 'directions')],
    },
    'Category': {
        FOX: [c('CAT_NAME', text(50), 'name', True), c('CAT_ID', ID, 'id'),
              c('CAT_PARENT', ID, 'parent')],
        ACCESS: [c('CategoryId', ID, 'id'), c('Name', text(50), 'name'),
                 c('ParentId', ID, 'parent')],
    },
    'CatItem': {
        FOX: [c('LINK_ID', ID, 'id'), c('CAT_ID', ID, 'category'),
              c('LINK_TYPE', text(1), 'link_type'), c('ITEM_ID', ID, 'item')],
        ACCESS: [c('LinkId', ID, 'id'), c('CategoryId', ID, 'category'),
                 c('LinkType', text(1), 'link_type'), c('ItemId', ID, 'item')],
    },
    'Quantity': {
        FOX: [c('QTY_ID', ID, 'id'), c('RCP_ID', ID, 'recipe'), c('LINE_TYPE', text(1), 'line_type'),
              c('ITEM_ID', ID, 'item'), c('QTY_MAX', REAL, 'max'), c('QTY_MIN', REAL, 'min'),
              c('UNIT_ID', ID, 'unit'), c('PREPARATN', text(80), 'prep', True),
              c('OPTIONAL', SHORT, 'optional'), c('SWITCH', SHORT, 'switch')],
        ACCESS: [c('QuantityId', ID, 'id'), c('RecipeId', ID, 'recipe'),
                 c('LineType', text(1), 'line_type'), c('ItemId', ID, 'item'),
                 c('MaxQty', REAL, 'max'), c('MinQty', REAL, 'min'), c('UnitId', ID, 'unit'),
                 c('Preparation', text(80), 'prep'), c('Optional', SHORT, 'optional'),
                 c('Switch', SHORT, 'switch')],
    },
    'Ingredient': {
        FOX: [c('ING_ID', ID, 'id'), c('GROUP_ID', ID, 'grouping'),
              c('ING_NAME', text(80), 'name', True), c('PLURAL', text(10), 'plural'),
              c('ING_TYPE', text(2), 'type'), c('SEASONING', SHORT, 'seasoning'),
              c('SOUND', text(4), 'sound'), c('FRACTIONAL', REAL, 'fractional'),
              c('LIQUID', REAL, 'liquid'), c('DRY', REAL, 'dry')],
        ACCESS: [c('IngredientId', ID, 'id'), c('GroupId', ID, 'grouping'),
                 c('Name', text(80), 'name'), c('Plural', text(10), 'plural'),
                 c('Type', text(2), 'type'), c('Seasoning', SHORT, 'seasoning'),
                 c('SoundName', text(4), 'sound'), c('Fractional', REAL, 'fractional'),
                 c('Liquid', REAL, 'liquid'), c('Dry', REAL, 'dry')],
    },
    'Menu': {
        FOX: [c('MENU_ID', ID, 'id'), c('MENU_NAME', text(50), 'name', True)],
        ACCESS: [c('MenuId', ID, 'id'), c('Name', text(50), 'name')],
    },
    'MenuItem': {
        FOX: [c('MENU_ID', ID, 'menu'), c('RCP_ID', ID, 'recipe')],
        ACCESS: [c('MenuId', ID, 'menu'), c('RecipeId', ID, 'recipe')],
    },
    'ShopList': {
        FOX: [c('LIST_ID', ID, 'id'), c('LIST_NAME', text(50), 'name', True)],
        ACCESS: [c('ListId', ID, 'id'), c('Name', text(50), 'name')],
    },
    'ShopItem': {
        FOX: [c('LIST_ID', ID, 'list'), c('ITEM_ID', ID, 'item')],
        ACCESS: [c('ListId', ID, 'list'), c('ItemId', ID, 'item')],
    },
    'Misc': {
        FOX: [c('MISC_TYPE', text(1), 'type'), c('MISC_ITEM', ID, 'item'),
              c('MISC_TEXT', text(40), 'text')],
        ACCESS: [c('Type', text(1), 'type'), c('Item', ID, 'item'), c('Text', text(40), 'text')],
    },
    'Basic': {
        FOX: [c('BASIC_ID', ID, 'id'), c('BASIC_NAME', text(50), 'name', True)],
        ACCESS: [c('BasicId', ID, 'id'), c('Name', text(50), 'name')],
    },
    'Reference': {
        FOX: [c('REF_ID', ID, 'id'), c('REF_TYPE', text(10), 'type'),
              c('REF_NAME', text(80), 'name', True), c('REF_TEXT', LONG_TEXT, 'content')],
        # The Access-kind source numbers its references: the id is bound as a number.
        ACCESS: [c('ReferenceId', INTEGER, 'id'), c('RefType', text(10), 'type'),
                 c('Name', text(80), 'name'), c('Content', LONG_TEXT, 'content')],
    },
    'RefItem': {
        FOX: [c('LINK_TYPE', text(1), 'link_type'), c('ITEM_ID', ID, 'item'), c('REF_ID', ID, 'ref')],
        ACCESS: [c('RefLinkId', INTEGER, 'id'), c('LinkType', text(1), 'link_type'),
                 c('ItemId', ID, 'item'), c('ReferenceId', INTEGER, 'ref')],
    },
    'HiCat': {
        FOX: [c('HCAT_ID', ID, 'id'), c('PARENT_ID', ID, 'parent'),
              c('HCAT_NAME', text(50), 'name', True), c('HAS_RCP', SHORT, 'has_recipes'),
              c('HAS_MENU', SHORT, 'has_menus'), c('REL_INDEX', SHORT, 'order'),
              c('CHILD', SHORT, 'child'), c('SIBLING', SHORT, 'sibling')],
        ACCESS: [c('TYPE', text(1), 'type'), c('CategoryId', ID, 'id'), c('ParentId', ID, 'parent'),
                 c('Name', text(50), 'name'), c('HasRecipes', SHORT, 'has_recipes'),
                 c('HasMenus', SHORT, 'has_menus'), c('OrderIndex', SHORT, 'order'),
                 c('FirstChild', SHORT, 'child'), c('NextSibling', SHORT, 'sibling')],
    },
    'Calendar': {
        FOX: [c('CAL_DATE', text(10), 'date'), c('RCP_ID', ID, 'recipe')],
        ACCESS: [c('CalendarDate', text(10), 'date'), c('RecipeId', ID, 'recipe')],
    },
    'Nutrition': {
        # Calcium is there and not read.
        FOX: [c('ITEM_ID', ID, 'item')] + [c(n, REAL, r) for n, r in zip(_FOX_NUTRIENTS, NUTRIENT_ROLES)] +
             [c('CALCIUM', REAL, 'calcium')],
        ACCESS: [c('NutritionId', INTEGER, 'id'), c('ItemId', ID, 'item'),
                 c('ItemType', text(1), 'item_type'), c('Description', text(80), 'description'),
                 c('Portion', REAL, 'portion')] +
                [c(n, REAL, r) for n, r in zip(_ACCESS_NUTRIENTS, NUTRIENT_ROLES)] +
                [c('Calcium', REAL, 'calcium')],
    },
}


class Family:
    """One product's table set: its kind, its file and its table per logical table."""

    def __init__(self, name, kind, folder, file_name, tables, types):
        self.name = name
        self.kind = kind
        self.layout = FOX if kind == KIND_FOXPRO else ACCESS
        self.folder = folder
        self.file_name = file_name
        self.tables = tables  # logical table -> source table; missing: none
        self.types = types    # the source types read from this family's files

    def columns(self, logical):
        return COLUMNS[logical][self.layout]

    def column_of(self, logical, role):
        for name, _, r, _ in self.columns(logical):
            if r == role:
                return name
        return None

    def scrambled(self, logical, column):
        if self.kind != KIND_FOXPRO:
            return False
        return any(name == column and s for name, _, _, s in self.columns(logical))


def _lr(numbers):
    return {t: 'LR%04d' % n for t, n in numbers.items()}


_FOX_COMMON = {'Recipe': 4001, 'Chapter': 4002, 'CatItem': 4004, 'Quantity': 4005,
               'Ingredient': 4006, 'Menu': 4007, 'MenuItem': 4008, 'ShopList': 4009,
               'ShopItem': 4010, 'Misc': 4011, 'Basic': 4012, 'Nutrition': 4013,
               'Calendar': 4014}

FAMILIES = [
    Family('larderon', KIND_FOXPRO, 'larderon', 'LR4001.DBF',
           _lr(dict(_FOX_COMMON, Category=4003)), ('Larderon Import', 'Larderon Master')),
    Family('marjolane', KIND_FOXPRO, 'marjolane', 'LR4001.DBF',
           _lr(dict(_FOX_COMMON, Reference=4015, RefItem=4016, HiCat=4017)),
           ('Marjolane Import', 'Marjolane Master')),
    # No flat categories and no calendar in this product's files.
    Family('provendra', KIND_ACCESS, 'provendra', 'FAVORITE.MDB',
           {'Chapter': 'Chapters', 'Recipe': 'Recipes', 'CatItem': 'CatLinks',
            'Quantity': 'Quantities', 'Ingredient': 'Ingredients', 'Menu': 'Menus',
            'MenuItem': 'MenuItems', 'ShopList': 'ShopLists', 'ShopItem': 'ShopItems',
            'Misc': 'Misc', 'Basic': 'Basics', 'Reference': 'Refs', 'RefItem': 'RefLinks',
            'HiCat': 'Categories', 'Nutrition': 'Nutrition'},
           ('Provendra Import',)),
]
FAMILY_BY_NAME = {f.name: f for f in FAMILIES}
FAMILY_OF_TYPE = {t: f for f in FAMILIES for t in f.types}
SOURCE_TYPES = tuple(t for f in FAMILIES for t in f.types)


def create_statements(family):
    """CREATE TABLE statements of every table the family's file holds."""
    out = []
    for logical in LOGICAL_TABLES:
        table = family.tables.get(logical)
        if not table:
            continue
        cols = ', '.join('"%s" %s' % (name, sqltype) for name, sqltype, _, _ in family.columns(logical))
        out.append('CREATE TABLE %s (%s)' % (table, cols))
    return out
