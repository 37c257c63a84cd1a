#include <gtest/gtest.h>

#include <cstdio>

#include "WinSeam.h"

// Outside a script, a message box is a failure of the test that raised it.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    SetMessageBoxHandler([](HWND, const char* text, const char* caption, UINT) {
        ADD_FAILURE() << "message box outside a script: [" << caption << "] " << text;
        return IDCANCEL;
    });
    return RUN_ALL_TESTS();
}
