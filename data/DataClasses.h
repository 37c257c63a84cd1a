#pragma once
// Registers the run-time classes of the data layer's records, list items and
// containers, so that archives can create them by name even when nothing
// else pulls their object files out of the static library. Call it once at
// start-up (calling it again does no harm).

void RegisterDataClasses();
