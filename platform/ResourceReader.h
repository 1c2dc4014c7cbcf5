#pragma once
// The application's resources, read by kind and number through a replaceable
// reader. The default reads the Qt resource tree the application compiles in:
// ":/orvex/picture/<n>", ":/orvex/text/<n>", ":/orvex/cursor/<n>" with its hot
// spot in ":/orvex/cursor/<n>.hotspot" (one line "x y"). Tests install their own
// reader, for example one that fails.
#include "MouseCursor.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

#include <memory>

class ResourceReader {
public:
    virtual ~ResourceReader() = default;
    // Nil when there is no such picture or it cannot be read.
    virtual Ref<Picture> GetPicture(Integer number) = 0;
    // The text resource of the type ("TEXT") and number; "" when there is none.
    virtual String GetText(const String& type, Integer number) = 0;
    // Nil when there is no such cursor or it cannot be read.
    virtual Ref<MouseCursor> GetCursor(Integer number) = 0;
};

// The reader of the Qt resource tree under the given prefix.
class QtResourceReader : public ResourceReader {
public:
    explicit QtResourceReader(String prefix = QStringLiteral(":/orvex")) : prefix_(std::move(prefix)) {}
    Ref<Picture> GetPicture(Integer number) override;
    String GetText(const String& type, Integer number) override;
    Ref<MouseCursor> GetCursor(Integer number) override;

private:
    String prefix_;
};

// Replaces the reader; returns the previous one. A nil reader restores the default.
std::shared_ptr<ResourceReader> SetResourceReader(std::shared_ptr<ResourceReader> reader);
// The application's reader (never nil).
Ref<ResourceReader> Resources();
