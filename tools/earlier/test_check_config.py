#!/usr/bin/env python3
"""The configuration checker catches a broken configuration.

Each case mutates a copy of the configuration database the way a wrong edit
would, and the checker must fail on it naming the fault; the unmutated copy must
pass. Usage: test_check_config.py CONFIG SOURCES_DIR SCRATCH_DIR
"""

import os
import shutil
import sqlite3
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# (what goes wrong, SQL run on the copy, a text the checker's report must hold)
CASES = [
    ('two recipe rows swap places',
     "UPDATE Recipe SET FieldTag = CASE FieldName WHEN 'Title' THEN 50 ELSE 40 END "
     "WHERE FieldName IN ('Title', 'Subtitle')",
     'Recipe field 3 (title) is SUBTITLE'),
    ('an Access-only nutrition row goes: the nutrients move up',
     "DELETE FROM Nutrition WHERE FieldName = 'NutritionId'",
     'Provendra Import: Nutrition field 5 (protein) is Carbohydrate'),
    ('a FoxPro column name misspelt: the recipe filter is lost',
     "UPDATE Quantity SET FieldNumber = 'RCPID' WHERE FieldNumber = 'RCP_ID'",
     'Quantity ordinal 1 (recipe) is not matched'),
    ('a scrambled column not flagged Encrypted',
     "UPDATE Recipe SET Encrypted = 0 WHERE FieldNumber = 'TITLE'",
     'TITLE) is not flagged Encrypted'),
    ('a plain column flagged Encrypted',
     "UPDATE Quantity SET Encrypted = 1 WHERE FieldNumber = 'UNIT_ID'",
     'UNIT_ID) is flagged Encrypted'),
    ('a filter column not indexed',
     "UPDATE Quantity SET Indexed = 0 WHERE FieldNumber = 'RCP_ID'",
     'the filter column RCP_ID (recipe) is not flagged Indexed'),
    ('a FoxPro row gains a column the Access kind alone should have',
     "UPDATE RefItem SET FieldNumber = 'LINK_TYPE' WHERE FieldName = 'RefLinkId'",
     'Marjolane Import: RefItem field 1 (item) is LINK_TYPE'),
    ('the category type column misnamed',
     "UPDATE HiCat SET FieldName = 'Type' WHERE FieldName = 'TYPE'",
     'the filter column TYPE (type) is not flagged Indexed'),
    ('a type loses its category tree',
     "UPDATE TableOfTables SET HiCat = '' WHERE Type = 'Marjolane Import'",
     'Marjolane Import: TableOfTables names no table for HiCat'),
    ('a table the source lacks',
     "UPDATE TableOfTables SET Recipe = 'LR4099' WHERE Type = 'Larderon Master'",
     'Larderon Master: TableOfTables names LR4099 for Recipe'),
    ('a type without a row',
     "DELETE FROM TableOfTables WHERE Type = 'Provendra Import'",
     'Provendra Import: no row in TableOfTables'),
    ('a descriptor table emptied',
     "DELETE FROM Menu",
     'descriptor table Menu has no rows'),
    ('the last recipe row goes: directions past the end',
     "DELETE FROM Recipe WHERE FieldName = 'Directions'",
     'field 22 (directions) is past the end of the field list'),
]


def run_checker(config, sources):
    p = subprocess.run([sys.executable, os.path.join(HERE, 'check_config.py'), config, sources],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    return p.returncode, p.stdout


def main(argv):
    if len(argv) != 4:
        sys.stderr.write('usage: test_check_config.py CONFIG SOURCES_DIR SCRATCH_DIR\n')
        return 2
    config, sources, scratch = argv[1:]
    os.makedirs(scratch, exist_ok=True)
    failures = []
    copy = os.path.join(scratch, 'config.mdb')
    shutil.copyfile(config, copy)
    rc, out = run_checker(copy, sources)
    if rc != 0:
        failures.append('the configuration as built fails the checker:\n' + out)
    for what, sql, expect in CASES:
        shutil.copyfile(config, copy)
        db = sqlite3.connect(copy)
        db.execute(sql)
        db.commit()
        db.close()
        rc, out = run_checker(copy, sources)
        if rc == 0:
            failures.append('%s: the checker passed it' % what)
        elif expect not in out:
            failures.append('%s: the checker failed without "%s":\n%s' % (what, expect, out))
    os.remove(copy)
    for f in failures:
        print('FAIL ' + f)
    if not failures:
        print('the checker caught every broken configuration')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
