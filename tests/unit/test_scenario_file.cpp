// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "helpers.h"
#include "scenario/scenario_file.h"
#include "scenario/write_policy.h"

namespace vk {
namespace {

// Runs ScenarioFile against real files on disk and checks what it returns, what it leaves in the
// file and which error it records. A test fills a TempFile with set or set_text, calls flush so
// that the bytes are on disk, and only then opens it; afterwards t.read() is the file as it stands
// and t.image() what it should still hold. Reads and writes share one position, so a test seeks
// again before going back to a byte. The later tests add the write policy, with its read-only and
// backup choices, and the wording of open_notice.
TEST(ScenarioFile, MissingFileStaysClosed) {
    TempFile t(10);
    ScenarioFile f;
    f.open(t.path() + ".none");
    EXPECT_FALSE(f.is_open());
    EXPECT_NE(f.last_error(), FileError::None);
    EXPECT_EQ(f.read_byte(), 0);
    EXPECT_EQ(f.last_error(), FileError::ReadClosed);
    EXPECT_EQ(f.read_text_max(81), "");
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
    // Only the low eight bits are stored: -1 gives 255, while 256 (0x100) and -256 (0xFF00) both
    // give 0.
    f.write_byte(-1);
    f.write_byte(256);
    f.write_byte(-256);
    f.seek(10);
    // As 16 bits -2 is 0xFFFE, and the low byte goes first: 0xFE at 10, 0xFF at 11.
    f.write_word(-2);
    // The file is still open in f here, so written bytes must reach the disk without waiting for
    // close().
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
    // One byte is left at offset 4, so the word is cut short: 0x34 arrives and the high byte 0x12
    // stays as the caller had it.
    int16_t w = 0x1200;
    f.read_word(w);
    EXPECT_EQ(w, 0x1234);  // only the low byte replaced
    EXPECT_EQ(f.last_error(), FileError::EndOfFile);
    f.seek(100);
    EXPECT_EQ(f.read_byte(), 0);
    EXPECT_EQ(f.last_error(), FileError::EndOfFile);
    f.seek(100);
    EXPECT_EQ(f.read_text_max(81), "");
}

TEST(ScenarioFile, TextsRunOnAndStopAt80) {
    TempFile t(200);
    // With no zero byte after the 15 letters, a read runs on into the text at 15 and stops behind
    // "next", 19 characters in all.
    t.set_text(0, "ABCDEFGHIJKLMNO", false);  // a full 15-byte cell
    t.set_text(15, "next");
    for (size_t i = 100; i < 190; ++i) t.set(i, 'z');
    t.flush();
    ScenarioFile f;
    f.open(t.path());
    f.seek(0);
    EXPECT_EQ(f.read_text_max(81), "ABCDEFGHIJKLMNOnext");
    f.seek(0);
    EXPECT_EQ(f.read_text_max(15), "ABCDEFGHIJKLMNO");
    f.seek(100);
    // Offsets 100 to 189 hold 90 letters without a zero byte. The limit of 81 gives 80 of them and
    // TextTooLong, though the limit of 15 above gave all 15.
    EXPECT_EQ(f.read_text_max(81), std::string(80, 'z'));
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
    // The two letters take offsets 8 and 9, and the closing zero goes to 10.
    f.write_text_nul("ab");
    auto bytes = t.read();
    EXPECT_EQ(bytes.size(), 30u);
    EXPECT_EQ(bytes[8], 'a');
    EXPECT_EQ(bytes[10], 0);
    // Offset 40 is the 41st byte, hence the size of 41 below.
    f.seek(40);
    f.write_byte(1);  // past the end: the file grows
    EXPECT_EQ(t.read().size(), 41u);
}

TEST(ScenarioFile, SecondOpenKeepsTheFirstAndTwoObjectsShareAFile) {
    TempFile a(10), b(10);
    ScenarioFile f;
    f.open(a.path());
    // The second open is refused and changes nothing: f keeps its name and its file, and b is
    // never touched.
    f.open(b.path());
    EXPECT_EQ(f.last_error(), FileError::AlreadyOpen);
    EXPECT_EQ(f.name(), a.path());
    ScenarioFile g;
    g.open(a.path());
    ASSERT_TRUE(g.writable());
    g.seek(2);
    g.write_byte(9);
    f.seek(2);
    // The 9 was written through g after f had opened the file, so f may not answer from bytes it
    // read earlier, nor g hold its write back.
    EXPECT_EQ(f.read_byte(), 9);
}

TEST(ScenarioFile, ReadOnlyFileShowsValuesButRefusesWrites) {
    // Permission bits do not stop root, so the file would open as writable and the checks below
    // would fail.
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
    // Nothing has the other end of the pipe open, and an ordinary open for reading would wait for
    // a writer and hang the whole test program.
    g.open(fifo);  // must not block
    EXPECT_FALSE(g.is_open());
    EXPECT_NE(open_notice(g).find("not a regular file"), std::string::npos);
}

// The write policy is the whole program's: each test sets it for its own run only.
struct PolicyFor {
    explicit PolicyFor(WritePolicy policy) { set_write_policy(policy); }
    // Runs also when a failed ASSERT leaves the test early, so the next test starts from the
    // default policy.
    ~PolicyFor() { set_write_policy({}); }
};

// Gives the whole file as a string, zero bytes included. A file that cannot be opened gives an
// empty string, not an error.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScenarioFile, ReadOnlyByChoiceOpensForReadingAndNeverWrites) {
    PolicyFor policy({.read_only = true});
    TempFile t(10);
    t.set(1, 42);
    t.flush();
    ScenarioFile f;
    f.open(t.path());
    // The file's own mode allows writing here; the state comes from the policy alone.
    EXPECT_EQ(f.state(), OpenState::ReadOnly);
    EXPECT_TRUE(f.read_only_by_choice());
    f.seek(1);
    EXPECT_EQ(f.read_byte(), 42);
    f.seek(1);
    f.write_byte(7);
    EXPECT_EQ(f.last_error(), FileError::ReadOnly);
    f.write_text_nul("abc");
    EXPECT_EQ(f.last_error(), FileError::ReadOnly);
    // Even a text with nothing to write is refused under this policy.
    f.write_text("");
    EXPECT_EQ(f.last_error(), FileError::ReadOnly);
    f.close();
    EXPECT_EQ(t.read(), t.image());
    f.open(t.path());
    EXPECT_EQ(open_notice(f), "Read-only (-R): nothing will be written to this file.");
    EXPECT_EQ(open_notice(f, kScenarioFileKind), open_notice(f));  // short, but nothing will lengthen it
}

TEST(ScenarioFile, BackupIsKeptOnceBeforeTheFirstChange) {
    PolicyFor policy({.backup = true});
    TempFile t(8);
    t.set_text(0, "old");
    t.flush();
    ::chmod(t.path().c_str(), 0640);
    const std::string backup = t.path() + "~";
    ScenarioFile f;
    f.open(t.path());
    f.seek(0);
    EXPECT_EQ(f.read_byte(), 'o');
    EXPECT_FALSE(std::filesystem::exists(backup));  // reading makes no copy
    f.seek(0);
    f.write_byte('n');
    ASSERT_EQ(f.last_error(), FileError::None);
    // Only byte 0 has changed so far, so putting the "o" back gives all 8 original bytes to
    // compare with the copy.
    EXPECT_EQ(contents(backup), contents(t.path()).replace(0, 1, "o"));
    struct stat info {};
    ASSERT_EQ(::stat(backup.c_str(), &info), 0);
    // The copy takes over the file's mode. The mask drops the file type bits that st_mode also
    // holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Later changes, through this object or another one on the same file under the same name
    // spelt another way, leave the copy alone.
    f.seek(1);
    f.write_byte('e');
    ScenarioFile g;
    // The file now begins "ned". If this other spelling counted as a new file, g's write would
    // make a second copy and "old" would be lost.
    g.open((t.dir() / "." / "TEST.OB").string());
    g.seek(2);
    g.write_byte('w');
    EXPECT_EQ(contents(t.path()).substr(0, 3), "new");
    EXPECT_EQ(contents(backup).substr(0, 3), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir()), {}), 2);  // no temporary left
}

