#include "screens/compare/aspect_screens.h"

#include "screens/compare/aspect_compare.h"
#include "screens/compare/aspect_matrix.h"
#include "screens/compare/aspects_menu.h"
#include "screens/compare/issue_compare.h"
#include "screens/compare/issues_matrix.h"

void RegisterAspectScreens() {
    RegisterAspectsMenu();
    RegisterAspectMatrix();
    RegisterAspectCompare();
    RegisterIssuesMatrix();
    RegisterIssueCompare();
}
