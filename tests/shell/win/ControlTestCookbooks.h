#pragma once
// The cookbooks the shell control tests read: one connection per build file,
// opened read-only on first use and kept for the whole run.

class CRMDatabase;

// buildPath: a cookbook of CookbookPaths.h (a Unix path).
CRMDatabase& ReadOnlyCookbook(const char* buildPath);
