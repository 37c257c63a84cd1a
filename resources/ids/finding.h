#pragma once
// Find and the ingredient dialog: resource ids.
