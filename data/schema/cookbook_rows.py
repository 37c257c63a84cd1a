"""Shared pieces of the cookbook generators: SQL literals, the ingredient sound code,
the units of measure, and the nutrition arithmetic the program itself uses, so that
the values stored in generated cookbooks agree with what the program would compute."""

UNIT_COUNTED, UNIT_LIQUID, UNIT_DRY, UNIT_LIQUID_OR_DRY, UNIT_WEIGHT, UNIT_PACKAGE = range(6)
US, METRIC, IMPERIAL = 0, 1, 2

ML_PER_FLOZ = 29.57353
G_PER_OZ = 28.3495
ML_PER_CUP = 236.58823

# The thirteen nutrient columns, in the order of the nutrition tables.
NUTRIENTS = ('ALCOHOL', 'PROTEIN', 'CARBO', 'TOTAL_FAT', 'SAT_FAT', 'CHOLESTRL', 'SODIUM',
             'IRON', 'VITAMIN_C', 'VITAMIN_A', 'FIBER', 'CALCIUM', 'SUGARS')
NUTRITION_COLUMNS = ('ITEM_ID',) + NUTRIENTS + (
    'UNIT_TYPE', 'UNIT_QTY', 'CALORIES', 'PCNT_CAL_PROT', 'PCNT_CAL_FAT', 'PCNT_CAL_CARB',
    'READ_ONLY')


def sql_text(value):
    """A text literal (apostrophes doubled), or NULL for None."""
    if value is None:
        return 'NULL'
    return "'" + str(value).replace("'", "''") + "'"


def sql_number(value):
    if isinstance(value, float):
        text = repr(round(value, 6))
        return text[:-2] if text.endswith('.0') else text
    return str(value)


def sql_value(value):
    if value is None or isinstance(value, str):
        return sql_text(value)
    return sql_number(value)


def record_id(number):
    return '%06d' % number


def insert(table, columns, rows):
    """One INSERT of many rows (at most 400 per statement)."""
    out = []
    rows = list(rows)
    for start in range(0, len(rows), 400):
        chunk = rows[start:start + 400]
        out.append('INSERT INTO %s (%s) VALUES\n  %s;\n' % (
            table, ','.join(columns),
            ',\n  '.join('(' + ','.join(sql_value(v) for v in row) + ')' for row in chunk)))
    return ''.join(out)


_SOUND_GROUPS = ('BFPV', 'CGJKQSXZ', 'DT', 'L', 'MN', 'R')


def sound_code(name):
    """The four-character sound code of an ingredient name, as the program stores it."""
    text = name.lstrip()
    if not text:
        return ''
    first = text[0]
    code = first.upper() if 'a' <= first <= 'z' else first
    for c in text[1:]:
        if len(code) > 3:
            break
        if 'a' <= c <= 'z':
            c = c.upper()
        if c.isspace():
            continue
        for digit, group in enumerate(_SOUND_GROUPS, 1):
            if c in group:
                code += str(digit)
                break
    return code[:4].ljust(4, '0')


class Unit:
    """One unit of measure (a MISC row of TYPE U). VALUE only tells units apart: two
    spellings of one unit share it. Volumes carry their size in milliliters, weights
    one million plus grams, counted units two million plus their own number."""

    def __init__(self, number, key, name, system, utype, factor1, factor2, value):
        self.id = record_id(number)
        self.key = key
        self.name = name
        self.system = system
        self.utype = utype
        self.factor1 = factor1
        self.factor2 = factor2
        self.value = value

    def row(self):
        return ('U', self.system, self.id, self.name, self.value, self.utype,
                self.factor1, self.factor2)


def volume_unit(number, key, name, system, utype, ml):
    """A volume: factor 1 in US fluid ounces, factor 2 in cups (used for dry weights)."""
    return Unit(number, key, name, system, utype, ml / ML_PER_FLOZ,
                ml / ML_PER_CUP if utype == UNIT_LIQUID_OR_DRY else 0.0, ml)


def weight_unit(number, key, name, system, grams):
    return Unit(number, key, name, system, UNIT_WEIGHT, grams / G_PER_OZ, 0.0, 1000000.0 + grams)


def counted_unit(number, key, name, utype=UNIT_COUNTED):
    return Unit(number, key, name, US, utype, 1.0, 0.0, 2000000.0 + number)


