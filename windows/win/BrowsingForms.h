#pragma once
// Registers the templates of the browsing forms with the navigator: the
// program sets this as the navigator's form registrar before start-up.

class CNavigator;

void RegisterBrowsingForms(CNavigator& navigator);