TEST(ScenarioFile, BackupReplacesAnOldCopyAndASymbolicLinkItself) {
    PolicyFor policy({.backup = true});
    TempFile t(4);
    const std::filesystem::path target = t.dir() / "target";
    std::ofstream(target) << "keep";
    std::filesystem::create_symlink(target, t.path() + "~");
    ScenarioFile f;
    f.open(t.path());
    f.seek(0);
    f.write_byte(1);
    ASSERT_EQ(f.last_error(), FileError::None);
    // The link itself gives way to a regular file. Writing through it would have overwritten
    // "target", which must still say "keep".
    EXPECT_FALSE(std::filesystem::is_symlink(t.path() + "~"));
    EXPECT_EQ(contents(t.path() + "~"), std::string(4, '\0'));
    EXPECT_EQ(contents(target), "keep");
}

TEST(ScenarioFile, AFailedBackupRefusesTheChange) {
    PolicyFor policy({.backup = true});
    // The copy's temporary name is too long for the system, so it cannot be made even by root.
    TempFile t(6, std::string(250, 'L'));
    ScenarioFile f;
    f.open(t.path());
    // Opening succeeds because the copy is attempted only at the first write, and that is where
    // the failure shows.
    ASSERT_TRUE(f.writable());
    f.seek(2);
    f.write_byte(9);
    EXPECT_EQ(f.last_error(), FileError::NoBackup);
    EXPECT_EQ(f.system_error(), ENAMETOOLONG);
    EXPECT_EQ(t.read(), t.image());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir()), {}), 1);
    // A folder that may not be written.
    if (::geteuid() == 0) return;  // root writes any folder
    TempFile u(6);
    ::chmod(u.dir().c_str(), 0555);
    ScenarioFile g;
    // Changing an existing file needs no write permission on its folder, but creating the copy
    // beside it does.
    g.open(u.path());
    g.seek(0);
    g.write_byte(9);
    EXPECT_EQ(g.last_error(), FileError::NoBackup);
    EXPECT_EQ(g.system_error(), EACCES);
    ::chmod(u.dir().c_str(), 0755);
    EXPECT_EQ(u.read(), u.image());
}

