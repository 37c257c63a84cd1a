#pragma once
// The import and export dialogs: resource ids.
// New strings of this group's own take ids 33800-33999 (each group has its own range, so
// that no two groups give one id twice).
