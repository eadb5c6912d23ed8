/*
 * Hands out decoded pictures by name and loads each when it is first asked for. FetchImage gets
 * the entry from FindOrLoad, marks it as used and picks the variant for the wanted transparency.
 * AgeImages makes every entry one document older and drops those past the limit. PixelsHeld has to
 * equal the sum of PixelsOf over the bitmaps in Items, so whatever adds or removes an entry must
 * change it too.
 */
#include "html/document/image_cache.h"

#include <utility>

namespace tovrik::html {
namespace {

// A small file can decode to a huge picture, and a page can ask for it under any number of names.
constexpr std::int64_t kMaxPixels = std::int64_t{128} << 20;

// A name in the set of those that could not be had, with the heap's own share.
constexpr std::int64_t kCostOfAMissingName = 96;

std::int64_t PixelsOf(const Picture& picture) {
    // Widened before multiplying, since 50000 by 50000 does not fit a 32-bit int.
    return std::int64_t{picture.Extent().Width} * picture.Extent().Height;
}

}  // namespace

TStringBitmapList::TStringBitmapList(Loader loader, LeftOutEvent onLeftOut)
    : Load(std::move(loader)), OnLeftOut(std::move(onLeftOut)) {}

PicturePtr TStringBitmapList::FetchImage(const std::string& name, Transparency transparency,
                                         MemoryCharge* memory) {
    TBitmapItem* item = FindOrLoad(name, memory);
    if (item == nullptr) {
        return nullptr;
    }
    item->Age = 0;

    const PicturePtr& bitmap = item->Loaded.Bitmap;
    const PicturePtr& transparent = item->Loaded.Transparent;
    if (transparency == Transparency::None) {
        return bitmap;
    }
    if (transparent || transparency == Transparency::Own) {
        return transparent ? transparent : bitmap;
    }
    // Reached only for OwnOrCorner when the file brought no transparency. The result stays with
    // the entry, so the work is done once.
    if (!item->WithoutCorner) {
        item->WithoutCorner = bitmap->WithoutCornerColor();
    }
    return item->WithoutCorner;
}

void TStringBitmapList::SetCacheSize(int documents) {
    CacheLimit = documents;
    DropOlderThan(CacheLimit);
}

void TStringBitmapList::AgeImages() {
    for (auto& [name, item] : Items) {
        ++item.Age;
    }
    // With a limit of 4, a picture goes at the fifth call in a row without a use.
    DropOlderThan(CacheLimit);
    // Gives names that failed another chance in the next document.
    Missing.clear();
}

void TStringBitmapList::Clear() {
    Items.clear();
    PixelsHeld = 0;
    Missing.clear();
}

TStringBitmapList::TBitmapItem* TStringBitmapList::FindOrLoad(const std::string& name,
                                                              MemoryCharge* memory) {
    const std::string_view key = TrimSpaces(name);
    if (const auto found = Items.find(key); found != Items.end()) {
        return &found->second;
    }
    if (Missing.contains(key)) {
        return nullptr;
    }

    if (PixelsHeld >= kMaxPixels) {
        // Makes room by dropping all that has not been used since the last AgeImages. Pictures of
        // the current document have age 0 and stay, so the second check can still find the memory
        // full.
        DropOlderThan(0);
    }
    if (!Load) {
        return nullptr;
    }
    if (PixelsHeld >= kMaxPixels) {
        LeftOut(Refusal::Memory);
        return nullptr;
    }
    LoadedPicture loaded = Load(name);
    if (!loaded.Bitmap) {
        if (loaded.LeftOut != Refusal::None) {
            LeftOut(loaded.LeftOut);
        }
        // Memory may come free, and the next load may take more out of the book; the file stays.
        const bool lasts =
            loaded.LeftOut != Refusal::Memory && loaded.LeftOut != Refusal::Extraction;
        const auto cost = kCostOfAMissingName + static_cast<std::int64_t>(key.size());
        if (lasts && (memory == nullptr || memory->Take(cost))) {
            Missing.emplace(key);
        }
        return nullptr;
    }
    // The pixels are counted while `loaded` still has its bitmap; the next line moves it away.
    PixelsHeld += PixelsOf(*loaded.Bitmap);
    return &Items.emplace(key, TBitmapItem{std::move(loaded)}).first->second;
}

void TStringBitmapList::LeftOut(Refusal why) const {
    if (OnLeftOut) {
        OnLeftOut(why);
    }
}

void TStringBitmapList::DropOlderThan(int age) {
    for (auto entry = Items.begin(); entry != Items.end();) {
        if (entry->second.Age > age) {
            // Subtracted before the erase, which takes the size along with the entry.
            PixelsHeld -= PixelsOf(*entry->second.Loaded.Bitmap);
            entry = Items.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace tovrik::html
