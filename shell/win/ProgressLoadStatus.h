#pragma once
// The data layer's status display of long reads, shown in the progress window.

// Installs the maker the data layer asks for a status display (the category
// tree load, for one).
void InstallProgressLoadStatus();