TEST(ScenarioFile, NoticesForShortAndMissingFilesOfAKind) {
    struct Case {
        const FileKind& kind;
        size_t size;
        std::string notice;
    };
    const std::string lengthen = "): edits past its end lengthen it.";
    // The full size is the boundary: 55098 bytes or more give no notice, one byte less does.
    const std::vector<Case> cases = {
        {kScenarioFileKind, 55098, ""},
        {kScenarioFileKind, 70000, ""},
        {kScenarioFileKind, 55097, "Only 55097 bytes (a scenario file has 55098" + lengthen},
        {kTerrainMapKind, 0, "Only 0 bytes (a terrain map has 11000" + lengthen},
        {kMapDataKind, 54999, "Only 54999 bytes (a map data file has 55000" + lengthen},
    };
    for (const Case& c : cases) {
        TempFile t(c.size);
        ScenarioFile f;
        f.open(t.path());
        EXPECT_EQ(open_notice(f, c.kind), c.notice) << c.size;
        // Keeps each notice within one 80-column screen row.
        EXPECT_LE(c.notice.size(), 79u);
    }
    // A missing file of a fixed name is looked for in the working folder, and the notice says where.
    TempFile t(1);
    const std::filesystem::path back = std::filesystem::current_path();
    std::filesystem::current_path(t.dir());
    ScenarioFile map;
    map.open("VK.MAP");
    // The notice names the working folder, so it is built before the old folder is set again.
    const std::string notice = open_notice(map, kTerrainMapKind);
    std::filesystem::current_path(back);
    EXPECT_EQ(notice, "VK.MAP was not found in the folder " + t.dir().string() + ".");
    ScenarioFile data;
    data.open(t.path() + ".MD");
    EXPECT_EQ(open_notice(data, kMapDataKind), "The file could not be opened: No such file or directory.");
}

}  // namespace
}  // namespace vk
