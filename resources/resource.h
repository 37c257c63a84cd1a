#pragma once
// Resource ids of the main program, shared by the .rc files and the code.
// Strings are addressed by the numbers the string table gives them.

#define IDS_FACE_SERIF              89
#define IDS_ERROR_BASE              24656
#define IDS_PRODUCT_CAPTION         24851
#define IDS_ERROR_CAPTION           24860

// Copy errors of media files
#define IDS_COPY_NOT_FOUND          30101
#define IDS_COPY_UNREADABLE         30102
#define IDS_COPY_UNWRITABLE         30103
#define IDS_COPY_NO_FOLDER          30104
#define IDS_COPY_PROTECTED          30105
#define IDS_COPY_UNKNOWN            30106
#define IDS_COPY_TO                 30107
