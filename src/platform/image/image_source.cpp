#include "platform/image/image_source.h"

#include "platform/base/file_source.h"
#include "platform/image/disc_image.h"

#include <mutex>

namespace platform {
namespace {

class DiscImageSource final : public FileSource {
public:
    explicit DiscImageSource(std::unique_ptr<DiscImage> image) : image_(std::move(image)) {}

    std::optional<SourceEntry> find(std::string_view relative) override {
        std::string why, shown;
        auto e = image_->stat(relative, &why, &shown);
        if (!e)
            return note(why), std::nullopt;
        return SourceEntry{std::move(shown), e->isDirectory, e->size, e->sector};
    }

    std::optional<std::vector<SourceEntry>> list(const SourceEntry& dir) override {
        std::string why;
        auto entries = image_->list(dir.path, &why);
        if (!entries)
            return note(why), std::nullopt;
        std::vector<SourceEntry> out;
        out.reserve(entries->size());
        for (ImageEntry& e : *entries)
            out.push_back({dir.path.empty() ? e.name : dir.path + "/" + e.name, e.isDirectory,
                           e.size, e.sector});
        return out;
    }

    std::optional<size_t> read(const SourceEntry& file, uint64_t offset, void* out,
                               size_t length) override {
        ImageEntry e{file.path, file.isDirectory, file.size, uint32_t(file.locator)};
        std::string why;
        auto got = image_->read(e, offset, out, length, &why);
        if (!got)
            note(why);
        return got;
    }

    std::string lastError() const override {
        std::lock_guard lock(mutex_);
        return lastError_;
    }

private:
    void note(const std::string& why) {
        std::lock_guard lock(mutex_);
        lastError_ = why;
    }

    std::unique_ptr<DiscImage> image_;
    mutable std::mutex mutex_;
    std::string lastError_;
};

} // namespace

void enableDiscImages() {
    setSourceOpener([](const std::string& file, std::string* error) -> std::shared_ptr<FileSource> {
        auto image = DiscImage::open(file, error);
        // One whose root cannot be listed holds nothing that can be read:
        // refused now, with the reason, rather than found empty later.
        if (!image || !image->list("", error))
            return nullptr;
        return std::make_shared<DiscImageSource>(std::move(image));
    });
}

} // namespace platform
