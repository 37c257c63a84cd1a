#pragma once
// Filing: the category, chapter and reference dialogs: resource ids.
