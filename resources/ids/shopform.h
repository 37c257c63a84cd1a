#pragma once
// The shopping form and its item, list and store dialogs: resource ids.
// New strings of this group's own take ids 33600-33799 (each group has its own range, so
// that no two groups give one id twice).
