#pragma once
// The About dialog: the product's name, its maker with address, a mail link and a
// web link, the price of the source code, a badge picture and a button that opens
// the purchase page. OK (also Return and Escape) closes it.
#include "app/shell/CNetLink.h"

#include "platform/Canvas.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/Window.h"

// The maker's addresses the dialog shows and opens. The values are neutral
// placeholders that a distributor sets to its own.
struct MakerAddresses {
    String MakerAddressLines = QStringLiteral("1 Example Street\rExample Town");
    String MakerMailAddress = QStringLiteral("info@example.com");
    String MakerWebAddress = QStringLiteral("www.example.com");
    String MakerHomePageURL = QStringLiteral("https://www.example.com/");
    String PurchasePageURL = QStringLiteral("https://www.example.com/purchase");
};

// A canvas that raises Open to its window (the badge).
class BadgeCanvas : public Canvas {
public:
    Handler<void()> Open;
    void Event_Open() override { Open(); }
};

class AboutOrvexDialog : public Window {
public:
    MakerAddresses Addresses;

    Ref<StaticText> StaticText1;
    Ref<StaticText> StaticText2;
    Ref<PushButton> OKButton;
    Ref<CNetLink> Canvas1;
    Ref<CNetLink> Canvas2;
    Ref<PushButton> WebPurchaseButton;
    Ref<StaticText> StaticText6;
    Ref<BadgeCanvas> Canvas4;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void OKButton_Action();
    void Canvas1_Action();
    void Canvas1_Open();
    void Canvas2_Action();
    void Canvas2_Open();
    void WebPurchaseButton_Action();
    void Canvas4_Open();
};

// The implicit instance (class name "AboutOrvexDialog.AboutOrvexDialog").
Ref<class AboutOrvexDialog> AboutOrvexDialog();
