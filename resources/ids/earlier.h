#pragma once
// Importing the earlier products' cookbooks: resource ids.
// New strings of this group's own take ids 34000-34199 (each group has its own range, so
// that no two groups give one id twice).
