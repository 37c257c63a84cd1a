#!/usr/bin/python3
"""Reads a MasterCook text file with Gourmand's own importer (the Debian package
gourmand; outside CI: it needs an X display) and prints how many recipes it found
and how many of them have ingredients.

    HOME=<scratch folder> DISPLAY=:N /usr/bin/python3 tools/gourmand_read_mxp.py <file.mxp>

The output_format_tests write the default cookbook's export beside the build's
cookbooks (FAVORITE.MasterCook.txt). Gourmand's database goes into $HOME."""
import faulthandler

# A dialog that waits for a click would hang the run: give up after a while.
faulthandler.dump_traceback_later(120, exit=True)
import os
import sys
from pathlib import Path
import gourmand.gtk_extras.dialog_extras as _de
_de.show_message = lambda *a, **k: None
import gourmand.backends.db as _gdb
_gdb.backup_database = lambda *a, **k: None
from gourmand import recipeManager
import gourmand.importers.plaintext_importer as _pti
# The file is Windows-1252; the choice of encoding would otherwise be asked in a dialog.
_pti.check_encodings.get_file = lambda fn, encodings=None: open(fn, encoding="cp1252").read().splitlines()
_db = Path(os.environ["HOME"]) / "recipes.db"  # a scratch database
_rm = recipeManager.RecipeManager.instance_for(file=_db)
recipeManager.get_recipe_manager = lambda **kw: _rm
import gourmand.importers.importer as _imp
_imp.get_recipe_manager = lambda **kw: _rm
from gourmand.plugins.import_export.mastercook_import_plugin.mastercook_plaintext_importer import MastercookPlaintextImporter
imp = MastercookPlaintextImporter(sys.argv[1])
imp.pre_run(); imp.do_run()
recs = imp.added_recs
with_ings = [r for r in recs if imp.rd.get_ings(r)]
print("recipes", len(recs), "with ingredients", len(with_ings), "ingredient lines", sum(len(imp.rd.get_ings(r)) for r in recs))
for r in recs[:3]:
    print(r.title, [ (i.amount, i.unit, i.item) for i in imp.rd.get_ings(r)][:4])
