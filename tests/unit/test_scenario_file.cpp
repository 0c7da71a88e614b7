#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "helpers.h"
#include "scenario/scenario_file.h"

namespace vk {
namespace {

TEST(ScenarioFile, MissingFileStaysClosed) {
    TempFile t(10);
    ScenarioFile f;
    f.open(t.path() + ".none");
    EXPECT_FALSE(f.is_open());
    EXPECT_NE(f.last_error(), FileError::None);
    EXPECT_EQ(f.read_byte(), 0);
    EXPECT_EQ(f.last_error(), FileError::ReadClosed);
    EXPECT_EQ(f.read_text(), "");
    int16_t w = 1234;
    f.read_word(w);
    EXPECT_EQ(w, 1234);
    f.write_byte(5);
    EXPECT_EQ(f.last_error(), FileError::WriteClosed);
    f.close();
    EXPECT_EQ(f.last_error(), FileError::CloseClosed);
    EXPECT_NE(open_notice(f), "");
    EXPECT_FALSE(std::filesystem::exists(t.path() + ".none"));
}

TEST(ScenarioFile, BytesWordsAndLowEightBits) {
    TempFile t(20);
    ScenarioFile f;
    f.open(t.path());
    ASSERT_TRUE(f.writable());
    f.seek(3);
    f.write_byte(-1);
    f.write_byte(256);
    f.write_byte(-256);
    f.seek(10);
    f.write_word(-2);
    auto bytes = t.read();
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes[3], 255);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 0);
    EXPECT_EQ(bytes[10], 0xFE);
    EXPECT_EQ(bytes[11], 0xFF);
    f.seek(3);
    EXPECT_EQ(f.read_byte(), 255);
    int16_t w = 0;
    f.seek(10);
    f.read_word(w);
    EXPECT_EQ(w, -2);
    EXPECT_EQ(f.position(), 12);
}

TEST(ScenarioFile, ReadsAtTheEnd) {
    TempFile t(5);
    t.set(4, 0x34);
    t.flush();
    ScenarioFile f;
    f.open(t.path());
    f.seek(4);
    int16_t w = 0x1200;
    f.read_word(w);
    EXPECT_EQ(w, 0x1234);  // only the low byte replaced
    EXPECT_EQ(f.last_error(), FileError::EndOfFile);
    f.seek(100);
    EXPECT_EQ(f.read_byte(), 0);
    EXPECT_EQ(f.last_error(), FileError::EndOfFile);
    f.seek(100);
    EXPECT_EQ(f.read_text(), "");
}

TEST(ScenarioFile, TextsRunOnAndStopAt80) {
    TempFile t(200);
    t.set_text(0, "ABCDEFGHIJKLMNO", false);  // a full 15-byte cell
    t.set_text(15, "next");
    for (size_t i = 100; i < 190; ++i) t.set(i, 'z');
    t.flush();
    ScenarioFile f;
    f.open(t.path());
    f.seek(0);
    EXPECT_EQ(f.read_text(), "ABCDEFGHIJKLMNOnext");
    f.seek(0);
    EXPECT_EQ(f.read_text_max(15), "ABCDEFGHIJKLMNO");
    f.seek(100);
    EXPECT_EQ(f.read_text(), std::string(80, 'z'));
    EXPECT_EQ(f.last_error(), FileError::TextTooLong);
}

TEST(ScenarioFile, TextWritesKeepTheLength) {
    TempFile t(30);
    ScenarioFile f;
    f.open(t.path());
    f.seek(5);
    f.write_text("");
    EXPECT_EQ(t.read(), t.image());
    f.seek(5);
    f.write_text_nul("");
    f.seek(8);
    f.write_text_nul("ab");
    auto bytes = t.read();
    EXPECT_EQ(bytes.size(), 30u);
    EXPECT_EQ(bytes[8], 'a');
    EXPECT_EQ(bytes[10], 0);
    f.seek(40);
    f.write_byte(1);  // past the end: the file grows
    EXPECT_EQ(t.read().size(), 41u);
}

TEST(ScenarioFile, SecondOpenKeepsTheFirstAndTwoObjectsShareAFile) {
    TempFile a(10), b(10);
    ScenarioFile f;
    f.open(a.path());
    f.open(b.path());
    EXPECT_EQ(f.last_error(), FileError::AlreadyOpen);
    EXPECT_EQ(f.name(), a.path());
    ScenarioFile g;
    g.open(a.path());
    ASSERT_TRUE(g.writable());
    g.seek(2);
    g.write_byte(9);
    f.seek(2);
    EXPECT_EQ(f.read_byte(), 9);
}

TEST(ScenarioFile, ReadOnlyFileShowsValuesButRefusesWrites) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    TempFile t(10);
    t.set(1, 42);
    t.flush();
    ::chmod(t.path().c_str(), 0444);
    ScenarioFile f;
    f.open(t.path());
    EXPECT_EQ(f.state(), OpenState::ReadOnly);
    f.seek(1);
    EXPECT_EQ(f.read_byte(), 42);
    f.seek(1);
    f.write_byte(7);
    EXPECT_NE(f.last_error(), FileError::None);
    EXPECT_EQ(t.read()[1], 42);
    EXPECT_NE(open_notice(f).find("reading only"), std::string::npos);
}

TEST(ScenarioFile, FoldersAndPipesAreNotOpened) {
    TempFile t(1);
    ScenarioFile f;
    f.open(t.dir().string());
    EXPECT_FALSE(f.is_open());
    EXPECT_TRUE(f.refused_not_regular());
    const std::string fifo = (t.dir() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ScenarioFile g;
    g.open(fifo);  // must not block
    EXPECT_FALSE(g.is_open());
    EXPECT_NE(open_notice(g).find("not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace vk
