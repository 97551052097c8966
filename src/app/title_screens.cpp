// The title's screens by class name. Each screen's room offers a function
// that registers its classes; one call a line, so adding a screen is one line
// here and one link line in CMakeLists.txt.

#include "app/title_screens.h"

#include "screens/compare/aspect_screens.h"
#include "screens/compare/intro_video.h"
#include "screens/compare/pview.h"
#include "screens/explore/explore_screens.h"
#include "screens/explore/tutorial.h"
#include "screens/explore/visit_menu.h"
#include "screens/popups/popup_screens.h"
#include "shell/main_menu.h"
#include "trails/trail_screens.h"

namespace app {

void RegisterTitleScreens() {
    RegisterIntroScreens();
    RegisterMainMenuScreens();
    RegisterTutorialScreens();
    RegisterPopupScreens();
    RegisterPViewScreens();
    RegisterVisitScreens();
    RegisterExploreScreens();
    RegisterTrailScreens();
    RegisterAspectScreens();
}

} // namespace app
