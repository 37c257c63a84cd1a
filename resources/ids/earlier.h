#pragma once
// Importing the earlier products' cookbooks: resource ids.
