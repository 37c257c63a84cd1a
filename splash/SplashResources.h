#pragma once
// Resource ids of the splash program.

#define IDS_SPLASH_TITLE        1    // the window title
#define IDS_SPLASH_MAIN_PROGRAM 2    // file name of the main program
#define IDI_SPLASH              102  // icon for the shell; the window class has none
#define IDB_SPLASH              101  // the splash picture
