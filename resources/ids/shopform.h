#pragma once
// The shopping form and its item, list and store dialogs: resource ids.
