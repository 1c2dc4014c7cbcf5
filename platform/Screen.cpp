/*
 * Reports the number of screens and the details of one by asking the installed provider afresh on
 * each call. CurrentScreens stands between the provider and the public functions and fills an
 * empty list with a default screen. Since nothing is cached, a count may be out of date by the
 * time Screen is called with an index taken from it.
 */
#include "Screen.h"

#include "Exceptions.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class QtScreens : public ScreenProvider {
public:
    std::vector<ScreenInfo> Screens() override
    {
        std::vector<ScreenInfo> result;
        // Listing screens needs a QGuiApplication; with a plain core application or none, the list
        // stays empty.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return result;
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect whole = screen->geometry();
            const QRect available = screen->availableGeometry();
            result.emplace_back(whole.x(), whole.y(), whole.width(), whole.height(), available.x(), available.y(),
                                available.width(), available.height(), screen->depth());
        }
        return result;
    }
};

std::shared_ptr<ScreenProvider>& Provider()
{
    static std::shared_ptr<ScreenProvider> provider = std::make_shared<QtScreens>();
    return provider;
}

std::vector<ScreenInfo> CurrentScreens()
{
    std::vector<ScreenInfo> screens = Provider()->Screens();
    if (screens.empty()) screens.emplace_back();
    return screens;
}

}  // namespace

std::shared_ptr<ScreenProvider> SetScreenProvider(std::shared_ptr<ScreenProvider> provider)
{
    std::shared_ptr<ScreenProvider> previous = Provider();
    Provider() = provider ? std::move(provider) : std::make_shared<QtScreens>();
    return previous;
}

Integer ScreenCount() { return Integer(CurrentScreens().size()); }

ScreenInfo Screen(Integer index)
{
    const std::vector<ScreenInfo> screens = CurrentScreens();
    // With two screens, 0 and 1 pass while −1 and 2 raise.
    if (index < 0 || index >= Integer(screens.size())) throw OutOfBoundsException();
    return screens[std::size_t(index)];
}
