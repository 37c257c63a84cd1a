#pragma once
// Meal plans, the calendar, the add-to actions and the Specials list: resource ids.
// New strings of this group's own take ids 33400-33599 (each group has its own range, so
// that no two groups give one id twice).
