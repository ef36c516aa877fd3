#include "shared/general/Stnd_Varables.h"
#include "support/TestSupport.h"

using namespace Stnd_Varables;

TEST(FilterNameKey, Cases)
{
    struct Row { int caret; int key; bool noBlank, capFirst, allUpper; int want; };
    const Row rows[] = {
        {0, ' ', true, true, false, 0},    // no blank at the start
        {3, ' ', true, true, false, ' '},  // a blank further on
        {0, ' ', false, true, false, ' '},
        {0, 'a', true, true, false, 'A'},  // capital first letter
        {1, 'b', true, true, false, 'b'},  // the rest as typed
        {0, 'a', true, false, false, 'a'},
        {5, 'q', true, true, true, 'Q'},   // all capitals wherever the caret is
        {0, 'z', true, true, false, 'Z'},
        {0, '"', true, true, false, 0},    // never a double quote
        {4, '"', false, false, false, 0},
        {0, '1', true, true, false, '1'},
        {2, 8, true, true, false, 8},
        {0, 'A', true, true, true, 'A'},
        {0, 0xE9, true, true, true, 0xE9}, // only a..z change
    };
    for (const Row& r : rows) {
        int k = r.key;
        EXPECT_EQ(FilterNameKey(r.caret, k, r.noBlank, r.capFirst, r.allUpper), r.want) << r.key << " at " << r.caret;
        EXPECT_EQ(k, r.want); // also left in the argument
    }
}

TEST(FilterCodeKey, Cases)
{
    for (int c : std::initializer_list<int>{'A', 'Z', 'a', 'z', '0', '9', '-', '/', '_', 8}) {
        int k = c;
        EXPECT_EQ(FilterCodeKey(k), c) << c;
    }
    for (int c : std::initializer_list<int>{' ', '"', '.', ',', '\'', '*', '+', '\\', 13, 22, 0xE9}) {
        int k = c;
        EXPECT_EQ(FilterCodeKey(k), 0) << c;
        EXPECT_EQ(k, 0);
    }
}
