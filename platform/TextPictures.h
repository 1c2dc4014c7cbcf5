#pragma once
// Pictures made of one-line texts on a surface's behalf (a caption drawn and
// turned), remembered by the surface's text settings, the text and one more
// number the maker reads. A chart makes the same caption picture for every
// axis it adds ("Untitled", turned up), and drawing and turning it is most of
// what adding one costs. Platform-internal.
#include "Color.h"
#include "HeapBytes.h"
#include "Holds.h"
#include "Memo.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>

class ORVEX_SILENT("the surface's memo of text pictures") TextPictures {
public:
    // The bytes the pictures may hold (a caption's picture takes a few
    // kilobytes; one larger than this is made afresh each time), and what one
    // picture owns besides its pixels (the picture, its store and image),
    // measured by a test.
    static constexpr std::size_t kBudget = std::size_t(1) << 20;
    static constexpr std::size_t kPictureBytes = 1024;

    struct Key {
        std::uint64_t font = 0;  // the surface's number of the font (SurfaceFonts.h)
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
    std::size_t Bytes() const noexcept { return pictures_.Bytes(); }
    // A redraw begins (Memo.h).
    void NewRound() noexcept { pictures_.NewRound(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct PictureBytes {
        std::size_t operator()(const Key& k, const Ref<Picture>& p) const noexcept
        {
            return TextBytes(k.fontName) + TextBytes(k.text) + kPictureBytes +
                   BlockBytes(std::size_t(p->Width()) * std::size_t(p->Height()) * 4);
        }
    };
    // Invariant: each picture held is a copy of what `make()` gave for its key
    // the first time, which is what it gives again: a maker draws from nothing
    // but the key (whose font number stands for a font that says in full how
    // it measures and draws, FontKey.h).
    // No one draws on a held picture: callers are handed copies, so their
    // drawing leaves its pixels as they were.
    Memo<Key, Ref<Picture>, KeyHash, PictureBytes, kBudget> pictures_;
};
