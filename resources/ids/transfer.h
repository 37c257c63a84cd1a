#pragma once
// The import and export dialogs: resource ids.
