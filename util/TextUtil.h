#pragma once
// Small text cleanups shared by the dialogs, the importers and the reports.

#include <cstdint>

char* TrimLeft(char* text);            // leading blanks removed in place
char* TrimRight(char* text);           // trailing blanks removed in place
bool IsBlank(const char* text);        // no text, empty, or only blanks
const char* SkipSpaces(const char*& p);
// Removes the zeros that begin each blank-separated word: "007 0100" "7 100".
void StripLeadingZeros(char* text);
// Minutes as "h:mm", hours capped at 99.
void FormatDuration(int16_t minutes, char* out, int size);
// The sound class of a letter in the four-character sound codes of names:
// 1 BFPV, 2 CGJKQSXZ, 3 DT, 4 L, 5 MN, 6 R (upper case only); 0 for any other.
int SoundClassOf(char upperLetter);
// The character substitutions of marked fields in foreign import sources.
void DecodeFieldText(char* text);
void EncodeFieldText(char* text);
// The sound-alike rule of Find's "Title Sounds Like": each word of a text
// (letters; an apostrophe is passed over, anything else ends a word) as its
// Soundex code: the first letter, then the classes above of the letters
// after it, a class repeated next to itself (or across H and W) once, vowels
// separating, cut or padded with zeros to four characters ("Chicken" and
// "Chiken" both C250).
void SoundexWords(const char* text, char (*codes)[5], int maxCodes, int* count);
// TRUE when every word code of the text is among the title's word codes.
bool TitleSoundsLike(const char* title, const char (*codes)[5], int count);
