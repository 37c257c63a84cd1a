#include "SplashRules.h"

namespace {

char UpperAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char PathChar(char c)
{
    return c == '/' ? '\\' : UpperAsciiLetter(c);
}

}  // namespace

SplashOrigin CentredSplashOrigin(int screenWidth, int screenHeight, int bitmapWidth, int bitmapHeight)
{
    // Each size is halved on its own, rounding toward zero; a bitmap larger
    // than the screen gets a negative origin and shows its middle.
    return {screenWidth / 2 - bitmapWidth / 2, screenHeight / 2 - bitmapHeight / 2};
}

bool CommandLineKeepsSplash(const std::string& commandLine)
{
    std::string upper = commandLine;
    for (char& c : upper)
        c = UpperAsciiLetter(c);
    return upper.find("NOKILL") != std::string::npos;
}

bool SamePath(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (PathChar(a[i]) != PathChar(b[i]))
            return false;
    return true;
}
