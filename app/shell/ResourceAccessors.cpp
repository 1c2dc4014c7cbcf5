/*
 * Reads pictures, a text and a cursor from the program's resources and caches them. Each accessor
 * passes its own slot in Caches, with a resource number, to Opaque or Transparent, or handles the
 * slot itself; the reader is asked for only when the slot is empty. The pictures are shared
 * objects, so a change made by one user, such as transparency, shows for the others.
 */
#include "app/shell/ResourceAccessors.h"

#include "app/shell/App.h"

#include "platform/Exceptions.h"
#include "platform/ResourceReader.h"

namespace {

struct Caches {
    Ref<Picture> personSmall2, toolBadge, images[7], plane, blueplane, australiamap;
    String stock;
    // Needed because an empty text could mean either "not read yet" or "read and empty".
    bool stockLoaded = false;
    Ref<MouseCursor> webCursor;
};

Caches& Cache()
{
    static Caches caches;
    return caches;
}

Ref<ResourceReader> Reader()
{
    const Ref<ResourceReader> reader = Resources();
    if (reader.IsNil()) throw NilObjectException();
    return reader;
}

Ref<Picture> Opaque(Ref<Picture>& cache, Integer number)
{
    if (cache.IsNil()) cache = Reader()->GetPicture(number);
    return cache;
}

// A missing picture raises NilObjectException here and leaves the cache empty.
Ref<Picture> Transparent(Ref<Picture>& cache, Integer number)
{
    if (!cache.IsNil()) return cache;
    const Ref<Picture> loaded = Reader()->GetPicture(number);
    loaded->SetTransparent(1);
    cache = loaded;
    return cache;
}

}  // namespace

Ref<Picture> PersonSmall2() { return Opaque(Cache().personSmall2, 168); }
Ref<Picture> ToolBadge() { return Opaque(Cache().toolBadge, 169); }
// The array counts from 0 and the resources from 171, so imagesN uses slot N - 1 and number 170 +
// N: images3 is slot 2, picture 173.
Ref<Picture> images1() { return Transparent(Cache().images[0], 171); }
Ref<Picture> images2() { return Transparent(Cache().images[1], 172); }
Ref<Picture> images3() { return Transparent(Cache().images[2], 173); }
Ref<Picture> images4() { return Transparent(Cache().images[3], 174); }
Ref<Picture> images5() { return Transparent(Cache().images[4], 175); }
Ref<Picture> images6() { return Transparent(Cache().images[5], 176); }
Ref<Picture> images7() { return Transparent(Cache().images[6], 177); }
Ref<Picture> plane() { return Transparent(Cache().plane, 178); }
Ref<Picture> blueplane() { return Opaque(Cache().blueplane, 179); }
Ref<Picture> australiamap() { return Opaque(Cache().australiamap, 180); }

String stock()
{
    auto& c = Cache();
    if (!c.stockLoaded) {
        c.stock = Reader()->GetText(QStringLiteral("TEXT"), 168);
        c.stockLoaded = true;
    }
    return c.stock;
}

Ref<MouseCursor> WebCursor()
{
    auto& c = Cache();
    if (!c.webCursor.IsNil()) return c.webCursor;
    // The application object is only required to exist; the cursor comes from the reader. A cursor
    // already cached is returned before this test.
    if (App().IsNil()) throw NilObjectException();
    c.webCursor = Reader()->GetCursor(168);
    return c.webCursor;
}

void ReleaseResourceCaches()
{
    auto& c = Cache();
    c.personSmall2.Reset();
    c.toolBadge.Reset();
    for (auto& picture : c.images) picture.Reset();
    c.stock.clear();
    // Has to be cleared with the text, or stock() would go on returning the emptied string without
    // reading again.
    c.stockLoaded = false;
    c.plane.Reset();
    c.blueplane.Reset();
    c.australiamap.Reset();
    c.webCursor.Reset();
}
