#include "toolkit/palette_master.h"

#include "toolkit/palette_serf.h"
#include "toolkit/program_resources.h"
#include "toolkit/shared_palette.h"

#include <algorithm>

namespace {

CPaletteMaster*& instance() {
    static CPaletteMaster* master = nullptr;
    return master;
}

CPaletteBuilder builderOf(const CSharedPalette* p) {
    return p ? CPaletteBuilder(*p->GetPalette()) : CPaletteBuilder();
}

} // namespace

CPaletteMaster::CPaletteMaster() : shared_(std::make_shared<platform::Palette>()) {
    instance() = this;
    SetSharedPalette(CPaletteBuilder());
}

CPaletteMaster::~CPaletteMaster() {
    if (instance() == this)
        instance() = nullptr;
}

CPaletteMaster* CPaletteMaster::Instance() {
    return instance();
}

void CPaletteMaster::Register(CPaletteSerf* serf) {
    if (serf && std::find(serfs_.begin(), serfs_.end(), serf) == serfs_.end())
        serfs_.push_back(serf);
}

void CPaletteMaster::Unregister(CPaletteSerf* serf) {
    serfs_.erase(std::remove(serfs_.begin(), serfs_.end(), serf), serfs_.end());
}

void CPaletteMaster::SetSharedPalette(const CPaletteBuilder& palette) {
    const CPaletteBuilder lo(CPaletteBuilder::kDefaultLow), hi(CPaletteBuilder::kDefaultHigh);
    CPaletteBuilder middle =
        CPaletteBuilder::Difference(palette, CPaletteBuilder(CPaletteBuilder::kDefault));
    middle.Resize(platform::kSystemPaletteSize - lo.GetCount() - hi.GetCount());
    // Every middle slot is the program's, black padding included.
    middle.SetFlags(0, -1, platform::kPaletteNoCollapse);
    CPaletteBuilder::Concat(CPaletteBuilder::Concat(lo, middle), hi).WriteTo(*shared_);
}

bool CPaletteMaster::InstallProgramPalette() {
    SetMode(kFixed);
    auto image = CPaletteBuilder::FromImage(ProgramResource("PALETTE", kProgramPaletteId));
    if (!image)
        return false;
    SetSharedPalette(*image);
    return true;
}

void CPaletteMaster::Rebuild() {
    if (IsLocked())
        return;
    if (mode_ == kFixed) {
        Realize();
        return;
    }
    if (mode_ != kMerged)
        return;
    std::vector<CPaletteSerf*> order = serfs_;
    std::stable_sort(order.begin(), order.end(), [](CPaletteSerf* a, CPaletteSerf* b) {
        if (a->GetPaletteMode() != b->GetPaletteMode())
            return a->GetPaletteMode() > b->GetPaletteMode();
        return a->GetPalettePriority() > b->GetPalettePriority();
    });
    CPaletteBuilder result;
    std::vector<CPaletteBuilder> aside;
    bool exclusive = false;
    for (CPaletteSerf* serf : order) {
        if (!serf->IsActive())
            continue;
        const int mode = serf->GetPaletteMode();
        if (mode == CPaletteSerf::kContribute) {
            aside.push_back(builderOf(serf->GetSerfPalette()));
        } else if (mode == CPaletteSerf::kAdd) {
            result = CPaletteBuilder::Union(result, builderOf(serf->GetSerfPalette()));
        } else if (mode == CPaletteSerf::kExclusive) {
            result = builderOf(serf->GetSerfPalette());
            exclusive = true;
            break;
        }
    }
    if (!exclusive) {
        std::vector<const CPaletteBuilder*> parts;
        for (const auto& b : aside)
            parts.push_back(&b);
        result.Append(CPaletteBuilder::Interleave(parts));
        result.RemoveDuplicates();
    }
    SetSharedPalette(result);
    Realize();
}

bool CPaletteMaster::Realize(platform::DeviceContext* dc) {
    UpdateLock lock(*this, true);
    if (!dc)
        dc = mainDc_;
    if (!dc)
        return false;
    for (CPaletteSerf* serf : serfs_)
        if (serf->IsActive())
            serf->OnBeforeRealize();
    int changed;
    {
        platform::StateSaver saved(*dc);
        dc->selectPalette(shared_, false);
        changed = dc->realizePalette();
    }
    if (changed > 0)
        for (CPaletteSerf* serf : serfs_)
            if (serf->IsActive() && serf->GetSerfPalette())
                serf->OnPaletteRealized(true);
    return true;
}

bool CPaletteMaster::OnQueryNewPalette() {
    if (IsLocked())
        return false;
    Realize();
    return true;
}

void CPaletteMaster::OnPaletteChanged(bool minimised) {
    // Which window changed the palette does not matter: realising again
    // changes nothing, so no further message follows.
    if (!IsLocked() && !minimised)
        Realize();
}

CPaletteMaster::UpdateLock::UpdateLock(CPaletteMaster& master, bool quiet)
    : master_(master), quiet_(quiet) {
    ++master_.locks_;
}

CPaletteMaster::UpdateLock::~UpdateLock() {
    if (--master_.locks_ == 0 && !quiet_)
        master_.Rebuild();
}
