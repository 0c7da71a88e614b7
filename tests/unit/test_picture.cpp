// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "console/screen.h"
#include "picture.h"

namespace vk {
namespace {

// Writes a text at (row, col) in an attribute.
void put_at(Screen& s, int row, int col, std::string_view text, uint8_t attr) {
    s.row = row;
    s.col = col;
    for (char ch : text) s.put(static_cast<uint8_t>(ch), attr);
}

TEST(Picture, MarksColoursAndLeavesOutWhatCannotShow) {
    Screen s;
    put_at(s, 0, 0, "Title", 15);
    put_at(s, 2, 0, "Number:", 11);
    put_at(s, 2, 25, "     1" + std::string(20, ' '), 15);  // spaces on black at the row end
    put_at(s, 3, 2, "grey", 7);
    put_at(s, 3, 10, "  ", 0x1F);                          // white on blue shows even as spaces
    put_at(s, 4, 0, "{x}", 14);
    put_at(s, 5, 0, "\x03\xB0", 13);                        // a heart and a light shade
    s.at(24, 79) = {'!', 8};
    const std::string p = test::picture(s);
    const std::string want = "{w:Title}\n"
                             "\n"
                             "{c:Number:}                  {w:     1}\n"
                             "  grey    {wB:  }\n"
                             "{y:{{x}}}\n"
                             "{m:\u2665\u2591}\n" +
                             std::string(18, '\n') + std::string(79, ' ') + "{k:!}\n";
    EXPECT_EQ(p, want);
}

TEST(Picture, ComparesEveryRowAndShowsTheDifference) {
    Screen s;
    put_at(s, 0, 0, "Title", 15);
    put_at(s, 3, 0, "Label:", 11);
    EXPECT_TRUE(test::looks_like(s, R"(
{w:Title}


{c:Label:}   )"));

    // Stray text far from the rows a test looks at, a wrong colour, a missing row: each fails
    // and names its row.
    put_at(s, 17, 60, "stray", 7);
    const ::testing::AssertionResult stray = test::looks_like(s, "{w:Title}\n\n\n{c:Label:}\n");
    EXPECT_FALSE(stray);
    const std::string message = stray.message();
    const std::string row17 = "row 17\n  expected: \n  shown:    " + std::string(60, ' ') + "stray";
    EXPECT_NE(message.find(row17), std::string::npos) << message;
    EXPECT_NE(message.find("picture of the screen:\n 0|{w:Title}"), std::string::npos);
    EXPECT_FALSE(test::looks_like(s, "{y:Title}\n"));
    EXPECT_FALSE(test::looks_like(s, std::string(26, '\n')));
}

}  // namespace
}  // namespace vk
