#include "screens/compare/aspect_screens.h"

#include "screens/compare/aspects_menu.h"

void RegisterAspectScreens() {
    RegisterAspectsMenu();
}
