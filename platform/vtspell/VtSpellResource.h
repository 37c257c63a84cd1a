#pragma once
// Resource ids of the speller library's own check dialog.

#define IDD_VTSPELL_CHECK       31300
#define IDC_VTSPELL_WORD        31301
#define IDC_VTSPELL_CONTEXT     31302
#define IDC_VTSPELL_CHANGE_TO   31303
#define IDC_VTSPELL_SUGGESTIONS 31304
#define IDC_VTSPELL_IGNORE      31305
#define IDC_VTSPELL_IGNORE_ALL  31306
#define IDC_VTSPELL_CHANGE      31307
#define IDC_VTSPELL_CHANGE_ALL  31308
#define IDC_VTSPELL_ADD         31309
