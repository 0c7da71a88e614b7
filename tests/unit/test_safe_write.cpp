// SPDX-License-Identifier: MIT
// Writing a whole file through a temporary and a rename, and telling one file by any of its names.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "scenario/safe_write.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// Tests replacing a file's contents and recognising a file under another name, against real files
// in a scratch folder. The fixture makes an empty folder before each test and deletes it
// afterwards; its helpers build paths, write and read files, and count what the folder holds. That
// count is how a leftover temporary file is noticed. Umask and signal handlers belong to the whole
// process, so the tests that change them put them back before their checks.
class SafeWrite : public ::testing::Test {
protected:
    // The process number and test name keep test programs running at the same time out of each
    // other's folders. The folder is removed first because an earlier process with the same number
    // may have left one behind.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vksafe-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    // A file that cannot be opened reads as an empty string, just like an empty file.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line of a test runs.
    static void put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

TEST_F(SafeWrite, ReplacesAFileKeepingItsModeAndLeavesNoTemporary) {
    // The old text is longer than the new, so writing over it without cutting the file short would
    // leave a visible tail.
    put(at("OUT.CSV"), "old contents that are longer");
    ::chmod(at("OUT.CSV").c_str(), 0640);
    std::string error;
    ASSERT_TRUE(write_whole_file(at("OUT.CSV"), "new", error)) << error;
    EXPECT_EQ(contents(at("OUT.CSV")), "new");
    struct stat info {};
    ASSERT_EQ(::stat(at("OUT.CSV").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeWrite, ANewFileTakesTheUmask) {
    // Under this umask a file created with 0666 ends up as 0640, the mode expected below.
    const mode_t old = ::umask(027);
    std::string error;
    const bool ok = write_whole_file(at("NEW.CSV"), "x", error);
    ::umask(old);
    ASSERT_TRUE(ok) << error;
    struct stat info {};
    ASSERT_EQ(::stat(at("NEW.CSV").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeWrite, ASymbolicLinkIsFollowedAndStaysALink) {
    put(at("REAL.CSV"), "old");
    // The target is relative, so it is looked up in the link's own folder and not in the current
    // one.
    fs::create_symlink("REAL.CSV", at("LINK.CSV"));
    std::string error;
    ASSERT_TRUE(write_whole_file(at("LINK.CSV"), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(at("LINK.CSV")));
    EXPECT_EQ(contents(at("REAL.CSV")), "new");
    // The link and its target make two; a third entry would be a temporary file left behind.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SafeWrite, ADeviceIsWrittenDirectly) {
    std::string error;
    EXPECT_TRUE(write_whole_file("/dev/null", "anything", error)) << error;
    // Renaming a temporary over the path would have put a regular file in place of the device.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

namespace {
void own_handler(int) {}
// The handler the signal has now.
void (*handler_of(int sig))(int) {
    // With a null new action sigaction only reports the current one and changes nothing.
    struct sigaction now {};
    ::sigaction(sig, nullptr, &now);
    return now.sa_handler;
}
}  // namespace

// During the write a signal left to its default action removes the temporary file on its way; one
// the program handles itself (vkedit gives the terminal back) keeps its handler throughout.
TEST_F(SafeWrite, OnlySignalsAtTheirDefaultAreTakenOverDuringTheWrite) {
    struct sigaction own {
    }, old_term{}, old_int{};
    own.sa_handler = own_handler;
    sigemptyset(&own.sa_mask);
    ::sigaction(SIGTERM, &own, &old_term);
    // SIGINT is set to its default explicitly, since a process can inherit it as ignored.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGINT, &dfl, &old_int);
    bool term_kept = false, int_taken = false;
    // The handlers are sampled inside the callback because that is the only moment the write is
    // under way.
    const int e = replace_through_temporary(at("OUT.BIN"), 0644, [&](int fd) {
        term_kept = handler_of(SIGTERM) == own_handler;
        int_taken = handler_of(SIGINT) != SIG_DFL;
        return write_all(fd, "x");
    });
    // This must be read before the old handlers are put back, or it would show the restored one.
    const bool int_back = handler_of(SIGINT) == SIG_DFL;
    ::sigaction(SIGTERM, &old_term, nullptr);
    ::sigaction(SIGINT, &old_int, nullptr);
    EXPECT_EQ(e, 0);
    EXPECT_TRUE(term_kept);
    EXPECT_TRUE(int_taken);
    EXPECT_TRUE(int_back);
    EXPECT_EQ(contents(at("OUT.BIN")), "x");
}

TEST_F(SafeWrite, AFailureLeavesNothingBehind) {
    std::string error;
    EXPECT_FALSE(write_whole_file(at("NO/SUCH/FOLDER/OUT.CSV"), "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(write_whole_file(dir_.string(), "x", error));  // a folder
    EXPECT_EQ(entries(), 0u);
}

TEST_F(SafeWrite, AnOutputIsFoundAmongTheInputsByAnyOfItsNames) {
    put(at("A.OB"), "a");
    put(at("B.OB"), "b");
    fs::create_hard_link(at("A.OB"), at("HARD.OB"));
    fs::create_symlink(at("B.OB"), at("SOFT.OB"));
    const std::vector<std::string> inputs{at("A.OB"), at("B.OB")};
    // The answer is the name from the input list, not the name that was asked about.
    EXPECT_EQ(output_among_inputs(at("HARD.OB"), inputs), at("A.OB"));
    EXPECT_EQ(output_among_inputs(at("SOFT.OB"), inputs), at("B.OB"));
    EXPECT_EQ(output_among_inputs((dir_ / "." / "A.OB").string(), inputs), at("A.OB"));
    EXPECT_EQ(output_among_inputs(at("NEW.OB"), inputs), std::nullopt);
    // The same contents as A.OB in a separate file must not match: identity counts, not content.
    put(at("OTHER.OB"), "a");
    EXPECT_EQ(output_among_inputs(at("OTHER.OB"), inputs), std::nullopt);
}

}  // namespace
}  // namespace vk
