#pragma once
// Finding and starting the main program beside the splash program.

#include <string>

// The folder of the running executable, ending in a backslash.
std::string ProgramFolder();

// True when a process runs the executable at this full path.
//
// A second start of the main program used to be refused by Windows itself, and the
// refusal told the splash program that it was running. Windows now starts any number
// of copies, so the splash program looks for it among the running processes instead.
bool IsProgramRunning(const std::string& exePath);

// Starts the executable with the given show-window value; false when it could not.
bool StartProgram(const std::string& exePath, int showCommand);
