#pragma once
// The node editor: a small modal window that edits one data point's label, X and
// Y values and colour. Every edit goes into the node at once; "OK" lays the main
// chart out again and closes the editor; the close box keeps the edits made.
//
// Loading a node writes nothing back: the X and Y fields show Str of the values,
// but the node keeps its exact values until the user edits a field.
#include "app/shell/ColorC.h"
#include "app/shell/cNumbersOnlyEditField.h"

#include "platform/EditField.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/Window.h"

class cNode;

class wNode : public Window {
public:
    // The node being edited; nil until ShowNode.
    Ref<cNode> aNode;

    Ref<StaticText> StaticText1;
    Ref<EditField> EditField1;
    Ref<StaticText> StaticText2;
    Ref<cNumbersOnlyEditField> EditField2;
    Ref<StaticText> StaticText3;
    Ref<cNumbersOnlyEditField> EditField3;
    Ref<StaticText> StaticText4;
    Ref<ColorC> BackgroundColourCanvas;
    Ref<PushButton> PushButton1;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void EditField1_TextChange();
    void EditField2_TextChange();
    void EditField2_Open();
    void EditField3_TextChange();
    void EditField3_Open();
    void BackgroundColourCanvas_changed(Color colour);
    void PushButton1_Action();

    // Loads the node into the editor and shows it modally; returns when it has
    // closed. A nil node only replaces the node held, and shows nothing.
    void ShowNode(const Ref<cNode>& node);

private:
    bool loading_ = false;
};

// The implicit instance (class name "wNode.wNode").
Ref<class wNode> wNode();
