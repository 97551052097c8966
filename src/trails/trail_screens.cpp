#include "trails/trail_screens.h"

#include "shell/context_registry.h"
#include "trails/trail_save_edit.h"
#include "trails/trail_save_view.h"

void RegisterTrailScreens() {
    RegisterContext<CTrailSaveEdit>("CTrailSaveEdit");
    RegisterContext<CTrailSaveView>("CTrailSaveView");
}
