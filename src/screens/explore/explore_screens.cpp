#include "screens/explore/explore_screens.h"

#include "screens/explore/index_context.h"
#include "screens/explore/quiz_menu.h"
#include "screens/explore/quiz_quest.h"
#include "shell/context_registry.h"

void RegisterExploreScreens() {
    RegisterContext<CQuizMenu>("CQuizMenu");
    RegisterContext<CQuizQuest>("CQuizQuest");
    RegisterContext<CIndexContext>("CIndexContext");
}
