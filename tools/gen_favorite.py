#!/usr/bin/env python3
"""Writes the sample data of the default cookbook FAVORITE as SQL (the rows only; the
schema comes first from data/schema/cookbook.sql and the upgrade script).

    gen_favorite.py <out.sql>

Every recipe, tip and note here was written for this project."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'schema'))
import cookbook_rows as cb  # noqa: E402

# ---------------------------------------------------------------------------
# Reference data

# Groupings (MISC rows of TYPE G): the store sections an ingredient is shopped in.
GROUPINGS = [
    (101, 'Produce'), (102, 'Dairy & Eggs'), (103, 'Meat & Poultry'), (104, 'Fish & Seafood'),
    (105, 'Bakery'), (106, 'Baking Supplies'), (107, 'Spices & Herbs'),
    (108, 'Canned & Jarred'), (109, 'Pasta, Rice & Grains'), (110, 'Oils & Condiments'),
    (111, 'Frozen Foods'), (112, 'Beverages & Wine'), (113, 'Nuts & Dried Fruit'),
]

# Basic ingredients (the ingredient categories of the BASIC table).
BASICS = [
    (1, 'Vegetables'), (2, 'Fruits'), (3, 'Grains & Flours'), (4, 'Dairy'), (5, 'Eggs'),
    (6, 'Meat & Poultry'), (7, 'Fish & Seafood'), (8, 'Herbs & Spices'), (9, 'Legumes'),
    (10, 'Nuts & Seeds'), (11, 'Fats & Oils'), (12, 'Sweeteners'), (13, 'Beverages'),
    (14, 'Condiments & Sauces'), (15, 'Baking Aids'),
]

# Ingredients: name | plural suffix | grouping | basic | seasoning | grams per piece |
# grams per fluid ounce | grams per cup | per 100 g: protein carbohydrate fat
# saturated-fat cholesterol(mg) sodium(mg) iron(mg) vitamin-C(mg) vitamin-A(IU)
# fiber calcium(mg) sugars alcohol   ("-" for no nutrition row; grouping and basic 0
# for none). The plural suffix follows the program's rule: a leading "-" drops the
# last letter first ("leaf" with "-ves" gives "leaves").
INGREDIENTS = """
all-purpose flour||106|3|0|0|0|125|10.3 76.3 1.0 0.2 0 2 4.6 0 0 2.7 15 0.3 0
whole wheat flour||106|3|0|0|0|120|13.2 72 2.5 0.4 0 5 3.6 0 9 10.7 34 0.4 0
bread flour||106|3|0|0|0|127|12 72.5 1.7 0.2 0 2 4.4 0 0 2.4 15 0.3 0
cornmeal||106|3|0|0|0|157|7.1 79 3.6 0.5 0 7 2.4 0 214 7.3 6 0.6 0
rolled oats||109|3|0|0|0|81|13.2 67.7 6.5 1.1 0 6 4.3 0 0 10.1 52 1 0
cornstarch||106|3|0|0|0|128|0.3 91.3 0.1 0 0 9 0.5 0 0 0.9 2 0 0
granulated sugar||106|12|0|0|0|200|0 100 0 0 0 1 0 0 0 0 1 100 0
brown sugar||106|12|0|0|0|220|0.1 98 0 0 0 28 0.7 0 0 0 83 97 0
powdered sugar||106|12|0|0|0|120|0 99.8 0 0 0 2 0.1 0 0 0 1 97.8 0
honey||106|12|0|0|42|340|0.3 82.4 0 0 0 4 0.4 0.5 0 0.2 6 82.1 0
maple syrup||106|12|0|0|39|315|0 67 0.1 0 0 12 0.1 0 0 0 102 60 0
baking powder||106|15|0|0|0|220|0 28 0 0 0 10600 11 0 0 0.2 5876 0 0
baking soda||106|15|0|0|0|220|0 0 0 0 0 27360 0 0 0 0 0 0 0
active dry yeast||106|15|0|7|0|192|40 41 7.6 1 0 51 2.2 0.3 0 27 30 0 0
vanilla extract||106|15|0|0|26|208|0.1 12.7 0.1 0 0 9 0.1 0 0 0 11 12.7 34
dark chocolate||106|12|0|0|0|170|7.8 45.9 42.6 24.5 3 20 11.9 0 39 10.9 73 24 0
cocoa powder||106|12|0|0|0|86|19.6 57.9 13.7 8.1 0 21 13.9 0 0 37 128 1.8 0
salt||107|8|1|0.4|0|292|0 0 0 0 0 38758 0.3 0 0 0 24 0 0
black pepper||107|8|1|0.1|0|110|10.4 64 3.3 1.4 0 20 9.7 0 547 25.3 443 0.6 0
ground cinnamon||107|8|1|0|0|125|4 81 1.2 0.3 0 10 8.3 3.8 295 53 1002 2.2 0
ground cumin||107|8|1|0|0|96|17.8 44.2 22.3 1.5 0 168 66.4 7.7 1270 10.5 931 2.3 0
paprika||107|8|1|0|0|110|14.1 54 12.9 2.1 0 68 21.1 0.9 49254 34.9 229 10.3 0
chili powder||107|8|1|0|0|128|13.5 49.7 14.3 2.5 0 2867 17.3 0.7 29650 34.8 330 7.2 0
red pepper flakes||107|8|1|0|0|85|12 56.6 17.3 3.3 0 30 7.8 0.7 41610 27.2 148 10.3 0
ground cardamom||107|8|1|0|0|93|10.8 68.5 6.7 0.7 0 18 14 21 0 28 383 0 0
garam masala||107|8|1|0|0|90|12 50 15 1 0 80 12 5 500 25 500 3 0
ground turmeric||107|8|1|0|0|136|9.7 67 3.3 1.8 0 27 55 0.7 0 22.7 168 3.2 0
ground nutmeg||107|8|1|0|0|110|5.8 49.3 36.3 25.9 0 16 3 3 102 20.8 184 28.5 0
dried oregano||107|8|1|0|0|45|9 69 4.3 1.6 0 25 36.8 2.3 1701 42.5 1597 4.1 0
dried thyme||107|8|1|0|0|45|9.1 63.9 7.4 2.7 0 55 123.6 50 3800 37 1890 1.7 0
bay leaf|-ves|107|8|1|0.2|0|0|-
fresh parsley||101|8|0|0|0|60|3 6.3 0.8 0.1 0 56 6.2 133 8424 3.3 138 0.9 0
fresh basil||101|8|0|0|0|24|3.2 2.7 0.6 0 0 4 3.2 18 5275 1.6 177 0.3 0
fresh dill||101|8|0|0|0|9|3.5 7 1.1 0 0 61 6.6 85 7718 2.1 208 0 0
fresh rosemary||101|8|0|1|0|28|3.3 20.7 5.9 2.8 0 26 6.7 21.8 2924 14.1 317 0 0
fresh cilantro||101|8|0|0|0|16|2.1 3.7 0.5 0 0 46 1.8 27 6748 2.8 67 0.9 0
sage leaf|-ves|101|8|0|0.7|0|0|3.9 12 0.8 0.4 0 5 2.4 9 2000 5 200 0.5 0
fresh ginger||101|8|0|0|0|96|1.8 17.8 0.8 0.2 0 13 0.6 5 0 2 16 1.7 0
garlic||101|1|0|3|0|136|6.4 33 0.5 0.1 0 17 1.7 31 9 2.1 181 1 0
onion|s|101|1|0|110|0|160|1.1 9.3 0.1 0 0 4 0.2 7.4 2 1.7 23 4.2 0
red onion|s|101|1|0|110|0|160|1.1 9.9 0.1 0 0 3 0.2 8 2 1.7 22 4.5 0
shallot|s|101|1|0|25|0|160|2.5 16.8 0.1 0 0 12 1.2 8 1190 3.2 37 7.9 0
scallion|s|101|1|0|15|0|100|1.8 7.3 0.2 0 0 16 1.5 18.8 997 2.6 72 2.3 0
leek|s|101|1|0|90|0|89|1.5 14.2 0.3 0 0 20 2.1 12 1667 1.8 59 3.9 0
carrot|s|101|1|0|61|0|128|0.9 9.6 0.2 0 0 69 0.3 5.9 16706 2.8 33 4.7 0
celery rib|s|101|1|0|40|0|101|0.7 3 0.2 0 0 80 0.2 3.1 449 1.6 40 1.3 0
potato|es|101|1|0|213|0|150|2 17.5 0.1 0 0 6 0.8 19.7 2 2.2 12 0.8 0
new potato|es|101|1|0|60|0|150|1.9 15.9 0.1 0 0 18 0.7 9.1 2 2.5 10 1.3 0
tomato|es|101|1|0|123|0|180|0.9 3.9 0.2 0 0 5 0.3 13.7 833 1.2 10 2.6 0
cherry tomato|es|101|1|0|17|0|149|0.9 3.9 0.2 0 0 5 0.3 13.7 833 1.2 10 2.6 0
red bell pepper|s|101|1|0|119|0|149|1 6 0.3 0 0 4 0.4 127.7 3131 2.1 7 4.2 0
zucchini||101|1|0|196|0|124|1.2 3.1 0.3 0.1 0 8 0.4 17.9 200 1 16 2.5 0
eggplant|s|101|1|0|458|0|82|1 5.9 0.2 0 0 2 0.2 2.2 23 3 9 3.5 0
mushroom|s|101|1|0|18|0|70|3.1 3.3 0.3 0 0 5 0.5 2.1 0 1 3 2 0
fresh spinach||101|1|0|0|0|30|2.9 3.6 0.4 0.1 0 79 2.7 28 9377 2.2 99 0.4 0
green beans||101|1|0|0|0|110|1.8 7 0.2 0 0 6 1 12.2 690 2.7 37 3.3 0
green cabbage||101|1|0|900|0|89|1.3 5.8 0.1 0 0 18 0.5 36.6 98 2.5 40 3.2 0
cucumber|s|101|1|0|300|0|119|0.7 3.6 0.1 0 0 2 0.3 2.8 105 0.5 16 1.7 0
romaine lettuce||101|1|0|400|0|47|1.2 3.3 0.3 0 0 8 1 4 8710 2.1 33 1.2 0
frozen peas||111|9|0|0|0|134|5.2 13.6 0.4 0.1 0 108 1.5 18 2100 4.5 24 5 0
black olive|s|108|2|0|4|0|134|0.8 6.3 10.9 1.4 0 735 3.3 0.9 403 3.2 88 0 0
lemon|s|101|2|0|84|0|0|1.1 9.3 0.3 0 0 2 0.6 53 22 2.8 26 2.5 0
lemon juice||101|2|0|0|30|0|0.4 6.9 0.2 0 0 1 0.1 38.7 6 0.3 6 2.5 0
lime|s|101|2|0|67|0|0|0.7 10.5 0.2 0 0 2 0.6 29.1 50 2.8 33 1.7 0
apple|s|101|2|0|182|0|125|0.3 13.8 0.2 0 0 1 0.1 4.6 54 2.4 6 10.4 0
pear|s|101|2|0|178|0|140|0.4 15.2 0.1 0 0 1 0.2 4.3 25 3.1 9 9.8 0
banana|s|101|2|0|118|0|225|1.1 22.8 0.3 0.1 0 1 0.3 8.7 64 2.6 5 12.2 0
strawberry|-ies|101|2|0|12|0|152|0.7 7.7 0.3 0 0 1 0.4 58.8 12 2 16 4.9 0
mixed berries||111|2|0|0|0|140|0.8 12 0.3 0 0 1 0.3 15 50 3 12 7 0
raisins||113|2|0|0|0|145|3.1 79.2 0.5 0.1 0 11 1.9 2.3 0 3.7 50 59.2 0
walnuts||113|10|0|0|0|117|15.2 13.7 65.2 6.1 0 2 2.9 1.3 20 6.7 98 2.6 0
sliced almonds||113|10|0|0|0|92|21.2 21.6 49.9 3.8 0 1 3.7 0 2 12.5 269 4.4 0
sesame seeds||113|10|0|0|0|144|17.7 23.5 49.7 7 0 11 14.6 0 9 11.8 975 0.3 0
red lentils||109|9|0|0|0|192|24 63 2.2 0.3 0 6 7.4 1.7 39 10.8 48 2 0
canned kidney beans||108|9|0|400|0|256|5.2 16 0.5 0.1 0 250 1.3 1 0 6 35 2 0
canned diced tomatoes||108|1|0|400|30|240|0.8 4 0.2 0 0 186 1 9 150 1.9 31 2.5 0
tomato paste||108|14|0|0|0|262|4.3 18.9 0.5 0.1 0 59 3 21.9 1525 4.1 36 12.2 0
coconut milk||108|14|0|400|30|240|2.3 3.3 23.8 21.1 0 15 1.6 2.8 0 2.2 16 3.3 0
vegetable broth||108|14|0|0|30|240|0.2 0.9 0.2 0 0 320 0.1 0 500 0 4 0.4 0
canned tuna||108|7|0|140|0|0|25.5 0 8.2 1.3 18 396 0.7 0 78 0 4 0 0
spaghetti||109|3|0|0|0|0|13 75 1.5 0.3 0 6 3.3 0 0 3.2 21 2.7 0
egg noodles||109|3|0|0|0|38|14.2 71.2 4.4 1.2 112 21 4.3 0 70 3.3 35 1.7 0
lasagne sheet|s|109|3|0|20|0|0|13 75 1.5 0.3 0 6 3.3 0 0 3.2 21 2.7 0
arborio rice||109|3|0|0|0|200|6.5 79 0.5 0.1 0 1 0.8 0 0 1.3 3 0 0
basmati rice||109|3|0|0|0|185|7.5 78 0.9 0.2 0 1 0.8 0 0 1.3 9 0.2 0
pudding rice||109|3|0|0|0|200|6.5 79 0.5 0.1 0 1 0.8 0 0 1.3 3 0 0
butter||102|11|0|113|28|227|0.9 0.1 81.1 51.4 215 11 0 0 2499 0 24 0.1 0
olive oil||110|11|0|0|27|216|0 0 100 13.8 0 2 0.6 0 0 0 1 0 0
vegetable oil||110|11|0|0|27|218|0 0 100 7.4 0 0 0 0 0 0 0 0 0
sesame oil||110|11|0|0|27|218|0 0 100 14.2 0 0 0 0 0 0 0 0 0
soy sauce||110|14|0|0|34|255|8.1 4.9 0.6 0.1 0 5493 2.4 0 0 0.8 33 0.4 0
rice vinegar||110|14|0|0|30|239|0 0 0 0 0 0 0 0 0 0 0 0 0
red wine vinegar||110|14|0|0|30|239|0 0.3 0 0 0 8 0.5 0.5 0 0 6 0 0
apple cider vinegar||110|14|0|0|30|239|0 0.9 0 0 0 5 0.2 0 0 0 7 0.4 0
Dijon mustard||110|14|0|0|0|250|4.4 5.8 4 0.2 0 1135 1.6 0.3 70 3.3 58 0.9 0
mayonnaise||110|14|0|0|0|220|1 0.6 75 11.7 42 635 0.2 0 280 0 8 0.6 0
milk||102|4|0|0|30.5|244|3.2 4.8 3.3 1.9 10 43 0 0 162 0 113 5.1 0
buttermilk||102|4|0|0|30.3|245|3.3 4.8 0.9 0.5 4 105 0.1 1 47 0 116 4.8 0
heavy cream||102|4|0|0|29.5|238|2.1 2.8 37 23 137 38 0 0.6 1470 0 65 2.9 0
Greek yogurt||102|4|0|0|0|245|10 3.6 0.4 0.1 5 36 0.1 0 4 0 110 3.2 0
feta cheese||102|4|0|0|0|150|14.2 4.1 21.3 14.9 89 1116 0.7 0 422 0 493 4.1 0
cheddar cheese||102|4|0|0|0|113|24.9 1.3 33.1 18.9 105 621 0.7 0 1002 0 721 0.5 0
Parmesan cheese||102|4|0|0|0|100|35.8 3.2 25.8 15.4 88 1376 0.8 0 781 0 1184 0.9 0
mozzarella cheese||102|4|0|0|0|112|22.2 2.2 22.4 13.2 79 627 0.4 0 676 0 505 1 0
vanilla ice cream||111|4|0|0|0|132|3.5 23.6 11 6.8 44 80 0.1 0.6 421 0.7 128 21.2 0
egg|s|102|5|0|50|0|243|12.6 0.7 9.5 3.1 372 142 1.8 0 540 0 56 0.4 0
egg yolk|s|102|5|0|17|0|243|15.9 3.6 26.5 9.6 1085 48 2.7 0 1442 0 129 0.6 0
firm tofu||102|9|0|0|0|252|17.3 2.8 8.7 1.3 0 14 2.7 0.2 166 2.3 683 0.6 0
whole chicken|s|103|6|0|1600|0|0|18.6 0 15 4.3 75 70 0.9 1.6 140 0 11 0 0
boneless chicken thigh|s|103|6|0|100|0|0|19.7 0 6.5 1.6 94 95 0.9 0 65 0 9 0 0
chicken wing|s|103|6|0|35|0|0|17.5 0 16 4.6 77 73 0.9 0 160 0 11 0 0
ground beef||103|6|0|0|0|0|17.2 0 20 7.6 71 66 1.9 0 0 0 18 0 0
ground lamb||103|6|0|0|0|0|16.6 0 23.4 10.2 73 59 1.6 0 0 0 16 0 0
pork chop|s|103|6|0|200|0|0|21 0 9 3.2 70 55 0.8 0.6 7 0 19 0 0
salmon fillet|s|104|7|0|170|0|0|20.4 0 13.4 3.1 55 59 0.3 3.9 193 0 9 0 0
red wine||112|13|0|0|29.5|236|0.1 2.6 0 0 0 4 0.5 0 0 0 8 0.6 10.6
dry white wine||112|13|0|0|29.4|235|0.1 2.6 0 0 0 5 0.3 0 0 0 9 1 10.3
water||0|0|0|0|29.57|236.6|0 0 0 0 0 0 0 0 0 0 0 0 0
"""

# Nutrient order of the table above, mapped to the nutrition columns.
_TABLE_NUTRIENTS = ('PROTEIN', 'CARBO', 'TOTAL_FAT', 'SAT_FAT', 'CHOLESTRL', 'SODIUM', 'IRON',
                    'VITAMIN_C', 'VITAMIN_A', 'FIBER', 'CALCIUM', 'SUGARS', 'ALCOHOL')


class Ingredient:
    pass


def parse_ingredients():
    out = {}
    for number, line in enumerate(l for l in INGREDIENTS.strip().splitlines()):
        name, plural, grouping, basic, seasoning, piece, liquid, dry, values = line.split('|')
        ing = Ingredient()
        ing.id = cb.record_id(number + 1)
        ing.name = name
        ing.plural = plural or None
        ing.grouping = cb.record_id(int(grouping))
        ing.basic = cb.record_id(int(basic))
        ing.seasoning = int(seasoning)
        ing.piece, ing.liquid, ing.dry = float(piece), float(liquid), float(dry)
        if values == '-':
            ing.nutrition = None
        else:
            numbers = [float(v) for v in values.split()]
            assert len(numbers) == 13, name
            ing.nutrition = cb.Nutrition(dict(zip(_TABLE_NUTRIENTS, numbers)),
                                         unit_type=float(cb.UNIT_WEIGHT), unit_qty=100.0)
        assert name not in out, name
        out[name] = ing
    return out


CHAPTERS = [
    (1, 'Breakfast & Brunch'), (2, 'Soups & Salads'), (3, 'Main Dishes'),
    (4, 'Side Dishes'), (5, 'Breads & Baking'), (6, 'Desserts'), (7, 'Sauces & Basics'),
]

# The category trees: (key, name, parent key or None, type R or M), parents first.
CATEGORIES = [
    ('main', 'Main Ingredient', None, 'R'),
    ('cuisine', 'Cuisine', None, 'R'),
    ('occasion', 'Occasion', None, 'R'),
    ('diet', 'Diet', None, 'R'),
    ('seasons', 'Seasons', None, 'M'),
    ('family', 'Family Meals', None, 'M'),
    ('entertaining', 'Entertaining', None, 'M'),
    ('poultry', 'Poultry', 'main', 'R'),
    ('beef', 'Beef & Lamb', 'main', 'R'),
    ('pork', 'Pork', 'main', 'R'),
    ('fish', 'Fish & Seafood', 'main', 'R'),
    ('vegetables', 'Vegetables', 'main', 'R'),
    ('eggs', 'Eggs & Dairy', 'main', 'R'),
    ('grains', 'Grains & Pasta', 'main', 'R'),
    ('fruit', 'Fruit', 'main', 'R'),
    ('american', 'American', 'cuisine', 'R'),
    ('british', 'British & Irish', 'cuisine', 'R'),
    ('french', 'French', 'cuisine', 'R'),
    ('greek', 'Greek', 'cuisine', 'R'),
    ('indian', 'Indian', 'cuisine', 'R'),
    ('italian', 'Italian', 'cuisine', 'R'),
    ('japanese', 'Japanese', 'cuisine', 'R'),
    ('mideast', 'Middle Eastern', 'cuisine', 'R'),
    ('mexican', 'Mexican & Tex-Mex', 'cuisine', 'R'),
    ('weeknight', 'Weeknight', 'occasion', 'R'),
    ('project', 'Weekend Project', 'occasion', 'R'),
    ('holiday', 'Holiday', 'occasion', 'R'),
    ('picnic', 'Picnic', 'occasion', 'R'),
    ('brunch', 'Brunch', 'occasion', 'R'),
    ('christmas', 'Christmas', 'holiday', 'R'),
    ('thanksgiving', 'Thanksgiving', 'holiday', 'R'),
    ('vegetarian', 'Vegetarian', 'diet', 'R'),
    ('vegan', 'Vegan', 'diet', 'R'),
    ('glutenfree', 'Gluten-Free', 'diet', 'R'),
    ('lighter', 'Lighter', 'diet', 'R'),
    ('spring', 'Spring', 'seasons', 'M'),
    ('summer', 'Summer', 'seasons', 'M'),
    ('autumn', 'Autumn', 'seasons', 'M'),
    ('winter', 'Winter', 'seasons', 'M'),
    ('weekday', 'Weekday Dinners', 'family', 'M'),
    ('weekend', 'Weekend Brunch', 'family', 'M'),
]

# References: (key, REFTYPE, NAME, CONTENT). Photos, videos and sounds name their
# files without extension; related recipes and meal plans name them by title.
REFERENCES = [
    ('rest', 'K', 'Resting Roast Meat',
     'Let roasted meat rest loosely covered for 10 to 15 minutes before carving. The juices '
     'settle back into the meat instead of running out onto the board.'),
    ('flour', 'K', 'Measuring Flour',
     'Spoon flour into the cup and level it with the back of a knife. Scooping straight from '
     'the bag packs it down and can add a quarter more flour than the recipe intends.'),
    ('nuts', 'K', 'Toasting Nuts',
     'Toast nuts in a dry pan over medium heat, shaking often, until they smell toasty. Tip '
     'them onto a cold plate at once: the hot pan keeps cooking them.'),
    ('pasta', 'K', 'Salting Pasta Water',
     'Add about 1 tablespoon of salt for every 4 quarts of water once it boils. Pasta takes '
     'up seasoning only while it cooks, so this is the moment to season it.'),
    ('butter', 'K', 'Softening Butter',
     'Cut cold butter into small cubes and leave them on the counter for 20 minutes. Soft '
     'butter dents under a finger but does not look oily.'),
    ('blind', 'K', 'Baking a Pastry Case Blind',
     'Line the chilled pastry with baking parchment, fill it with dried beans and bake until '
     'the rim is set. Lift out the beans and bake a few minutes more to dry the base.'),
    ('herbs', 'K', 'Fresh or Dried Herbs',
     'One tablespoon of chopped fresh herbs does the work of about one teaspoon of dried. '
     'Add dried herbs early in the cooking and fresh ones near the end.'),
    ('bigmeal', 'K', 'Planning a Big Meal',
     'Write a timetable that works back from the moment you serve. Pick at least one dish '
     'that can be made the day before and one that needs no oven.'),
    ('yeast', 'K', 'Working with Yeast',
     'Water for yeast should feel just warm on the wrist, about 40 \u00b0C (105 \u00b0F). '
     'Hotter water can kill the yeast; colder water only slows the rise.'),
    ('measures', 'T', 'About the Measurements',
     'The recipes in this cookbook use US cups and spoons, metric weights and volumes, or '
     'British imperial pints, as each cook wrote them. Amounts are converted within their '
     'own system when you change the servings.'),
    ('safety', 'T', 'Kitchen Safety',
     'Keep raw meat away from foods that will not be cooked, wash boards and knives after '
     'use, and chill leftovers within two hours of cooking.'),
    ('p_tart', 'P', 'Lemon Tart', 'lemntart'),
    ('p_creme', 'P', 'Cr\u00e8me Br\u00fbl\u00e9e', 'cremebru'),
    ('p_focaccia', 'P', 'Rosemary Focaccia', 'focaccia'),
    ('p_chicken', 'P', 'Sunday Roast Chicken', 'roastchk'),
    ('p_salad', 'P', 'Greek Salad', 'grksalad'),
    ('p_brownies', 'P', 'Fudgy Brownies', 'brownies'),
    ('p_ratatouille', 'P', 'Ratatouille', 'ratatoui'),
    ('v_knead', 'V', 'Kneading Bread Dough', 'kneading'),
    ('s_sizzle', 'S', 'Garlic in Hot Oil', 'sizzle'),
    ('r_mash', 'R', 'Serve with mashed potatoes', 'Garlic Mashed Potatoes'),
    ('r_cornbread', 'R', 'Good with cornbread', 'Skillet Cornbread'),
    ('m_holiday', 'M', 'Part of the holiday menu', 'Holiday Feast'),
    ('m_brunch', 'M', 'See also', 'Lazy Sunday Brunch'),
]

NL = '\r\n'


def steps(*texts):
    return NL.join('%d. %s' % (i, t) for i, t in enumerate(texts, 1))


class R:
    """One recipe. Lines read "amount unit ingredient; preparation[; optional]"; the
    amount may be a range ("1-2") or a fraction ("1 1/2"), the unit a key of the unit
    table (or none), and "@Title" names another recipe used as an ingredient."""

    def __init__(self, chapter, title, lines, directions, **kw):
        self.chapter = chapter
        self.title = title
        self.lines = lines
        self.directions = directions
        self.subtitle = kw.get('subtitle')
        self.servings = kw.get('servings', 4)
        self.yield_unit = kw.get('yield_unit', 'servings')
        self.prep, self.cook, self.stand = kw.get('times', (15, 30, 0))
        self.rating = kw.get('rating', 0)
        self.cost = kw.get('cost', 0.0)
        self.cost_unit = kw.get('cost_unit', 'USD')
        self.source = kw.get('source', 'Favorite Kitchen')
        self.origin = kw.get('origin')
        self.page = kw.get('page')
        self.date = kw.get('date')
        self.intro = kw.get('intro')
        self.cats = kw.get('cats', [])
        self.refs = kw.get('refs', [])
        self.fixed_calories = kw.get('fixed_calories')


RECIPES = [
    # ---- Breakfast & Brunch
    R(1, 'Buttermilk Pancakes', [
        '2 cup all-purpose flour',
        '2 tbsp granulated sugar',
        '2 tsp baking powder',
        '1/2 tsp baking soda',
        '1/2 tsp salt',
        '2 cup buttermilk',
        '2 egg',
        '3 tbsp butter; melted, plus more for the pan',
        '1/4 cup maple syrup; warmed, for serving; optional',
    ], steps('Whisk the flour, sugar, baking powder, baking soda and salt in a large bowl.',
             'In a second bowl beat the buttermilk, eggs and melted butter.',
             'Pour the wet mixture into the dry one and stir only until no dry flour shows; '
             'a few lumps are fine.',
             'Heat a buttered griddle over medium heat. Pour 1/4 cup of batter per pancake and '
             'cook until bubbles break on top, then turn and cook one minute more.'),
      subtitle='Light and tender, ready in twenty minutes', servings=4, yield_unit='pancakes',
      times=(10, 15, 5), rating=3, cost=3.2, source='Favorite Kitchen', origin='United States',
      page='12', date='Spring 2024',
      intro='Letting the batter stand for five minutes gives the baking soda time to start '
            'working, and the pancakes rise higher.',
      cats=['american', 'brunch', 'vegetarian'], refs=['flour']),
    R(1, 'Overnight Oats with Berries', [
        '1 cup rolled oats',
        '1 cup milk',
        '1/2 cup Greek yogurt',
        '1 tbsp honey',
        '1/4 tsp ground cinnamon',
        '1 cup mixed berries; thawed if frozen',
        '2 tbsp sliced almonds; toasted; optional',
    ], steps('Stir the oats, milk, yogurt, honey and cinnamon together in a jar.',
             'Cover and chill overnight, or at least six hours.',
             'In the morning stir, top with the berries and almonds and eat cold.'),
      servings=2, times=(5, 0, 360), rating=2, cost=2.5,
      intro='Mix it before bed and breakfast is waiting in the refrigerator.',
      cats=['fruit', 'brunch', 'vegetarian', 'lighter'], refs=['nuts']),
    R(1, 'Spinach and Feta Omelette', [
        '3 egg',
        '1 tbsp milk',
        '1 pinch salt',
        '1 pinch black pepper',
        '1 tsp butter',
        '1 cup fresh spinach; roughly chopped',
        '1/4 cup feta cheese; crumbled',
    ], steps('Beat the eggs with the milk, salt and pepper.',
             'Melt the butter in a small nonstick pan, add the spinach and stir until it wilts.',
             'Pour in the eggs and cook, lifting the edges so the raw egg runs underneath.',
             'Scatter the feta over one half, fold the omelette and slide it onto a plate.'),
      servings=1, times=(5, 5, 0), rating=2, cost=1.8, origin='Greece',
      cats=['eggs', 'greek', 'weeknight', 'vegetarian', 'glutenfree']),
    R(1, 'Shakshuka', [
        '2 tbsp olive oil',
        '1 onion; thinly sliced',
        '1 red bell pepper; sliced',
        '2 clove garlic; minced',
        '1 tsp ground cumin',
        '1 tsp paprika',
        '1/4-1/2 tsp red pepper flakes',
        '1 can canned diced tomatoes',
        '1/2 tsp salt',
        '4 egg',
        '2 tbsp fresh cilantro; chopped',
    ], steps('Warm the oil in a wide skillet and cook the onion and pepper until soft, about '
             'eight minutes.',
             'Stir in the garlic and spices for one minute, then add the tomatoes and salt. '
             'Simmer for ten minutes until thick.',
             'Make four hollows in the sauce, crack an egg into each, cover and cook until the '
             'whites are set.',
             'Sprinkle with cilantro and serve from the pan with bread.'),
      subtitle='Eggs poached in a spiced tomato sauce', servings=4, times=(10, 25, 0),
      rating=3, cost=4.0, origin='North Africa',
      cats=['eggs', 'mideast', 'brunch', 'vegetarian', 'glutenfree'], refs=['s_sizzle']),
    R(1, 'Banana Walnut Muffins', [
        '1 3/4 cup all-purpose flour',
        '1 tsp baking soda',
        '1/4 tsp salt',
        '3 banana; very ripe, mashed',
        '1/2 cup brown sugar',
        '1/3 cup vegetable oil',
        '1 egg',
        '1 tsp vanilla extract',
        '1/2 cup walnuts; chopped',
    ], steps('Heat the oven to 350 \u00b0F and line a 12-cup muffin tin.',
             'Combine the flour, baking soda and salt.',
             'Mash the bananas with the sugar, oil, egg and vanilla, then fold in the flour '
             'mixture and the walnuts.',
             'Divide among the cups and bake 20 to 22 minutes, until a skewer comes out clean.'),
      servings=12, yield_unit='muffins', times=(15, 22, 10), rating=2, cost=3.6,
      cats=['fruit', 'american', 'brunch', 'vegetarian'], refs=['nuts']),
    R(1, 'Cr\u00eapes with Lemon and Sugar', [
        '1 cup all-purpose flour',
        '2 egg',
        '1 1/4 cup milk',
        '1 pinch salt',
        '2 tbsp butter; melted',
        '2 lemon; cut into wedges',
        '1/4 cup granulated sugar',
    ], steps('Whisk the flour, eggs, milk and salt to a smooth, thin batter, then stir in the '
             'butter. Let it rest for 30 minutes.',
             'Heat a lightly buttered pan, pour in a small ladle of batter and swirl to coat.',
             'Cook until the edge lifts, turn, and cook 30 seconds more.',
             'Sprinkle each cr\u00eape with sugar and a squeeze of lemon, fold and serve.'),
      servings=4, yield_unit='cr\u00eapes', times=(10, 20, 30), rating=3, cost=2.1,
      origin='France', cats=['french', 'brunch', 'vegetarian']),
    R(1, 'Honey Almond Granola', [
        '3 cup rolled oats',
        '1 cup sliced almonds',
        '1/2 tsp salt',
        '1 tsp ground cinnamon',
        '1/3 cup honey',
        '1/4 cup vegetable oil',
        '1/2 cup raisins',
    ], steps('Heat the oven to 300 \u00b0F.',
             'Toss the oats, almonds, salt and cinnamon. Warm the honey with the oil and pour it '
             'over, stirring until everything is coated.',
             'Spread on a lined tray and bake 35 minutes, stirring twice, until golden.',
             'Stir in the raisins and let cool completely; it crisps as it cools.'),
      servings=8, yield_unit='cups', times=(10, 35, 30), rating=1, cost=5.0,
      cats=['grains', 'american', 'vegetarian']),

    # ---- Soups & Salads
    R(2, 'Roasted Tomato Soup', [
        '1 kg tomato; halved',
        '1 onion; quartered',
        '4 clove garlic; unpeeled',
        '3 tbsp olive oil',
        '750 ml vegetable broth',
        '1 tsp salt',
        '1/2 tsp black pepper',
        '10 g fresh basil; torn',
    ], steps('Heat the oven to 200 \u00b0C. Spread the tomatoes, onion and garlic in a roasting tin, '
             'drizzle with the oil and roast 40 minutes.',
             'Squeeze the garlic from its skins and tip everything into a pot with the broth.',
             'Simmer ten minutes, then blend until smooth. Season with salt and pepper.',
             'Serve with the basil scattered on top.'),
      servings=4, times=(10, 50, 0), rating=2, cost=6.0, cost_unit='EUR', origin='Italy',
      cats=['vegetables', 'italian', 'vegan', 'glutenfree']),
    R(2, 'Leek and Potato Soup', [
        '2 oz butter',
        '3 leek; white and pale green parts, sliced',
        '1 lb potato; peeled and diced',
        '2 imppint vegetable broth',
        '1/2 imppint milk',
        '1 tsp salt',
        '1 pinch black pepper',
        '2 tbsp fresh parsley; chopped; optional',
    ], steps('Melt the butter in a large pan and cook the leeks gently, covered, for ten '
             'minutes without letting them brown.',
             'Add the potatoes and broth, bring to the boil and simmer 20 minutes.',
             'Blend half the soup and stir it back in for a creamy but chunky texture.',
             'Add the milk, heat through and season. Finish with parsley.'),
      servings=6, times=(15, 35, 0), rating=2, cost=2.4, cost_unit='GBP',
      origin='Britain', cats=['vegetables', 'british', 'vegetarian', 'glutenfree']),
    R(2, 'Chicken Noodle Soup', [
        '1 @Chicken Stock; one batch',
        '2 carrot; sliced',
        '2 celery rib; sliced',
        '1 onion; diced',
        '2 boneless chicken thigh; cut into strips',
        '4 oz egg noodles',
        '1 tsp salt',
        '2 tbsp fresh parsley; chopped',
    ], steps('Bring the stock to a simmer and add the carrots, celery and onion.',
             'After ten minutes add the chicken and simmer until cooked through.',
             'Add the noodles and cook until tender, about seven minutes.',
             'Season, stir in the parsley and serve.'),
      servings=6, times=(15, 30, 0), rating=3, cost=7.5,
      intro='Homemade stock makes all the difference here, but a good boxed broth will do '
            'on a busy night.',
      cats=['poultry', 'american', 'weeknight']),
    R(2, 'Red Lentil Soup', [
        '2 tbsp olive oil',
        '1 onion; chopped',
        '2 carrot; diced',
        '2 clove garlic; minced',
        '1 tsp ground cumin',
        '1/2 tsp ground turmeric',
        '1 cup red lentils; rinsed',
        '1 quart vegetable broth',
        '1/2 lemon; juiced',
        '1 tsp salt',
    ], steps('Soften the onion and carrot in the oil for eight minutes.',
             'Add the garlic, cumin and turmeric and stir for a minute.',
             'Add the lentils and broth, cover and simmer 25 minutes, until the lentils collapse.',
             'Blend roughly, season with salt and lemon juice and serve.'),
      servings=4, times=(10, 35, 0), rating=3, cost=3.0, origin='Turkey',
      cats=['vegetables', 'mideast', 'weeknight', 'vegan', 'glutenfree', 'lighter']),
    R(2, 'Greek Salad', [
        '4 tomato; cut into wedges',
        '1 cucumber; thickly sliced',
        '1/2 red onion; thinly sliced',
        '1 red bell pepper; sliced',
        '16 black olive',
        '7 oz feta cheese; in one piece',
        '1/4 cup olive oil',
        '1 tbsp red wine vinegar',
        '1 tsp dried oregano',
        '1 pinch salt',
    ], steps('Combine the tomatoes, cucumber, onion, pepper and olives in a wide bowl.',
             'Set the feta on top in one slab.',
             'Whisk the oil and vinegar, pour over, and finish with oregano and salt.'),
      servings=4, times=(15, 0, 0), rating=3, cost=8.0, origin='Greece',
      cats=['vegetables', 'greek', 'picnic', 'vegetarian', 'glutenfree'], refs=['p_salad']),
    R(2, 'Warm Potato Salad', [
        '2 lb new potato; halved',
        '1 tsp salt',
        '1 @Classic Vinaigrette; one batch',
        '3 scallion; sliced',
        '2 tbsp fresh dill; chopped',
    ], steps('Boil the potatoes in salted water until just tender, about 15 minutes.',
             'Drain and, while still hot, toss with the vinaigrette so they soak it up.',
             'Fold in the scallions and dill and serve warm or at room temperature.'),
      servings=6, times=(10, 15, 10), rating=2, cost=4.0, origin='Germany',
      cats=['vegetables', 'picnic', 'vegan', 'glutenfree']),
    R(2, 'Ni\u00e7oise-Style Tuna Salad', [
        '1 lb new potato',
        '8 oz green beans; trimmed',
        '4 egg',
        '1 romaine lettuce; leaves separated',
        '2 can canned tuna; drained',
        '1 cup cherry tomato; halved',
        '12 black olive',
        '1 @Classic Vinaigrette; one batch',
    ], steps('Boil the potatoes until tender, adding the beans for the last four minutes. '
             'Drain and cool.',
             'Boil the eggs for eight minutes, cool in cold water, peel and quarter them.',
             'Arrange the lettuce, potatoes, beans, tuna, tomatoes, eggs and olives on a platter.',
             'Spoon the vinaigrette over just before serving.'),
      servings=4, times=(20, 20, 0), rating=2, cost=11.0, origin='France',
      cats=['fish', 'french', 'picnic', 'glutenfree']),

    # ---- Main Dishes
    R(3, 'Lemon Herb Roast Chicken', [
        '1 whole chicken; about 3 1/2 pounds',
        '1 lemon; halved',
        '4 clove garlic; crushed',
        '3 sprig fresh rosemary',
        '2 tbsp butter; softened',
        '1 tsp salt',
        '1/2 tsp black pepper',
    ], steps('Heat the oven to 425 \u00b0F. Pat the chicken dry.',
             'Rub the butter over the skin and season inside and out with salt and pepper.',
             'Put the lemon halves, garlic and rosemary inside the bird.',
             'Roast about 1 hour 15 minutes, until the juices of the thigh run clear.',
             'Rest 15 minutes before carving.'),
      subtitle='Crisp skin, juicy meat', servings=4, times=(10, 75, 15), rating=3, cost=12.0,
      intro='A simple roast for a Sunday; the lemon perfumes the meat from the inside.',
      cats=['poultry', 'american', 'holiday', 'christmas', 'glutenfree'],
      refs=['rest', 'p_chicken', 'r_mash', 'm_holiday']),
    R(3, 'Beef and Bean Chili', [
        '1 tbsp vegetable oil',
        '1 lb ground beef',
        '1 onion; chopped',
        '3 clove garlic; minced',
        '2 tbsp chili powder',
        '1 tsp ground cumin',
        '1 tsp dried oregano',
        '2 can canned diced tomatoes',
        '1 can canned kidney beans; drained',
        '1 cup water',
        '1 tsp salt',
        '1/2 cup cheddar cheese; grated, for serving; optional',
    ], steps('Brown the beef in the oil, breaking it up, then add the onion and cook until soft.',
             'Stir in the garlic and spices for one minute.',
             'Add the tomatoes, beans, water and salt. Simmer uncovered for 45 minutes, '
             'stirring now and then.',
             'Serve topped with cheddar.'),
      servings=6, times=(15, 55, 0), rating=3, cost=9.0, origin='United States',
      cats=['beef', 'mexican', 'weeknight', 'glutenfree'], refs=['r_cornbread']),
    R(3, 'Vegetable Lasagne', [
        '1 @Basic Tomato Sauce; one batch',
        '1 @B\u00e9chamel Sauce; one batch',
        '2 zucchini; sliced',
        '8 oz mushroom; sliced',
        '1 tbsp olive oil',
        '2 cup fresh spinach',
        '12 lasagne sheet',
        '8 oz mozzarella cheese; grated',
        '1/2 cup Parmesan cheese; grated',
    ], steps('Heat the oven to 375 \u00b0F.',
             'Fry the zucchini and mushrooms in the oil until browned; stir in the spinach '
             'until it wilts.',
             'Layer tomato sauce, pasta sheets, vegetables, b\u00e9chamel and mozzarella, three '
             'times over, finishing with b\u00e9chamel.',
             'Top with the Parmesan and bake 40 minutes. Rest ten minutes before cutting.'),
      servings=8, times=(30, 40, 10), rating=3, cost=14.0, origin='Italy',
      cats=['vegetables', 'italian', 'project', 'vegetarian']),
    R(3, 'Spaghetti with Garlic and Oil', [
        '1 lb spaghetti',
        '1 tbsp salt; for the pasta water',
        '1/2 cup olive oil',
        '6 clove garlic; thinly sliced',
        '1/2 tsp red pepper flakes',
        '1/4 cup fresh parsley; chopped',
        '1/2 cup Parmesan cheese; grated; optional',
    ], steps('Cook the spaghetti in well-salted boiling water until just tender.',
             'Meanwhile warm the oil with the garlic over low heat until the garlic is pale '
             'gold; add the pepper flakes.',
             'Drain the pasta, keeping a cup of the water, and toss with the garlic oil, '
             'parsley and a splash of the water.',
             'Serve at once, with Parmesan if you like.'),
      servings=4, times=(5, 15, 0), rating=2, cost=3.5, origin='Italy',
      cats=['grains', 'italian', 'weeknight', 'vegetarian'], refs=['pasta', 's_sizzle']),
    R(3, 'Salmon with Dill Butter', [
        '4 salmon fillet',
        '1 tbsp olive oil',
        '1/2 tsp salt',
        '50 g butter; softened',
        '10 g fresh dill; finely chopped',
        '1/2 lemon; zested and juiced',
    ], steps('Mash the butter with the dill, lemon zest and a few drops of the juice. Chill.',
             'Season the salmon and brush with oil.',
             'Cook skin side down in a hot pan for four minutes, turn and cook two minutes more.',
             'Serve each fillet with a slice of the dill butter melting on top.'),
      servings=4, times=(10, 8, 0), rating=3, cost=18.0, cost_unit='EUR', origin='Norway',
      cats=['fish', 'weeknight', 'glutenfree']),
    R(3, 'Chicken Curry with Coconut', [
        '2 tbsp vegetable oil',
        '1 onion; finely chopped',
        '3 clove garlic; grated',
        '1 tbsp fresh ginger; grated',
        '2 tsp garam masala',
        '1 tsp ground turmeric',
        '1 tsp chili powder',
        '1 1/2 lb boneless chicken thigh; cut into chunks',
        '1 can canned diced tomatoes',
        '1 can coconut milk',
        '1 tsp salt',
        '1/4 cup fresh cilantro; chopped',
    ], steps('Fry the onion in the oil until deep golden, about 12 minutes.',
             'Add the garlic, ginger and spices and stir for a minute.',
             'Add the chicken and turn it in the spices, then add the tomatoes, coconut milk '
             'and salt.',
             'Simmer 25 minutes until the chicken is tender and the sauce thick. Finish with '
             'cilantro.'),
      subtitle='A mild, creamy curry for the whole family', servings=6, times=(15, 40, 0),
      rating=3, cost=10.0, origin='India', cats=['poultry', 'indian', 'weeknight', 'glutenfree']),
    R(3, "Shepherd's Pie", [
        '1 tbsp vegetable oil',
        '1 1/2 lb ground lamb',
        '1 onion; diced',
        '2 carrot; diced',
        '2 tbsp tomato paste',
        '1 tsp dried thyme',
        '1/2 imppint vegetable broth',
        '1 cup frozen peas',
        '1 @Garlic Mashed Potatoes; one batch',
    ], steps('Brown the lamb in the oil, then add the onion and carrot and cook ten minutes.',
             'Stir in the tomato paste and thyme, pour in the broth and simmer 20 minutes. '
             'Add the peas.',
             'Spread the meat in a baking dish and cover with the mashed potatoes, roughing up '
             'the top with a fork.',
             'Bake at 400 \u00b0F for 25 minutes until the top is browned.'),
      servings=6, times=(20, 55, 5), rating=3, cost=13.0, cost_unit='GBP', origin='Britain',
      intro="A cottage pie is made with beef; the shepherd's version uses lamb.",
      cats=['beef', 'british', 'project']),
    R(3, 'Teriyaki-Glazed Tofu', [
        '14 oz firm tofu; pressed and cubed',
        '2 tbsp cornstarch',
        '2 tbsp vegetable oil',
        '1/4 cup soy sauce',
        '2 tbsp honey',
        '1 tbsp rice vinegar',
        '1 tsp fresh ginger; grated',
        '1 tsp sesame oil',
        '1 tbsp sesame seeds; toasted',
        '2 scallion; sliced',
    ], steps('Toss the tofu in the cornstarch and fry in the oil until crisp on all sides.',
             'Stir the soy sauce, honey, vinegar, ginger and sesame oil together.',
             'Pour the sauce into the pan and let it bubble until it coats the tofu.',
             'Scatter with sesame seeds and scallions and serve with rice.'),
      servings=3, times=(15, 15, 0), rating=2, cost=5.0, origin='Japan',
      cats=['vegetables', 'japanese', 'weeknight', 'vegan']),
    R(3, 'Pork Chops with Apples and Sage', [
        '4 pork chop',
        '1/2 tsp salt',
        '1/4 tsp black pepper',
        '1 tbsp vegetable oil',
        '1 Tbsp butter',
        '2 apple; cored and sliced',
        '6 sage leaf',
        '1/2 c. dry white wine',
    ], steps('Season the chops and brown them in the oil, four minutes a side. Set aside.',
             'Melt the butter in the same pan and fry the apples and sage until golden.',
             'Pour in the wine and scrape up the browned bits; return the chops and simmer '
             'until cooked through.'),
      servings=4, times=(10, 20, 0), rating=2, cost=11.0,
      cats=['pork', 'american', 'weeknight', 'thanksgiving', 'glutenfree'], refs=['rest']),
    R(3, 'Mushroom Risotto', [
        '1 l vegetable broth',
        '2 tbsp olive oil',
        '1 shallot; finely chopped',
        '250 g mushroom; sliced',
        '300 g arborio rice',
        '1 dl dry white wine',
        '30 g butter',
        '50 g Parmesan cheese; grated',
        '1 pinch salt',
    ], steps('Keep the broth hot in a small pan.',
             'Cook the shallot and mushrooms in the oil until the mushrooms are browned.',
             'Stir in the rice for a minute, then the wine until it is absorbed.',
             'Add the broth a ladle at a time, stirring, until the rice is creamy and just '
             'tender, about 20 minutes.',
             'Beat in the butter and Parmesan, season and rest two minutes.'),
      servings=4, times=(10, 30, 2), rating=3, cost=9.0, cost_unit='EUR', origin='Italy',
      cats=['grains', 'italian', 'project', 'vegetarian', 'glutenfree']),

    # ---- Side Dishes
    R(4, 'Garlic Mashed Potatoes', [
        '2 lb potato; peeled and cut into chunks',
        '1 tsp salt',
        '4 clove garlic; peeled',
        '1/2 cup milk; warmed',
        '4 tbsp butter',
        '1 pinch black pepper',
    ], steps('Boil the potatoes and garlic in salted water until very tender, about 20 minutes.',
             'Drain well and return to the pan over low heat for a minute to dry.',
             'Mash with the butter, then beat in the warm milk. Season with pepper.'),
      servings=6, times=(10, 20, 0), rating=3, cost=3.0,
      cats=['vegetables', 'american', 'holiday', 'thanksgiving', 'vegetarian', 'glutenfree']),
    R(4, 'Honey-Roasted Carrots', [
        '1 1/2 lb carrot; cut into batons',
        '2 tbsp olive oil',
        '2 tbsp honey',
        '1 tsp fresh rosemary; chopped',
        '1/2 tsp salt',
    ], steps('Heat the oven to 425 \u00b0F.',
             'Toss the carrots with the oil, honey, rosemary and salt on a baking tray.',
             'Roast 25 to 30 minutes, turning once, until caramelised at the edges.'),
      servings=4, times=(10, 30, 0), rating=2, cost=2.5,
      cats=['vegetables', 'holiday', 'christmas', 'vegetarian', 'glutenfree']),
    R(4, 'Green Beans with Toasted Almonds', [
        '1 lb green beans; trimmed',
        '1 tbsp butter',
        '1/3 cup sliced almonds',
        '1/2 lemon; juiced',
        '1 pinch salt',
    ], steps('Boil the beans for four minutes and drain.',
             'Melt the butter and toast the almonds in it until golden.',
             'Toss the beans in the pan with the almonds, lemon juice and salt.'),
      servings=4, times=(5, 10, 0), rating=2, cost=3.5, origin='France',
      cats=['vegetables', 'french', 'holiday', 'thanksgiving', 'vegetarian', 'glutenfree'],
      refs=['nuts']),
    R(4, 'Spiced Basmati Pilaf', [
        '1 1/2 cup basmati rice; rinsed',
        '2 tbsp butter',
        '1 onion; finely sliced',
        '1/2 tsp ground cardamom',
        '1/4 tsp ground cinnamon',
        '2 bay leaf',
        '2 1/4 cup water',
        '1 tsp salt',
    ], steps('Fry the onion in the butter until golden.',
             'Add the rice, spices and bay leaves and stir for a minute.',
             'Pour in the water with the salt, bring to the boil, cover and cook on the lowest '
             'heat for 12 minutes.',
             'Leave covered off the heat for ten minutes, then fluff with a fork.'),
      servings=6, times=(5, 15, 10), rating=2, cost=2.0, origin='India',
      cats=['grains', 'indian', 'vegetarian', 'glutenfree']),
    R(4, 'Ratatouille', [
        '1/3 cup olive oil',
        '1 eggplant; cubed',
        '2 zucchini; cubed',
        '1 red bell pepper; cubed',
        '1 onion; sliced',
        '3 clove garlic; sliced',
        '4 tomato; chopped',
        '1 tsp dried thyme',
        '1 bay leaf',
        '1 tsp salt',
        '1/4 cup fresh basil; torn',
    ], steps('Fry the eggplant in half the oil until browned; set aside. Do the same with the '
             'zucchini and pepper.',
             'Soften the onion and garlic in the rest of the oil, add the tomatoes, thyme and '
             'bay leaf and cook ten minutes.',
             'Return the vegetables, season and simmer gently for 30 minutes.',
             'Stir in the basil. It is as good the next day, warm or cold.'),
      servings=6, times=(25, 45, 0), rating=3, cost=8.0, origin='France',
      cats=['vegetables', 'french', 'vegan', 'glutenfree', 'lighter'], refs=['p_ratatouille']),
    R(4, 'Crunchy Apple Coleslaw', [
        '1/2 green cabbage; finely shredded',
        '2 carrot; grated',
        '1 apple; cut into matchsticks',
        '1/3 cup mayonnaise',
        '2 tbsp apple cider vinegar',
        '1 tsp granulated sugar',
        '1/2 tsp salt',
    ], steps('Combine the cabbage, carrots and apple.',
             'Whisk the mayonnaise, vinegar, sugar and salt, pour over and toss well.',
             'Chill 30 minutes before serving so the flavours meet.'),
      servings=8, times=(15, 0, 30), rating=1, cost=3.0,
      cats=['vegetables', 'american', 'picnic', 'vegetarian', 'glutenfree']),

    # ---- Breads & Baking
    R(5, 'Everyday White Loaf', [
        '500 g bread flour',
        '7 g active dry yeast',
        '10 g salt',
        '1 tbsp granulated sugar',
        '325 ml water; lukewarm',
        '2 tbsp olive oil',
    ], steps('Mix the flour, yeast, salt and sugar, then add the water and oil and bring '
             'together into a dough.',
             'Knead for ten minutes until smooth and springy.',
             'Cover and let rise until doubled, about one hour.',
             'Shape into a loaf, place in an oiled tin and rise again for 40 minutes.',
             'Bake at 220 \u00b0C for 30 minutes, until it sounds hollow when tapped underneath.'),
      servings=12, yield_unit='slices', times=(20, 30, 100), rating=2, cost=1.5,
      cost_unit='EUR', cats=['grains', 'project', 'vegan'], refs=['yeast', 'v_knead']),
    R(5, 'Irish-Style Soda Bread', [
        '1 lb whole wheat flour',
        '1 tsp baking soda',
        '1 tsp salt',
        '3/4 imppint buttermilk',
    ], steps('Heat the oven to 200 \u00b0C and flour a baking tray.',
             'Mix the flour, soda and salt, then stir in the buttermilk to make a soft, '
             'sticky dough.',
             'Shape into a round on the tray and cut a deep cross in the top.',
             'Bake 35 to 40 minutes and cool wrapped in a tea towel for a soft crust.'),
      servings=10, yield_unit='slices', times=(10, 40, 30), rating=2, cost=1.8,
      cost_unit='GBP', origin='Ireland', cats=['grains', 'british', 'vegetarian']),
    R(5, 'Skillet Cornbread', [
        '1 cup cornmeal',
        '1 cup all-purpose flour',
        '1/4 cup granulated sugar',
        '1 tbsp baking powder',
        '1/2 tsp salt',
        '1 cup buttermilk',
        '2 egg',
        '1/3 cup butter; melted',
    ], steps('Put a buttered cast-iron skillet in the oven and heat both to 400 \u00b0F.',
             'Whisk the dry ingredients, then stir in the buttermilk, eggs and butter.',
             'Pour into the hot skillet and bake 20 minutes, until golden.'),
      servings=8, yield_unit='wedges', times=(10, 20, 5), rating=3, cost=2.5,
      origin='United States', cats=['grains', 'american', 'thanksgiving', 'vegetarian']),
    R(5, 'Rosemary Focaccia', [
        '500 g bread flour',
        '1 package active dry yeast',
        '10 g salt',
        '400 ml water; lukewarm',
        '6 tbsp olive oil; divided',
        '3 sprig fresh rosemary; leaves stripped',
        '1 tsp salt; flaky, for the top',
    ], steps('Mix the flour, yeast, salt and water into a wet dough; add two tablespoons of '
             'oil and knead briefly in the bowl.',
             'Cover and let rise until doubled, about 1 1/2 hours.',
             'Pour two tablespoons of oil into a baking tin, tip in the dough and stretch it to '
             'the corners. Rise 30 minutes more.',
             'Dimple the dough with oiled fingers, drizzle the rest of the oil, and scatter '
             'rosemary and flaky salt.',
             'Bake at 230 \u00b0C for 20 to 25 minutes.'),
      servings=12, yield_unit='squares', times=(20, 25, 120), rating=3, cost=2.8,
      cost_unit='EUR', origin='Italy', cats=['grains', 'italian', 'picnic', 'vegan'],
      refs=['yeast', 'p_focaccia']),
    R(5, 'Cheddar Scones', [
        '8 oz all-purpose flour',
        '1 tbsp baking powder',
        '1/2 tsp salt',
        '2 oz butter; cold, diced',
        '3 oz cheddar cheese; grated',
        '5 impfloz milk',
    ], steps('Heat the oven to 220 \u00b0C.',
             'Rub the butter into the flour, baking powder and salt until it looks like crumbs.',
             'Stir in most of the cheese and the milk to make a soft dough.',
             'Pat out 2 cm thick, cut into rounds, top with the rest of the cheese and bake '
             '12 to 15 minutes.'),
      servings=8, yield_unit='scones', times=(15, 15, 0), rating=2, cost=2.2,
      cost_unit='GBP', origin='Britain', cats=['eggs', 'british', 'vegetarian'],
      refs=['butter']),

    # ---- Desserts
    R(6, 'Cr\u00e8me Br\u00fbl\u00e9e', [
        '2 cup heavy cream',
        '1 tsp vanilla extract',
        '5 egg yolk',
        '1/2 cup granulated sugar; plus 6 tsp for the tops',
    ], steps('Heat the oven to 300 \u00b0F. Warm the cream with the vanilla until steaming.',
             'Whisk the yolks with the sugar, then whisk in the hot cream slowly.',
             'Pour into six ramekins set in a roasting tin and add hot water halfway up.',
             'Bake 35 to 40 minutes until set at the edges and barely wobbly in the middle. '
             'Chill at least four hours.',
             'Sprinkle each with a teaspoon of sugar and caramelise with a torch or under a '
             'very hot grill.'),
      subtitle='Vanilla custard under a glassy sugar crust', servings=6, yield_unit='ramekins',
      times=(15, 40, 240), rating=3, cost=6.0, origin='France',
      cats=['eggs', 'french', 'holiday', 'christmas', 'vegetarian', 'glutenfree'],
      refs=['p_creme', 'm_holiday']),
    R(6, 'Classic Apple Pie', [
        '2 @Shortcrust Pie Pastry; two batches, for top and bottom',
        '6 apple; peeled, cored and sliced',
        '1/2 cup granulated sugar',
        '2 tbsp all-purpose flour',
        '1 tsp ground cinnamon',
        '1/4 tsp ground nutmeg',
        '1 tbsp lemon juice',
        '1 egg; beaten, to glaze',
        '4 cup vanilla ice cream; for serving; optional',
    ], steps('Heat the oven to 400 \u00b0F. Line a pie dish with half the pastry.',
             'Toss the apples with the sugar, flour, spices and lemon juice and pile them in.',
             'Cover with the rest of the pastry, crimp the edges, cut vents and brush with egg.',
             'Bake 50 minutes, covering the edge with foil if it browns too fast. Cool an hour '
             'before slicing.'),
      servings=8, yield_unit='slices', times=(30, 50, 60), rating=3, cost=7.0,
      origin='United States', cats=['fruit', 'american', 'holiday', 'thanksgiving', 'vegetarian'],
      refs=['m_holiday']),
    R(6, 'Fudgy Brownies', [
        '6 oz dark chocolate; chopped',
        '1/2 cup butter',
        '1 cup granulated sugar',
        '3 egg',
        '1 tsp vanilla extract',
        '3/4 cup all-purpose flour',
        '1/4 cup cocoa powder',
        '1/4 tsp salt',
        '1/2 cup walnuts; chopped; optional',
    ], steps('Heat the oven to 350 \u00b0F and line an 8-inch square tin.',
             'Melt the chocolate with the butter and stir in the sugar.',
             'Beat in the eggs one at a time, then the vanilla.',
             'Fold in the flour, cocoa, salt and walnuts.',
             'Bake 25 minutes; the middle should still be soft. Cool before cutting.'),
      servings=16, yield_unit='squares', times=(15, 25, 60), rating=3, cost=6.5,
      cats=['american', 'picnic', 'vegetarian'], refs=['p_brownies']),
    R(6, 'Lemon Tart', [
        '1 @Shortcrust Pie Pastry; one batch',
        '4 egg',
        '3/4 cup granulated sugar',
        '3 lemon; zested and juiced',
        '1/2 cup heavy cream',
        '1 tbsp powdered sugar; to dust; optional',
    ], steps('Bake the pastry case blind at 375 \u00b0F until pale golden. Lower the oven to '
             '300 \u00b0F.',
             'Whisk the eggs and sugar, then the lemon zest, juice and cream.',
             'Pour into the warm case and bake 25 minutes, until just set.',
             'Cool completely and dust with powdered sugar.'),
      servings=8, yield_unit='slices', times=(20, 45, 120), rating=3, cost=5.0,
      origin='France', cats=['fruit', 'french', 'project', 'vegetarian'],
      refs=['blind', 'p_tart']),
    R(6, 'Cardamom Rice Pudding', [
        '1/2 cup pudding rice',
        '1 quart milk',
        '1/3 cup granulated sugar',
        '1/2 tsp ground cardamom',
        '1 pinch ground nutmeg',
        '2 tbsp raisins; optional',
    ], steps('Rinse the rice and put it in a heavy pan with the milk, sugar and cardamom.',
             'Simmer very gently, stirring often, for 40 minutes until thick and creamy.',
             'Stir in the raisins and serve warm with nutmeg on top.'),
      servings=4, times=(5, 40, 0), rating=2, cost=2.0, origin='India',
      cats=['grains', 'indian', 'vegetarian', 'glutenfree']),
    R(6, 'Strawberry Shortcake', [
        '2 cup all-purpose flour',
        '1/4 cup granulated sugar; plus 2 tbsp for the berries',
        '1 tbsp baking powder',
        '1/2 tsp salt',
        '1 stick butter; cold, diced',
        '3/4 cup heavy cream; plus 1 cup for whipping',
        '1 quart strawberry; hulled and sliced',
    ], steps('Toss the strawberries with two tablespoons of sugar and set aside.',
             'Rub the butter into the flour, sugar, baking powder and salt; stir in the cream.',
             'Pat out, cut eight rounds and bake at 425 \u00b0F for 15 minutes.',
             'Split the biscuits and fill with berries and softly whipped cream.'),
      servings=8, times=(20, 15, 20), rating=3, cost=8.0,
      cats=['fruit', 'american', 'picnic', 'vegetarian'], refs=['butter']),
    R(6, 'Oatmeal Raisin Cookies', [
        '1/2 cup butter; softened',
        '3/4 cup brown sugar',
        '1 egg',
        '1 tsp vanilla extract',
        '3/4 cup all-purpose flour',
        '1/2 tsp baking soda',
        '1 tsp ground cinnamon',
        '1/4 tsp salt',
        '1 1/2 cup rolled oats',
        '3/4 cup raisins',
    ], steps('Heat the oven to 350 \u00b0F.',
             'Beat the butter and sugar until fluffy, then the egg and vanilla.',
             'Mix in the flour, soda, cinnamon and salt, then the oats and raisins.',
             'Drop tablespoons of dough onto lined trays and bake 11 to 13 minutes.'),
      servings=24, yield_unit='cookies', times=(15, 13, 10), rating=2, cost=3.0,
      cats=['grains', 'american', 'picnic', 'vegetarian'], refs=['butter']),
    R(6, 'Pears Poached in Red Wine', [
        '3 cup red wine',
        '4 pear; peeled, stalks left on',
        '1/2 cup granulated sugar',
        '1 pinch ground cinnamon',
        '1 lemon; peel only, in strips',
    ], steps('Bring the wine, sugar, cinnamon and lemon peel to a simmer in a pan that fits the '
             'pears snugly.',
             'Add the pears and poach 25 minutes, turning them so they colour evenly.',
             'Lift out the pears and boil the liquid until syrupy. Serve the pears with the '
             'syrup spooned over.'),
      servings=4, times=(10, 35, 0), rating=-1, cost=9.0, origin='France',
      intro='The nutrition values of this recipe were entered by hand from a label and are '
            'kept as they are.',
      cats=['fruit', 'french', 'vegan', 'glutenfree'], fixed_calories=310.0),

    # ---- Sauces & Basics
    R(7, 'Basic Tomato Sauce', [
        '3 tbsp olive oil',
        '1 onion; finely chopped',
        '3 clove garlic; minced',
        '2 can canned diced tomatoes',
        '1 tsp dried oregano',
        '1 tsp salt',
        '1 tsp granulated sugar; only if the tomatoes are sharp; optional',
    ], steps('Soften the onion in the oil for ten minutes; add the garlic for a minute.',
             'Add the tomatoes, oregano and salt and simmer 30 minutes, stirring now and then.',
             'Taste and add the sugar if needed. Blend for a smooth sauce or leave it chunky.'),
      servings=4, yield_unit='cups', times=(10, 40, 0), rating=2, cost=3.0, origin='Italy',
      cats=['vegetables', 'italian', 'vegan', 'glutenfree']),
    R(7, 'Chicken Stock', [
        '3 lb chicken wing',
        '2 onion; halved',
        '2 carrot; in chunks',
        '2 celery rib; in chunks',
        '2 bay leaf',
        '1 tsp black pepper; whole, if you have them',
        '4 quart water',
    ], steps('Put everything into a large pot and bring slowly to a simmer, skimming off any '
             'foam.',
             'Simmer very gently, uncovered, for three hours.',
             'Strain, cool and lift off the fat. Keeps five days chilled or three months '
             'frozen.'),
      servings=8, yield_unit='cups', times=(10, 180, 0), rating=2, cost=6.0,
      cats=['poultry', 'project', 'glutenfree']),
    R(7, 'Shortcrust Pie Pastry', [
        '1 1/4 cup all-purpose flour',
        '1/4 tsp salt',
        '1/2 cup butter; cold, diced',
        '3-4 tbsp water; ice cold',
    ], steps('Rub the butter into the flour and salt until a few pea-sized pieces remain.',
             'Sprinkle in the water a spoonful at a time and press the dough together.',
             'Flatten into a disc, wrap and chill for an hour before rolling.'),
      servings=8, yield_unit='pie crust', times=(10, 0, 60), rating=2, cost=1.5,
      cats=['grains', 'project', 'vegetarian'], refs=['butter', 'blind']),
    R(7, 'Classic Vinaigrette', [
        '1 tbsp red wine vinegar',
        '1 tsp Dijon mustard',
        '1 pinch salt',
        '3 tbsp olive oil',
        '1 shallot; very finely chopped; optional',
    ], steps('Whisk the vinegar, mustard and salt until the salt dissolves.',
             'Whisk in the oil slowly until thick, then add the shallot.'),
      servings=4, yield_unit='tablespoons', times=(5, 0, 0), rating=2, cost=0.8, origin='France',
      cats=['french', 'vegan', 'glutenfree']),
    R(7, 'B\u00e9chamel Sauce', [
        '3 tbsp butter',
        '3 tbsp all-purpose flour',
        '2 1/2 cup milk; warmed',
        '1 pinch ground nutmeg',
        '1/2 tsp salt',
        '1 dash black pepper',
    ], steps('Melt the butter, stir in the flour and cook for two minutes without browning.',
             'Whisk in the warm milk a little at a time and bring to a simmer, stirring.',
             'Cook gently five minutes until thick; season with nutmeg, salt and pepper.'),
      servings=6, yield_unit='cups', times=(5, 10, 0), rating=1, cost=1.5, origin='France',
      cats=['french', 'vegetarian']),
]

# Meal plans: (name, servings, description, categories, references, items). An item
# is (day, meal, kind, what): kind R a recipe title, M a meal plan name, I an
# ingredient name, E a free text. Meals: 1 breakfast, 2 morning snack, 3 lunch,
# 4 afternoon snack, 5 dinner, 6 evening snack.
MEAL_PLANS = [
    ('Weeknight Dinners', 4, 'Five dinners that each take less than an hour.',
     ['weekday', 'autumn'], [], [
         (1, 5, 'R', 'Spaghetti with Garlic and Oil'),
         (1, 5, 'R', 'Green Beans with Toasted Almonds'),
         (2, 5, 'R', 'Chicken Curry with Coconut'),
         (2, 5, 'R', 'Spiced Basmati Pilaf'),
         (2, 4, 'I', 'Greek yogurt'),
         (3, 5, 'R', 'Beef and Bean Chili'),
         (3, 5, 'R', 'Skillet Cornbread'),
         (4, 5, 'E', 'Leftovers night'),
         (5, 5, 'R', 'Salmon with Dill Butter'),
         (5, 5, 'R', 'Garlic Mashed Potatoes'),
     ]),
    ('Lazy Sunday Brunch', 6, 'A slow late breakfast for friends.',
     ['weekend', 'spring'], ['m_holiday'], [
         (1, 1, 'R', 'Buttermilk Pancakes'),
         (1, 1, 'R', 'Shakshuka'),
         (1, 1, 'I', 'maple syrup'),
         (1, 2, 'R', 'Banana Walnut Muffins'),
     ]),
    ('Holiday Feast', 8, 'A roast dinner with all the trimmings and two desserts.',
     ['entertaining', 'winter'], ['bigmeal', 'm_brunch'], [
         (1, 5, 'R', 'Lemon Herb Roast Chicken'),
         (1, 5, 'R', 'Garlic Mashed Potatoes'),
         (1, 5, 'R', 'Honey-Roasted Carrots'),
         (1, 5, 'R', 'Green Beans with Toasted Almonds'),
         (1, 6, 'R', 'Classic Apple Pie'),
         (1, 6, 'R', 'Cr\u00e8me Br\u00fbl\u00e9e'),
         (2, 1, 'M', 'Lazy Sunday Brunch'),
     ]),
    ('Meatless Week', 2, 'Seven vegetarian dinners for two.',
     ['weekday'], [], [
         (1, 5, 'R', 'Vegetable Lasagne'),
         (2, 5, 'R', 'Red Lentil Soup'),
         (3, 5, 'R', 'Teriyaki-Glazed Tofu'),
         (4, 5, 'R', 'Mushroom Risotto'),
         (5, 5, 'R', 'Ratatouille'),
         (5, 5, 'R', 'Everyday White Loaf'),
         (6, 3, 'R', 'Greek Salad'),
         (7, 1, 'R', 'Spinach and Feta Omelette'),
     ]),
    ('Summer Picnic', 6, 'Food that travels well and tastes good at room temperature.',
     ['summer', 'entertaining'], [], [
         (1, 3, 'R', 'Warm Potato Salad'),
         (1, 3, 'R', 'Crunchy Apple Coleslaw'),
         (1, 3, 'R', 'Rosemary Focaccia'),
         (1, 3, 'R', 'Ni\u00e7oise-Style Tuna Salad'),
         (1, 4, 'R', 'Strawberry Shortcake'),
         (1, 3, 'E', 'Bring a blanket and a jug of lemonade'),
     ]),
]

# Calendar entries: (date, meal, kind, what, parent meal plan name or None, servings).
CALENDAR = [
    ('2025-03-03', 5, 'R', 'Spaghetti with Garlic and Oil', 'Weeknight Dinners', 4),
    ('2025-03-04', 5, 'R', 'Chicken Curry with Coconut', 'Weeknight Dinners', 4),
    ('2025-03-09', 1, 'M', 'Lazy Sunday Brunch', None, 6),
    ('2025-03-15', 3, 'R', 'Greek Salad', None, 2),
    ('2025-03-15', 5, 'R', 'Salmon with Dill Butter', None, 2),
    ('2025-03-31', 1, 'R', 'Overnight Oats with Berries', None, 2),
    ('2025-07-04', 3, 'M', 'Summer Picnic', None, 6),
    ('2025-12-25', 5, 'M', 'Holiday Feast', None, 8),
]

# Stores and the order in which their sections are walked.
STORES = [
    ('Corner Market', [101, 105, 102, 103, 108, 109, 107, 110, 112]),
    ('Riverside Supermarket', [101, 113, 106, 107, 109, 108, 110, 103, 104, 102, 111, 112]),
    ("Farmers' Market", [101, 102]),
]


# ---------------------------------------------------------------------------
# Building the rows

def parse_amount(text):
    """"2", "1/2", "1 1/2", "1-2", "1/4-1/2": minimum and maximum."""
    def one(t):
        total = 0.0
        for part in t.split():
            if '/' in part:
                n, d = part.split('/')
                total += float(n) / float(d)
            else:
                total += float(part)
        return total
    if '-' in text:
        low, high = text.split('-')
        return one(low), one(high)
    v = one(text)
    return v, v


def split_line(line):
    """Amount words, unit key, item name, preparation, optional flag."""
    parts = [p.strip() for p in line.split(';')]
    head, rest = parts[0], parts[1:]
    optional = 0
    if rest and rest[-1] == 'optional':
        optional = 1
        rest = rest[:-1]
    prep = '; '.join(rest) or None
    words = head.split()
    amount = []
    while words and all(c in '0123456789/.-' for c in words[0]):
        amount.append(words.pop(0))
    if not amount:
        raise ValueError('line without amount: ' + line)
    unit = ''
    if len(words) > 1 and words[0] in cb.UNITS_BY_KEY:
        unit = words.pop(0)
    return ' '.join(amount), unit, ' '.join(words), prep, optional


def build():
    ingredients = parse_ingredients()
    recipes_by_title = {}
    for number, r in enumerate(RECIPES, 1):
        r.id = cb.record_id(number)
        assert r.title not in recipes_by_title, r.title
        assert len(r.title) <= 70, r.title
        recipes_by_title[r.title] = r

    rows = {t: [] for t in ('COOKBOOK', 'RECIPE', 'INGREDNT', 'MISC', 'BASIC', 'QUANTITY',
                            'ING_NUTRITION', 'RCP_NUTRITION', 'HICAT', 'RCP_CAT_ITEM',
                            'MENU_CAT_ITEM', 'ING_CAT_ITEM', 'REFERENC', 'REFITEM',
                            'CALENDAR', 'MENU', 'MN_ITEM', 'STORE', 'STORE_SEC')}

    for number, title in CHAPTERS:
        rows['COOKBOOK'].append((cb.record_id(number), title))
    for u in cb.UNITS:
        rows['MISC'].append(u.row())
    for number, name in GROUPINGS:
        rows['MISC'].append(('G', 0, cb.record_id(number), name, 0.0, 0, 0.0, 0.0))
    for number, name in BASICS:
        rows['BASIC'].append((cb.record_id(number), name))
    for ing in ingredients.values():
        rows['INGREDNT'].append((ing.id, ing.grouping, ing.name, ing.plural, 'I', ing.seasoning,
                                 ing.piece, ing.liquid, ing.dry, cb.sound_code(ing.name), 0))
        if ing.nutrition:
            rows['ING_NUTRITION'].append(ing.nutrition.row(ing.id))
        # Every ingredient has its basic ingredient row, "000000" for none.
        rows['ING_CAT_ITEM'].append((ing.basic, ing.id))

    # Ingredient lines and the recipe nutrition that follows from them.
    line_number = 0
    nutrition = {}

    def recipe_nutrition(r, seen=()):
        if r.id in nutrition:
            return nutrition[r.id]
        assert r.id not in seen, 'recipe used in itself: ' + r.title
        n = cb.Nutrition(read_only=1 if r.fixed_calories else 0)
        for line in r.lines:
            amount, unit_key, item, _, optional = split_line(line)
            low, _high = parse_amount(amount)
            if optional:
                continue
            unit = cb.UNITS_BY_KEY[unit_key]
            if item.startswith('@'):
                used = recipes_by_title[item[1:]]
                w = recipe_nutrition(used, seen + (r.id,)).scaled(used.servings)
                n.add(w.scaled(low) if low > 0 else w)
            else:
                ing = ingredients[item]
                if ing.nutrition is None:
                    continue
                scale = cb.line_nutrition_scale(low, unit, ing.piece, ing.liquid, ing.dry)
                n.add(ing.nutrition.scaled(scale))
        if r.servings >= 1:
            n = n.scaled(1.0 / r.servings)
            n.read_only = 1 if r.fixed_calories else 0
        if r.fixed_calories:
            n.calories = r.fixed_calories
        nutrition[r.id] = n.recalculate()
        return n

    for r in RECIPES:
        for line in r.lines:
            amount, unit_key, item, prep, optional = split_line(line)
            low, high = parse_amount(amount)
            unit = cb.UNITS_BY_KEY[unit_key]
            line_number += 1
            if item.startswith('@'):
                kind, item_id = 'R', recipes_by_title[item[1:]].id
            else:
                kind, item_id = 'I', ingredients[item].id
            rows['QUANTITY'].append((line_number, r.id, kind, item_id, high, low, unit.id,
                                     prep, optional, 0, '000000'))
        rows['RECIPE'].append((cb.record_id(r.chapter), r.id, r.title, r.subtitle, r.servings,
                               r.rating, r.yield_unit, r.cost, r.cost_unit, r.prep, r.cook,
                               r.stand, r.prep + r.cook + r.stand, r.source, r.origin, r.page,
                               r.date, r.intro, r.directions))
    for r in RECIPES:
        rows['RCP_NUTRITION'].append(recipe_nutrition(r).row(r.id))

    # Categories: each node takes the next REL_INDEX and goes to the end of its
    # parent's child chain; the top-level nodes of both trees share one chain.
    nodes = {}
    for number, (key, name, parent, kind) in enumerate(CATEGORIES, 1):
        nodes[key] = dict(id=cb.record_id(number), name=name, kind=kind, rel=number,
                          parent=parent, firstkid=-1, sibling=-1, recipes=0, menus=0)
        if parent is None:
            chain = [n for n in nodes.values() if n['parent'] is None and n['rel'] != number]
        else:
            chain = [n for n in nodes.values() if n['parent'] == parent and n['rel'] != number]
            if not chain:
                nodes[parent]['firstkid'] = number
        if chain:
            last = max(chain, key=lambda n: n['rel'])
            last['sibling'] = number
    for r in RECIPES:
        for key in r.cats:
            node = nodes[key]
            assert node['kind'] == 'R', key
            node['recipes'] = 1
            rows['RCP_CAT_ITEM'].append((node['id'], r.id))

    menus = {}
    for number, (name, servings, description, cats, refs, items) in enumerate(MEAL_PLANS, 1):
        menus[name] = cb.record_id(number)
    refs = {}
    for number, (key, kind, name, content) in enumerate(REFERENCES, 1):
        refs[key] = cb.record_id(number)
        rows['REFERENC'].append((refs[key], kind, name, content))
        assert len(content) <= 255, key

    for r in RECIPES:
        for key in r.refs:
            rows['REFITEM'].append((refs[key], 'R', r.id))

    for name, servings, description, cats, plan_refs, items in MEAL_PLANS:
        menu_id = menus[name]
        rows['MENU'].append((menu_id, name, servings, description, None))
        for key in cats:
            node = nodes[key]
            assert node['kind'] == 'M', key
            node['menus'] = 1
            rows['MENU_CAT_ITEM'].append((node['id'], menu_id))
        for key in plan_refs:
            rows['REFITEM'].append((refs[key], 'M', menu_id))
        for day, meal, kind, what in items:
            if kind == 'R':
                item_id, text, count = recipes_by_title[what].id, what, servings
            elif kind == 'M':
                item_id, text, count = menus[what], what, servings
            elif kind == 'I':
                item_id, text, count = ingredients[what].id, what, 0
            else:
                item_id, text, count = '000000', what, 0
            rows['MN_ITEM'].append((menu_id, kind, item_id, text, count, meal, day))

    for key, name, parent, kind in CATEGORIES:
        n = nodes[key]
        rows['HICAT'].append((n['id'], nodes[parent]['id'] if parent else '000000', name, kind,
                              n['recipes'], n['menus'], n['rel'], n['firstkid'], n['sibling']))

    for date, meal, kind, what, parent, servings in CALENDAR:
        item_id = recipes_by_title[what].id if kind == 'R' else menus[what]
        parent_id, parent_type = (menus[parent], 'M') if parent else ('000000', '')
        rows['CALENDAR'].append((item_id, kind, what, parent_id, parent_type, meal, date,
                                 servings))

    for number, (name, sections) in enumerate(STORES, 1):
        store_id = cb.record_id(number)
        rows['STORE'].append((store_id, name))
        for section in sections:
            rows['STORE_SEC'].append((store_id, cb.record_id(section), None))
    return rows


COLUMNS = {
    'COOKBOOK': ('COOKBOOK', 'TITLE'),
    'RECIPE': ('COOKBOOK', 'RECIPE', 'TITLE', 'SUBTITLE', 'SERVINGS', 'RATING', 'YIELD_UNIT',
               'COST', 'COST_UNIT', 'PREP_MIN', 'COOK_MIN', 'STND_MIN', 'TOTAL_MIN', 'SOURCE',
               'ORIGINAL', 'PAGE', 'DATE_FLD', 'INTRO', 'DIRECTIONS'),
    'INGREDNT': ('INGREDIENT', 'GROUPING', 'NAME', 'PLURAL', 'TYPE', 'SEASONING', 'FRACTIONAL',
                 'LIQUID', 'DRY', 'SOUND_NAME', 'READ_ONLY'),
    'MISC': ('TYPE', 'SYSTEM', 'ITEM', 'STRING', 'VALUE', 'U_TYPE', 'U_FACTOR1', 'U_FACTOR2'),
    'BASIC': ('ID', 'NAME'),
    'QUANTITY': ('QUANTITY', 'RECIPE', 'TYPE', 'ITEM', 'MAX_QTY', 'MIN_QTY', 'UNIT', 'PREPARATN',
                 'OPTIONAL', 'SWITCH', 'BRAND'),
    'ING_NUTRITION': cb.NUTRITION_COLUMNS,
    'RCP_NUTRITION': cb.NUTRITION_COLUMNS,
    'HICAT': ('CATID', 'PARENTID', 'NAME', 'TYPE', 'HASRECIPES', 'HASMENUS', 'REL_INDEX',
              'FIRSTKID', 'SIBLING'),
    'RCP_CAT_ITEM': ('CATID', 'ITEM'),
    'MENU_CAT_ITEM': ('CATID', 'ITEM'),
    'ING_CAT_ITEM': ('CATID', 'ITEM'),
    'REFERENC': ('REFID', 'REFTYPE', 'NAME', 'CONTENT'),
    'REFITEM': ('REFID', 'LINKTYPE', 'LINKID'),
    'CALENDAR': ('ItemId', 'ItemType', 'ItemName', 'ParentId', 'ParentType', 'Meal', 'Date',
                 'Servings'),
    'MENU': ('MENU', 'NAME', 'SERVINGS', 'DESCRIPTION', 'START_DATE'),
    'MN_ITEM': ('MENU', 'TYPE', 'ITEM', 'STRING', 'SERVINGS', 'MEAL', 'DAY'),
    'STORE': ('Store', 'Name'),
    'STORE_SEC': ('Store', 'Section', 'Comment'),
}


def main(argv):
    if len(argv) != 2:
        sys.exit('usage: gen_favorite.py <out.sql>')
    rows = build()
    text = ['-- Sample data of the default cookbook; generated, do not edit.\n', 'BEGIN;\n']
    for table, columns in COLUMNS.items():
        text.append(cb.insert(table, columns, rows[table]))
    text.append('COMMIT;\n')
    tmp = argv[1] + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
        f.write(''.join(text))
    os.replace(tmp, argv[1])


if __name__ == '__main__':
    main(sys.argv)
