#include "toolkit/palette_serf.h"

#include "toolkit/palette_master.h"

CPaletteSerf::CPaletteSerf() {
    if (CPaletteMaster* master = CPaletteMaster::Instance())
        master->Register(this);
}

CPaletteSerf::~CPaletteSerf() {
    if (CPaletteMaster* master = CPaletteMaster::Instance()) {
        master->Unregister(this);
        master->Rebuild();
    }
}
