#pragma once
// Recipe time texts: hours, a colon and two-digit minutes ("1:30"); the
// database keeps whole minutes.

// Reads "h:m", or "m" without a colon (hours 0). Each part is read as the
// platform's text-to-integer conversion reads it: leading blanks, a sign and
// the leading digits; no digits give 0. Returns the minutes.
int ParseMinutes(const char* text, int& hours, int& minutes);

// hours * 60 + minutes of a time text, as ParseMinutes reads it.
int TotalMinutes(const char* text);

// "%d:%02d" after negative parts become 0, minutes of 60 or more are carried
// into the hours and the hours are held to 99. The text lives in one shared
// buffer that the next call overwrites: copy it at once. A total in minutes is
// shown by passing hours 0.
const char* FormatMinutes(int hours, int minutes);
