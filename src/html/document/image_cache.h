#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "html/document/memory_account.h"
#include "html/document/picture.h"
#include "platform/text.h"

namespace tovrik::html {

enum class Transparency {
    None,         // the picture as it was decoded
    Own,          // transparent where its file says, if it says anything
    OwnOrCorner,  // failing that, where it has the colour of its bottom-left pixel
};

// The decoded pictures of one viewer, by name, kept from page to page.
class TStringBitmapList {
public:
    using Loader = std::function<LoadedPicture(const std::string& name)>;

    using LeftOutEvent = std::function<void(Refusal why)>;

    // Told of each picture that is left out, and why.
    explicit TStringBitmapList(Loader loader, LeftOutEvent onLeftOut = {});

    // Null for a picture that cannot be had, and for all new ones once a page's pictures fill the
    // memory that one page may take. The page pays `memory` for each name that it remembers could
    // not be had; without the memory it is asked for again.
    PicturePtr FetchImage(const std::string& name, Transparency transparency,
                          MemoryCharge* memory = nullptr);

    // Both drop what has gone unused for more documents than the cache's size.
    void SetCacheSize(int documents);
    void AgeImages();
    // Drops every picture; those still wanted are loaded again.
    void Clear();

private:
    struct TBitmapItem {
        LoadedPicture Loaded;
        PicturePtr WithoutCorner;  // made when it is first wanted
        int Age = 0;
    };

    TBitmapItem* FindOrLoad(const std::string& name, MemoryCharge* memory);
    void DropOlderThan(int age);

    void LeftOut(Refusal why) const;

    Loader Load;
    LeftOutEvent OnLeftOut;
    std::map<std::string, TBitmapItem, TextLess> Items;
    // What could not be had, or was refused for what its file holds, is asked for once a document,
    // however often the document names it.
    std::set<std::string, TextLess> Missing;
    std::int64_t PixelsHeld = 0;
    int CacheLimit = 4;
};

}  // namespace tovrik::html
