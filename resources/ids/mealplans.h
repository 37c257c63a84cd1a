#pragma once
// Meal plans, the calendar, the add-to actions and the Specials list: resource ids.