UNITS = [
    counted_unit(1, '', ''),  # the default unit of a new line: a plain count
    volume_unit(2, 'tsp', 'teaspoon', US, UNIT_LIQUID_OR_DRY, 4.92892),
    volume_unit(3, 'tbsp', 'tablespoon', US, UNIT_LIQUID_OR_DRY, 14.78676),
    volume_unit(4, 'cup', 'cup', US, UNIT_LIQUID_OR_DRY, ML_PER_CUP),
    volume_unit(5, 'floz', 'fluid ounce', US, UNIT_LIQUID, ML_PER_FLOZ),
    volume_unit(6, 'pint', 'pint', US, UNIT_LIQUID, 473.17647),
    volume_unit(7, 'quart', 'quart', US, UNIT_LIQUID, 946.35294),
    weight_unit(8, 'oz', 'ounce', US, G_PER_OZ),
    weight_unit(9, 'lb', 'pound', US, 453.592),
    volume_unit(10, 'ml', 'milliliter', METRIC, UNIT_LIQUID, 1.0),
    volume_unit(11, 'l', 'liter', METRIC, UNIT_LIQUID, 1000.0),
    volume_unit(12, 'dl', 'deciliter', METRIC, UNIT_LIQUID_OR_DRY, 100.0),
    weight_unit(13, 'g', 'gram', METRIC, 1.0),
    weight_unit(14, 'kg', 'kilogram', METRIC, 1000.0),
    volume_unit(15, 'imppint', 'imperial pint', IMPERIAL, UNIT_LIQUID, 568.261),
    volume_unit(16, 'impfloz', 'imperial fluid ounce', IMPERIAL, UNIT_LIQUID, 28.4131),
    volume_unit(17, 'dsp', 'dessertspoon', IMPERIAL, UNIT_LIQUID_OR_DRY, 10.0),
    counted_unit(18, 'clove', 'clove'),
    counted_unit(19, 'pinch', 'pinch'),
    counted_unit(20, 'can', 'can', UNIT_PACKAGE),
    counted_unit(21, 'slice', 'slice'),
    counted_unit(22, 'stick', 'stick', UNIT_PACKAGE),
    counted_unit(23, 'sprig', 'sprig'),
    counted_unit(24, 'package', 'package', UNIT_PACKAGE),
    # Other spellings of units above (same VALUE): the canonical unit is the first.
    volume_unit(25, 'Tbsp', 'Tbsp', US, UNIT_LIQUID_OR_DRY, 14.78676),
    volume_unit(26, 'c.', 'c.', US, UNIT_LIQUID_OR_DRY, ML_PER_CUP),
    volume_unit(27, 'dash', 'dash', US, UNIT_LIQUID_OR_DRY, 0.61611),
]
UNITS_BY_KEY = {u.key: u for u in UNITS}


class Nutrition:
    def __init__(self, values=None, read_only=0, unit_type=0.0, unit_qty=0.0):
        self.values = dict.fromkeys(NUTRIENTS, 0.0)
        if values:
            self.values.update(values)
        self.read_only = read_only
        self.unit_type = unit_type
        self.unit_qty = unit_qty
        self.calories = 0.0

    def scaled(self, factor):
        n = Nutrition({k: v * factor for k, v in self.values.items()}, self.read_only,
                      self.unit_type, self.unit_qty)
        n.calories = self.calories * factor
        return n

    def add(self, other):
        for k in NUTRIENTS:
            self.values[k] += other.values[k]

    def recalculate(self):
        v = self.values
        parts = (v['PROTEIN'] * 4, v['CARBO'] * 4, v['TOTAL_FAT'] * 9, v['ALCOHOL'] * 7)
        if not self.read_only:
            self.calories = sum(parts)
        if self.calories > 0:
            self.shares = tuple(100 * p / self.calories for p in parts[:3])
        else:
            self.shares = (0.0, 0.0, 0.0)
        return self

    def row(self, item_id):
        self.recalculate()
        prot, carb, fat = self.shares
        return ((item_id,) + tuple(round(self.values[k], 3) for k in NUTRIENTS) +
                (self.unit_type, self.unit_qty, round(self.calories, 2), round(prot, 2),
                 round(fat, 2), round(carb, 2), self.read_only))


def line_nutrition_scale(amount, unit, piece, liquid, dry):
    """The factor by which an ingredient's values (per 100 grams) are taken for one line."""
    quantity = amount or 1.0
    factor = unit.factor1 or 1.0
    if liquid <= 0 and dry > 0:
        liquid = dry * 0.125
    if dry <= 0 and liquid > 0:
        dry = liquid * 8
    t = unit.utype
    if t in (UNIT_COUNTED, UNIT_PACKAGE):
        weight = piece * factor
    elif t == UNIT_LIQUID:
        weight = liquid * factor
    elif t == UNIT_DRY:
        weight = dry * factor
    elif t == UNIT_LIQUID_OR_DRY:
        weight = liquid * factor if liquid != 0 else dry * (unit.factor2 or 1.0)
    elif t == UNIT_WEIGHT:
        weight = 28.4 * factor
    else:
        weight = 1.0
    return quantity * (weight or 1.0) * 0.01
