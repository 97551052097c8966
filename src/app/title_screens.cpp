// The title's screens by class name. Each screen's room offers a function
// that registers its classes; one call a line, so adding a screen is one line
// here and one link line in CMakeLists.txt.

#include "app/title_screens.h"

#include "screens/compare/aspect_screens.h"
#include "screens/explore/full_pic.h"

namespace app {

void RegisterTitleScreens() {
    RegisterFullPicScreens();
    RegisterAspectScreens();
}

} // namespace app
