/*
 * Builds the About window and answers its buttons and links. Layout sizes the window,
 * CreateControls0 makes the controls and attaches their handlers, and the Open handlers then give
 * the two links their text and style. What is shown and opened comes from Addresses: the address
 * block is read once while the controls are built, the link texts at Open, and the link targets at
 * each click. A changed value must therefore be in place before the step that reads it.
 */
#include "app/shell/AboutOrvexDialog.h"

#include "app/shell/ResourceAccessors.h"

#include "platform/ShowURL.h"

void AboutOrvexDialog::Layout()
{
    SetTitle(QStringLiteral("Brenlow"));
    SetFrame(kMovableModal);
    SetSize(343, 222);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
}

void AboutOrvexDialog::CreateControls() { CreateControls0(); }

void AboutOrvexDialog::CreateControls0()
{
    StaticText1 = AddControl(QStringLiteral("StaticText1"), New<StaticText>());
    StaticText1->SetBounds(69, 17, 189, 36);
    StaticText1->SetText(QStringLiteral("Orvex"));
    StaticText1->SetFont(QStringLiteral("Times"), 24, true);
    StaticText1->SetTextAlign(1);

    StaticText2 = AddControl(QStringLiteral("StaticText2"), New<StaticText>());
    StaticText2->SetBounds(202, 66, 125, 52);
    // Character 13 is the line break here, as inside MakerAddressLines, so the name and each
    // address line stand on lines of their own.
    StaticText2->SetText(QStringLiteral("Brenlow") + QChar(13) + Addresses.MakerAddressLines);
    StaticText2->SetFont(QStringLiteral("System"), 0);
    StaticText2->SetTextAlign(2);

    OKButton = AddControl(QStringLiteral("OKButton"), New<PushButton>());
    OKButton->SetBounds(265, 184, 62, 20);
    OKButton->SetCaption(QStringLiteral("OK"));
    OKButton->SetFont(QStringLiteral("System"), 12);
    OKButton->Default = true;
    OKButton->Cancel = true;
    OKButton->Action = [this] { OKButton_Action(); };

    Canvas1 = AddControl(QStringLiteral("Canvas1"), New<CNetLink>());
    Canvas1->SetBounds(210, 119, 120, 16);
    Canvas1->Action = [this] { Canvas1_Action(); };
    Canvas1->Open = [this] { Canvas1_Open(); };

    // Both links end at x = 330 (210 + 120 and 188 + 142). CNetLink draws its text against the
    // right edge, so the two texts line up there; keep the sums equal when moving either.
    Canvas2 = AddControl(QStringLiteral("Canvas2"), New<CNetLink>());
    Canvas2->SetBounds(188, 137, 142, 16);
    Canvas2->Action = [this] { Canvas2_Action(); };
    Canvas2->Open = [this] { Canvas2_Open(); };

    WebPurchaseButton = AddControl(QStringLiteral("WebPurchaseButton"), New<PushButton>());
    WebPurchaseButton->SetBounds(13, 184, 105, 20);
    WebPurchaseButton->SetCaption(QStringLiteral("Web Purchase"));
    WebPurchaseButton->SetFont(QStringLiteral("System"), 12);
    WebPurchaseButton->Action = [this] { WebPurchaseButton_Action(); };

    StaticText6 = AddControl(QStringLiteral("StaticText6"), New<StaticText>());
    StaticText6->SetBounds(120, 70, 86, 31);
    StaticText6->SetText(QStringLiteral("Source code") + QChar(13) + QStringLiteral("$75 USD"));
    StaticText6->SetFont(QStringLiteral("System"), 12);
    StaticText6->SetTextAlign(1);

    const Ref<BadgeCanvas> badge = New<BadgeCanvas>();
    // Canvas4_Open works on this picture through Canvas4->Backdrop, so it has to be set before
    // Open is raised.
    badge->Backdrop = ToolBadge();
    Canvas4 = AddControl(QStringLiteral("Canvas4"), badge);
    Canvas4->SetBounds(6, 64, 55, 71);
    Canvas4->Open = [this] { Canvas4_Open(); };
}

void AboutOrvexDialog::OKButton_Action() { Close(); }

void AboutOrvexDialog::Canvas1_Action() { ShowURL(QStringLiteral("mailto:") + Addresses.MakerMailAddress); }

// A new CNetLink has no text or font and size 0, so these settings are needed before it can draw
// anything useful. LinkColor is left alone: the link rests in black and turns blue under the
// pointer or when pressed. Size 10 also puts the baseline at y = 10 of the control's 16.
void AboutOrvexDialog::Canvas1_Open()
{
    Canvas1->Text = Addresses.MakerMailAddress;
    Canvas1->Font = QStringLiteral("System");
    Canvas1->Size = 10;
    Canvas1->OverLinkColor = RGB(0, 0, 200);
    Canvas1->ClickedLinkColor = RGB(0, 0, 200);
    Canvas1->Underline = true;
}

// Opens MakerHomePageURL, while the label shows MakerWebAddress; the two are separate fields and
// have to be changed together.
void AboutOrvexDialog::Canvas2_Action() { ShowURL(Addresses.MakerHomePageURL); }

void AboutOrvexDialog::Canvas2_Open()
{
    Canvas2->Text = Addresses.MakerWebAddress;
    Canvas2->Font = QStringLiteral("System");
    Canvas2->Size = 10;
    Canvas2->OverLinkColor = RGB(0, 0, 200);
    Canvas2->ClickedLinkColor = RGB(0, 0, 200);
    Canvas2->Bold = true;
    Canvas2->Underline = true;
}

void AboutOrvexDialog::WebPurchaseButton_Action() { ShowURL(Addresses.PurchasePageURL); }

// The badge's white shows the window behind it, for every user of the picture.
void AboutOrvexDialog::Canvas4_Open() { Canvas4->Backdrop->SetTransparent(1); }

// The function has the same name as the class and hides it, so the type has to be written with
// "class" here.
Ref<class AboutOrvexDialog> AboutOrvexDialog()
{
    return ImplicitInstance<class AboutOrvexDialog>(QStringLiteral("AboutOrvexDialog.AboutOrvexDialog"));
}
