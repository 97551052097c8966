// The trail's list operations, as the editor and viewer use them.

#include "content/trail_archive.h"
#include "content/trail_save_list.h"

#include <gtest/gtest.h>

namespace {

CTrailSaveList trailOf(std::initializer_list<const char*> names) {
    CTrailSaveList trail;
    for (const char* name : names)
        EXPECT_TRUE(trail.Add(name, std::string("title of ") + name));
    return trail;
}

std::string namesOf(const CTrailSaveList& trail) {
    std::string out;
    for (size_t i = 0; i < trail.GetCount(); ++i)
        out += (i ? " " : "") + trail.GetAt(ptrdiff_t(i))->GetSlideName();
    return out;
}

TEST(TrailSaveList, AddsInOrderAndAllowsDuplicates) {
    CTrailSaveList trail = trailOf({"ASCHCO", "ASCHCO", "CIBUPO"});
    EXPECT_EQ(trail.GetCount(), 3u);
    EXPECT_EQ(namesOf(trail), "ASCHCO ASCHCO CIBUPO");
    EXPECT_EQ(trail.GetAt(2)->GetTitle(), "title of CIBUPO");
    EXPECT_EQ(trail.GetAt(-1), nullptr);
    EXPECT_EQ(trail.GetAt(3), nullptr);
}

TEST(TrailSaveList, MovesOnlyWhenBothPlacesExist) {
    CTrailSaveList trail = trailOf({"a", "b", "c"});
    CTrailSaveItem* b = trail.GetAt(1);
    EXPECT_FALSE(trail.MoveUp(0));
    EXPECT_FALSE(trail.MoveDown(2));
    EXPECT_FALSE(trail.MoveUp(3));
    EXPECT_FALSE(trail.MoveDown(-1));
    EXPECT_EQ(namesOf(trail), "a b c");

    EXPECT_TRUE(trail.MoveUp(1));
    EXPECT_EQ(namesOf(trail), "b a c");
    EXPECT_EQ(trail.GetAt(0), b) << "an item keeps its address when it moves";
    EXPECT_TRUE(trail.MoveDown(1));
    EXPECT_EQ(namesOf(trail), "b c a");
    EXPECT_TRUE(trail.MoveDown(0));
    EXPECT_EQ(namesOf(trail), "c b a");
}

TEST(TrailSaveList, RemovesOnlyWhatIsThere) {
    CTrailSaveList trail = trailOf({"a", "b", "c"});
    EXPECT_FALSE(trail.RemoveAt(-1));
    EXPECT_FALSE(trail.RemoveAt(3));
    EXPECT_TRUE(trail.RemoveAt(1));
    EXPECT_EQ(namesOf(trail), "a c");
    EXPECT_TRUE(trail.RemoveAt(1));
    EXPECT_TRUE(trail.RemoveAt(0));
    EXPECT_TRUE(trail.IsEmpty());
    EXPECT_FALSE(trail.RemoveAt(0));

    CTrailSaveList more = trailOf({"x", "y"});
    more.RemoveAll();
    EXPECT_EQ(more.GetCount(), 0u);
}

TEST(TrailSaveList, MovingAListTakesItsItems) {
    CTrailSaveList from = trailOf({"a", "b"});
    const CTrailSaveItem* a = from.GetAt(0);
    CTrailSaveList to = trailOf({"old"});
    to = std::move(from);
    EXPECT_EQ(namesOf(to), "a b");
    EXPECT_EQ(to.GetAt(0), a);
    EXPECT_TRUE(from.IsEmpty());
}

TEST(TrailSaveList, LoadingAppendsToWhatIsHeld) {
    CTrailSaveList saved = trailOf({"b", "c"});
    CTrailArchive out;
    EXPECT_TRUE(saved.Serialize(out));

    CTrailSaveList trail = trailOf({"a"});
    CTrailArchive in(out.Bytes());
    ASSERT_TRUE(in.IsLoading());
    EXPECT_TRUE(trail.Serialize(in)) << in.Error();
    EXPECT_EQ(namesOf(trail), "a b c");
    EXPECT_EQ(trail.GetAt(2)->GetTitle(), "title of c");
}

TEST(TrailSaveList, ALoadingStoppedByAFaultKeepsTheItemsBeforeIt) {
    CTrailSaveList saved = trailOf({"b", "c"});
    CTrailArchive out;
    saved.Serialize(out);
    std::string cut = out.Bytes().substr(0, out.Bytes().size() - 1);

    CTrailSaveList trail = trailOf({"a"});
    CTrailArchive in(cut);
    EXPECT_FALSE(trail.Serialize(in));
    EXPECT_EQ(namesOf(trail), "a b");
    EXPECT_EQ(in.Error(),
              "the file ends inside item 2's title (10 bytes needed, 9 left at offset 20)");
}

} // namespace
