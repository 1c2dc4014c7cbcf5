#pragma once
// The clipboard, through a replaceable service: the application uses the
// system's, tests install one that keeps what was put there.
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

#include <memory>

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const String& text) = 0;
    virtual String Text() = 0;
    virtual void SetPicture(const Ref<::Picture>& picture) = 0;
    virtual Ref<::Picture> Picture() = 0;
};

// Replaces the service; returns the previous one. A nil service restores the system's.
std::shared_ptr<ClipboardService> SetClipboardService(std::shared_ptr<ClipboardService> service);
ClipboardService& Clipboard();

// A clipboard that only remembers, for tests and for use without a GUI.
class MemoryClipboard : public ClipboardService {
public:
    void SetText(const String& text) override { text_ = text; }
    String Text() override { return text_; }
    void SetPicture(const Ref<::Picture>& picture) override { picture_ = picture; }
    Ref<::Picture> Picture() override { return picture_; }

private:
    String text_;
    Ref<::Picture> picture_;
};
