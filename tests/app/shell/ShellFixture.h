#pragma once
// The shell's tests: a resource reader the test fills (and counts), links that are
// recorded, modal windows run by the test's script, and everything the start-up
// creates released after each test.
#include "app/shell/Startup.h"

#include "platform/MouseCursor.h"
#include "platform/Picture.h"
#include "platform/ResourceReader.h"
#include "platform/ShowURL.h"
#include "platform/Window.h"

#include "support/FakeEnvironment.h"
#include "support/RecordingSink.h"
#include "support/SharePrices.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <map>

class FakeResources : public ResourceReader {
public:
    Ref<Picture> GetPicture(Integer number) override
    {
        ++pictureReads[number];
        const auto it = pictures.find(number);
        return it == pictures.end() ? Ref<Picture>() : it->second;
    }
    String GetText(const String& type, Integer number) override
    {
        ++textReads;
        return type == QLatin1String("TEXT") && number == 168 ? text : String();
    }
    Ref<MouseCursor> GetCursor(Integer number) override
    {
        ++cursorReads;
        return number == 168 ? cursor : Ref<MouseCursor>();
    }
    // A white picture with a black corner for every picture number the program uses,
    // the cursor, and share prices for the 160 days that the first chart shows.
    void FillAll()
    {
        for (Integer n : {168, 169, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180}) {
            const Ref<Picture> p = NewPicture(20, 30, 32);
            p->Graphics()->FillRect(0, 0, 4, 4);
            pictures[n] = p;
        }
        cursor = New<MouseCursor>(pictures[168], 3, 4);
        text = SharePriceText(ShareDays(160));
    }

    std::map<Integer, Ref<Picture>> pictures;
    String text;
    Ref<MouseCursor> cursor;
    std::map<Integer, int> pictureReads;
    int textReads = 0;
    int cursorReads = 0;
};

class RecordedLinks : public LinkService {
public:
    void Open(const String& url) override { opened.append(url); }
    QStringList opened;
};

// Runs the test's script on each modal window; the window is closed afterwards
// when the script left it open (a real modal run would wait for the user).
class ScriptedModal : public ModalService {
public:
    void RunModal(Window& window) override
    {
        ++runs;
        if (script) script(window);
        if (!window.IsClosed()) window.Close();
    }
    std::function<void(Window&)> script;
    int runs = 0;
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resources = std::make_shared<FakeResources>();
        resources->FillAll();
        oldResources = SetResourceReader(resources);
        links = std::make_shared<RecordedLinks>();
        oldLinks = SetLinkService(links);
        modal = std::make_shared<ScriptedModal>();
        oldModal = SetModalService(modal);
    }
    void TearDown() override
    {
        ReleaseModuleCaches();
        QApplication::processEvents();
        SetResourceReader(oldResources);
        SetLinkService(oldLinks);
        SetModalService(oldModal);
    }

    ScopedFakeEnvironment env;
    std::shared_ptr<FakeResources> resources;
    std::shared_ptr<RecordedLinks> links;
    std::shared_ptr<ScriptedModal> modal;

private:
    std::shared_ptr<ResourceReader> oldResources;
    std::shared_ptr<LinkService> oldLinks;
    std::shared_ptr<ModalService> oldModal;
};
