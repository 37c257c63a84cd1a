#pragma once
// The splash program's decisions that depend on nothing but their inputs.

#include <string>

struct SplashOrigin {
    int x;
    int y;
};

// Top-left corner that centres a bitmap on the screen; each halving rounds toward zero.
SplashOrigin CentredSplashOrigin(int screenWidth, int screenHeight, int bitmapWidth, int bitmapHeight);

// True when the command line holds "NOKILL" in any mix of case, anywhere.
// Only the letters a to z are folded, as the program has always done.
bool CommandLineKeepsSplash(const std::string& commandLine);

// Compares two file paths the way the file system does: case and slash direction ignored.
bool SamePath(const std::string& a, const std::string& b);
