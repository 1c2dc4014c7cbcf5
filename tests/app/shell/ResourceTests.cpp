// The resource accessors: each reads once and shares; a missing resource fails as
// the accessors promise; the compiled-in resources are found by kind and number.
#include "ShellFixture.h"

#include "app/shell/App.h"
#include "app/shell/ResourceAccessors.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"

namespace resource_tests {

using ResourceTest = ShellFixture;

namespace {
// One row per picture accessor. The transparent flag selects two expectations: the Transparent()
// value of a loaded picture, and whether a missing one throws or comes back nil.
struct PictureAccessor {
    const char* name;
    Ref<Picture> (*get)();
    Integer number;
    bool transparent;
};
const PictureAccessor kPictures[] = {
    {"PersonSmall2", PersonSmall2, 168, false}, {"ToolBadge", ToolBadge, 169, false},
    {"images1", images1, 171, true},           {"images2", images2, 172, true},
    {"images3", images3, 173, true},           {"images4", images4, 174, true},
    {"images5", images5, 175, true},           {"images6", images6, 176, true},
    {"images7", images7, 177, true},           {"plane", plane, 178, true},
    {"blueplane", blueplane, 179, false},      {"australiamap", australiamap, 180, false},
};
}  // namespace

TEST_F(ResourceTest, EachPictureIsReadOnceAndShared)
{
    for (const auto& a : kPictures) {
        SCOPED_TRACE(a.name);
        const Ref<Picture> first = a.get();
        ASSERT_FALSE(first.IsNil());
        // Comparing raw pointers proves identity: the accessor hands out the reader's own object,
        // not a copy.
        EXPECT_EQ(first.Raw(), resources->pictures[a.number].Raw());
        EXPECT_EQ(a.get().Raw(), first.Raw());
        EXPECT_EQ(resources->pictureReads[a.number], 1);
        EXPECT_EQ(first->Transparent(), a.transparent ? 1 : 0);
    }
}

TEST_F(ResourceTest, MissingPictureGivesNilOrNilObjectExceptionAndIsTriedAgain)
{
    for (const auto& a : kPictures) {
        SCOPED_TRACE(a.name);
        // This works only while the accessor has nothing cached, so it must come before the first
        // get(); a kept picture would hide the gap.
        resources->pictures.erase(a.number);
        if (a.transparent) {
            EXPECT_THROW(a.get(), NilObjectException);
            EXPECT_THROW(a.get(), NilObjectException);
        } else {
            EXPECT_TRUE(a.get().IsNil());
            EXPECT_TRUE(a.get().IsNil());
        }
        // Two calls make two reads, because a failed load is not remembered; a picture that was
        // found stays at 1.
        EXPECT_EQ(resources->pictureReads[a.number], 2);
    }
}

// An empty text is a valid result, so emptiness cannot serve as the mark for "not read yet": two
// calls still make one read.
TEST_F(ResourceTest, TextIsReadOnceEvenWhenEmpty)
{
    resources->text = "";
    EXPECT_EQ(stock(), "");
    EXPECT_EQ(stock(), "");
    EXPECT_EQ(resources->textReads, 1);
    // Without this release, stock() would go on returning the empty text it kept.
    ReleaseResourceCaches();
    resources->text = "a\nb";
    EXPECT_EQ(stock(), "a\nb");
    EXPECT_EQ(resources->textReads, 2);
}

TEST_F(ResourceTest, CursorNeedsTheApplicationObjectAndIsKept)
{
    // The throw comes before the reader is asked, which is why the count below is 1 and not 2.
    EXPECT_THROW(WebCursor(), NilObjectException);
    NewAppInstance();
    const Ref<MouseCursor> cursor = WebCursor();
    EXPECT_EQ(cursor.Raw(), resources->cursor.Raw());
    EXPECT_EQ(WebCursor().Raw(), cursor.Raw());
    EXPECT_EQ(resources->cursorReads, 1);
    ReleaseResourceCaches();
    resources->cursor = nullptr;
    EXPECT_TRUE(WebCursor().IsNil());
    EXPECT_TRUE(WebCursor().IsNil());
    // One read from before the release plus two for the nil cursor, which is not kept: 1 + 2 = 3.
    EXPECT_EQ(resources->cursorReads, 3);
}

// The resources compiled into the program, read through the default reader.
TEST(CompiledResources, AreFoundByKindAndNumber)
{
    QtResourceReader reader;
    for (Integer n : {168, 169, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180}) {
        SCOPED_TRACE(n);
        const Ref<Picture> p = reader.GetPicture(n);
        ASSERT_FALSE(p.IsNil());
        EXPECT_GT(p->Width(), 0);
    }
    EXPECT_TRUE(reader.GetPicture(170).IsNil());
    EXPECT_GT(CountFields(reader.GetText("TEXT", 168), QString(QChar(10))), 160);
    // Number 168 does exist as a text, but under "TEXT"; the kind must match too, and a miss gives
    // an empty string.
    EXPECT_EQ(reader.GetText("PICT", 168), "");
    const Ref<MouseCursor> cursor = reader.GetCursor(168);
    ASSERT_FALSE(cursor.IsNil());
    EXPECT_TRUE(reader.GetCursor(169).IsNil());
}

}  // namespace resource_tests
