// The main program: one application object, built before the class
// library's entry routine runs it, and the registrar of the forms above the
// shell, named before start-up makes the navigator.

#include "BrowsingForms.h"
#include "CookbookApp.h"
#include "Navigator.h"

CCookbookApp theApp;

namespace {

const bool kFormsRegistered = (CNavigator::SetFormRegistrar(RegisterBrowsingForms), true);

}  // namespace
