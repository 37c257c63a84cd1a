// The main program: one application object, built before the class
// library's entry routine runs it.

#include "CookbookApp.h"

CCookbookApp theApp;
