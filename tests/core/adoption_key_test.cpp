// The appraisal's adoption key: the structured order against the order of the key texts, the
// read-back of the row and pair from the end of a text, and the class rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "base/collate.h"
#include "results/adoption_key.h"

namespace sorvane {
namespace {

AdoptionKey Key(char cls, int fa, int da, int fb, int db, int a, int c, std::string_view date,
                int horseA, int horseB, int row) {
    return {cls, fa, da, fb, db, a, c, date, horseA, horseB, row};
}

TEST(AdoptionKey, OrdersAsItsTextDoes) {
    // Neighbours in every field, classes leading with A's or with B's race, rows around the
    // widths of "%3d", dates of other lengths, and values too wide for their formats.
    const std::vector<AdoptionKey> keys = {
        Key('Z', 1, 0, 1, 0, 1, 1, "2026/01/05", 1, 2, 1),
        Key('J', 2, 900, 2, 900, 9, 5, "2026/01/05", 1, 2, 7),
        Key('A', 1, 0, 2, 0, 1, 3, "2026/01/05", 1, 2, 9),
        Key('A', 2, 0, 1, 0, 1, 3, "2026/01/05", 1, 2, 3),
        Key('A', 1, 200, 1, 0, 1, 3, "2026/01/05", 1, 2, 4),
        Key('A', 1, 200, 1, 0, 1, 3, "2026/01/04", 1, 2, 5),
        Key('A', 1, 200, 1, 0, 1, 2, "2026/01/04", 1, 2, 6),
        Key('A', 1, 200, 1, 1000, 1, 2, "2026/01/04", 1, 2, 6),
        Key('C', 2, 0, 1, 400, 3, 1, "2026/02/01", 3, 4, 2),
        Key('C', 1, 0, 1, 400, 3, 1, "2026/02/01", 3, 4, 8),
        Key('C', 1, 0, 2, 0, 3, 1, "2026/02/01", 3, 4, 1),
        Key('E', 1, 0, 1, 0, 3, 7, "2026/02/01", 3, 4, 1),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/02/01", 1, 2, 99),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/02/01", 1, 2, 100),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/02/01", 1, 2, 999),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/02/01", 1, 2, 1000),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/02/01", 1, 2, 1234),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/02/01", 2, 10, 5),
        Key('B', 1, 0, 1, 0, 2, 1, "2026/2/1", 1, 2, 5),
        Key('B', 1, 0, 1, 0, 2, 1, "", 1, 2, 5),
        Key('B', 1, 12000, 1, 0, 2, 1, "2026/02/01", 1, 2, 5),
        Key('B', 1, 0, 1, 0, 12, 1, "2026/02/01", 1, 2, 5),
        Key('B', 1, 0, 1, 0, -1, 1, "2026/02/01", 1, 2, 5),
    };
    std::vector<size_t> byText(keys.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::vector<size_t> byKey = byText;
    std::stable_sort(byText.begin(), byText.end(), [&](size_t x, size_t y) {
        return CompareText(AdoptionKeyText(keys[x]), AdoptionKeyText(keys[y])) < 0;
    });
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](size_t x, size_t y) { return AdoptionKeyLess(keys[x], keys[y]); });
    EXPECT_EQ(byKey, byText);
    // Every pair, both ways: the order is the texts' order, not only the sort's outcome.
    for (const AdoptionKey& x : keys)
        for (const AdoptionKey& y : keys)
            EXPECT_EQ(AdoptionKeyLess(x, y),
                      CompareText(AdoptionKeyText(x), AdoptionKeyText(y)) < 0)
                << AdoptionKeyText(x) << " / " << AdoptionKeyText(y);
    // Z sorts after every letter, whatever follows.
    EXPECT_EQ(keys[byKey.back()].cls, 'Z');
}

TEST(AdoptionKey, TextAndItsReadBack) {
    EXPECT_EQ(AdoptionKeyText(Key('A', 1, 0, 2, 400, 1, 3, "2026/01/05", 1, 12, 7)),
              "A1   02 400 1 32026/01/05 1x12  7");
    // Leading with B's race: fb and db first.
    EXPECT_EQ(AdoptionKeyText(Key('D', 1, 200, 2, 0, 6, 2, "2026/01/06", 3, 4, 21)),
              "D2   01 200 6 22026/01/06 3x 4 21");
    struct Case {
        AdoptionKey key;
        int row, horseA, horseB;
        const char* pair;
    };
    const Case cases[] = {
        {Key('A', 1, 0, 1, 0, 1, 1, "2026/01/05", 1, 2, 7), 7, 1, 2, " 1x 2"},
        {Key('A', 1, 0, 1, 0, 1, 1, "2026/1/5", 17, 18, 35), 35, 17, 18, "17x18"},   // short date
        {Key('A', 1, 0, 1, 0, 1, 1, "", 3, 9, 999), 999, 3, 9, " 3x 9"},             // no date
        {Key('A', 1, 0, 1, 0, 1, 1, "x26/01/05", 3, 9, 1000), 1000, 3, 9, " 3x 9"},  // an x before
        {Key('Z', 2, 9999, 2, 9999, 9, 9, "2026/01/05", 9, 10, 123456), 123456, 9, 10, " 9x10"},
    };
    for (const Case& c : cases) {
        const std::string text = AdoptionKeyText(c.key);
        const std::optional<KeyTail> t = ReadKeyTail(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->row, c.row) << text;
        EXPECT_EQ(t->horseA, c.horseA) << text;
        EXPECT_EQ(t->horseB, c.horseB) << text;
        EXPECT_EQ(t->pair, c.pair) << text;
    }
    for (const char* bad : {"", "A1   0", "1x", " 1x 2", " 1x 2 1a"})
        EXPECT_FALSE(ReadKeyTail(bad)) << bad;
}

TEST(AdoptionKey, ClassRules) {
    struct Case {
        int a, b, c, d;
        bool same;
        char cls;
    };
    const Case cases[] = {
        {1, 2, 1, 1, true, 'Z'},  {1, 2, 1, 1, false, 'A'}, {2, 1, 1, 3, false, 'B'},
        {3, 1, 1, 3, false, 'C'}, {6, 1, 2, 3, false, 'D'}, {3, 1, 3, 3, false, 'E'},
        {4, 1, 6, 3, false, 'F'}, {5, 1, 9, 3, false, 'G'}, {6, 1, 3, 3, false, 'H'},
        {7, 1, 4, 3, false, 'I'}, {9, 1, 5, 3, false, 'J'}, {6, 1, 6, 1, false, 0},
        {1, 10, 1, 1, true, 0},   {1, 2, 1, 10, false, 0},  {10, 1, 1, 1, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdoptionClass(c.a, c.b, c.c, c.d, c.same), c.cls)
            << c.a << " " << c.b << " " << c.c << " " << c.d << " " << c.same;
}

}  // namespace
}  // namespace sorvane
