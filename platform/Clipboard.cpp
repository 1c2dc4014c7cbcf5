/*
 * Holds one shared clipboard service, made on first use, that callers reach until
 * SetClipboardService swaps it. The system service looks for a GUI application on every call and
 * uses its memory copy only while there is none.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

// The system clipboard; without a GUI application it falls back to memory.
class SystemClipboard : public ClipboardService {
public:
    void SetText(const String& text) override
    {
        if (auto* cb = Board()) cb->setText(text);
        else fallback_.SetText(text);
    }
    String Text() override { return Board() ? Board()->text() : fallback_.Text(); }
    void SetPicture(const Ref<::Picture>& picture) override
    {
        if (picture.IsNil()) return;
        if (auto* cb = Board()) cb->setImage(picture->Image());
        else fallback_.SetPicture(picture);
    }
    Ref<::Picture> Picture() override
    {
        if (auto* cb = Board()) return PictureFromImage(cb->image());
        return fallback_.Picture();
    }

private:
    static QClipboard* Board() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr; }
    MemoryClipboard fallback_;
};

std::shared_ptr<ClipboardService>& Current()
{
    static std::shared_ptr<ClipboardService> service = std::make_shared<SystemClipboard>();
    return service;
}

}  // namespace

std::shared_ptr<ClipboardService> SetClipboardService(std::shared_ptr<ClipboardService> service)
{
    // Copied before the swap, so the caller can put the previous service back.
    auto old = Current();
    Current() = service ? std::move(service) : std::make_shared<SystemClipboard>();
    return old;
}

// A swap can destroy the service behind this reference, so fetch it anew for each use.
ClipboardService& Clipboard() { return *Current(); }
