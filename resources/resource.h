#pragma once
// Resource ids of the main program, shared by the .rc files and the code.
// Strings are addressed by the numbers the string table gives them.

#define IDS_FACE_SERIF              89
#define IDS_ERROR_BASE              24656
#define IDS_PRODUCT_CAPTION         24851
#define IDS_ERROR_CAPTION           24860
