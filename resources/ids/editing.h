#pragma once
// Editing a recipe: the edit form, its pane, line editor, side panels, nutrition and duplicate dialogs: resource ids.
