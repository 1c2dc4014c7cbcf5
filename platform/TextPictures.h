#pragma once
// Pictures made of one-line texts on a surface's behalf (a caption drawn and
// turned), remembered by the surface's text settings, the text and one more
// number the maker reads. A chart makes the same caption picture for every
// axis it adds ("Untitled", turned up), and drawing and turning it is most of
// what adding one costs. Platform-internal.
#include "Color.h"
#include "FontKey.h"
#include "Holds.h"
#include "Memo.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

#include <cstddef>

class ORVEX_SILENT("the surface's memo of text pictures") TextPictures {
public:
    // At most this many pictures are held; the next one made starts afresh.
    static constexpr std::size_t kMostHeld = 64;

    struct Key {
        FontKey font;
        String fontName;  // the name the font was asked by (which letters a text shows: TextInFont)
        Color colour;
        String text;
        Integer variant = 0;  // whatever else the maker reads (the depth it makes pictures at)
        bool operator==(const Key&) const = default;
    };

    // The picture `make()` gives for `key`: made the first time, a copy of it
    // after. Each call gets a picture of its own (the same size, depth, pixels
    // and Transparent mode), whose pixels are shared until one is drawn on. A
    // nil picture is not held: `make()` runs again the next time, and reports
    // its failure again.
    template <class Make>
    Ref<Picture> Get(const Key& key, Make&& make)
    {
        if (const Ref<Picture>* held = pictures_.Find(key)) return PictureCopy(**held);
        Ref<Picture> made = make();
        if (!made) return made;
        pictures_.Hold(key, PictureCopy(*made));
        return made;
    }
    std::size_t Held() const noexcept { return pictures_.Held(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    // Invariant: each picture held is a copy of what `make()` gave for its key
    // the first time, which is what it gives again: a maker draws from nothing
    // but the key (whose font says in full how it measures and draws, FontKey.h).
    // No one draws on a held picture: callers are handed copies, so their
    // drawing leaves its pixels as they were.
    Memo<Key, Ref<Picture>, KeyHash, kMostHeld> pictures_;
};
