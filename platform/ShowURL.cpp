/*
 * Filters an address by its scheme before passing it to a replaceable link service, by default the
 * desktop's own.
 */
#include "ShowURL.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class SystemLinks : public LinkService {
public:
    void Open(const String& url) override { QDesktopServices::openUrl(QUrl(url)); }
};

std::shared_ptr<LinkService>& Current()
{
    static std::shared_ptr<LinkService> service = std::make_shared<SystemLinks>();
    return service;
}

bool IsWebOrMail(const String& url)
{
    // Strict mode turns down malformed text, which Qt's tolerant mode would try to repair.
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) return false;
    const QString scheme = parsed.scheme().toLower();
    // Text without a scheme gives an empty one here and so is refused.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

}  // namespace

void ShowURL(const String& url)
{
    if (IsWebOrMail(url)) Current()->Open(url);
}

std::shared_ptr<LinkService> SetLinkService(std::shared_ptr<LinkService> service)
{
    auto old = Current();
    Current() = service ? std::move(service) : std::make_shared<SystemLinks>();
    return old;
}
