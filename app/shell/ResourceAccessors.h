#pragma once
// The program's resources, each read by its accessor on first use and kept for
// the rest of the run; every caller gets the same shared object.
//
// A missing picture: the opaque accessors return nil and try again on the next
// call; the transparent ones (images1–7, plane) raise NilObjectException and try
// again on the next call. A missing text: stock() returns "" now and on every
// later call without reading again. A missing cursor: WebCursor() returns nil and
// tries again on the next call.
#include "platform/MouseCursor.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

Ref<Picture> PersonSmall2();  // picture 168
Ref<Picture> ToolBadge();     // picture 169
Ref<Picture> images1();       // picture 171, transparent
Ref<Picture> images2();       // picture 172, transparent
Ref<Picture> images3();       // picture 173, transparent
Ref<Picture> images4();       // picture 174, transparent
Ref<Picture> images5();       // picture 175, transparent
Ref<Picture> images6();       // picture 176, transparent
Ref<Picture> images7();       // picture 177, transparent
String stock();               // text "TEXT" 168: the share prices
Ref<Picture> plane();         // picture 178, transparent
Ref<Picture> blueplane();     // picture 179
Ref<Picture> australiamap();  // picture 180
Ref<MouseCursor> WebCursor(); // cursor 168, read through the application object

// Empties every cache (the end of the program), in the order of the accessors.
void ReleaseResourceCaches();
