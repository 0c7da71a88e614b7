// SPDX-License-Identifier: MIT
// Faults that come from outside while an editor is open: writes the system refuses (a file size
// limit, a full filesystem, a read-only mount), and the file truncated, removed or replaced under
// the editor. In every case the editor carries on, the screen shows the value the file holds, and
// a change that did not reach the file is never shown as saved: a notice in light magenta on row
// 23 says so after the redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "scenario/scenario_file.h"

namespace vk {
namespace {

namespace L = layout;
namespace G = mapgrid;

// Keys, and things done to the file between them (term.then): an action runs when the editor
// next waits for a key, so everything typed before it has been handled. Every screen shown is kept.
struct EditorRun : test::EditorRun {
    EditorRun() { term.keep_screens = true; }
    void weapons(const std::string& path) { run(AFV, path); }
    // The map data editor asks for its file first.
    void map_data(const std::string& path) { run(MAP, path); }
};

// The weapon editor's record 1, and a map data file with a few known bytes.
void fill_weapon_1(TempFile& t) {
    t.set_text(L::weapon_name.at(1), "Panzer IIIJ");
    t.set(L::weapon_attack.at(1), 45);
    t.set_word(L::weapon_pool.at(1), 1500);  // 0x05DC
    t.flush();
}
constexpr uint8_t kAxis = 1;
constexpr uint8_t kHq0 = 12;
void fill_map_data(TempFile& t) {
    t.set(size_t(G::plane_offset(G::kPlaneControl, 1)), kAxis);
    t.set(size_t(G::plane_offset(G::kPlaneHq, 0)), kHq0);
    t.flush();
}

// Checks that row 23 holds a notice containing `fragment`, all of it in light magenta.
::testing::AssertionResult notice_says(const Screen& s, const std::string& fragment) {
    std::string row = test::row_text(s, 23);
    row.erase(row.find_last_not_of(' ') + 1);
    if (row.find(fragment) == std::string::npos)
        return ::testing::AssertionFailure()
               << "row 23 is \"" << row << "\", expected a notice with \"" << fragment << "\"\n"
               << test::dump(s);
    return shows(s, 23, 0, row, kLightMagenta);
}
::testing::AssertionResult no_notice(const Screen& s) { return shows(s, 23, 0, std::string(kCols, ' ')); }

// Every write that reaches `limit` bytes into any file fails with EFBIG while this lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &old_action_);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        ok_ = setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        sigaction(SIGXFSZ, &old_action_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    struct sigaction old_action_ {};
    bool ok_ = false;
};

TEST(FaultWrite, RefusedPastAFileSizeLimitShowsTheStoredValueAndANotice) {
    struct Case {
        std::string what;
        bool map_data;
        rlim_t limit;
        std::string keys;
        int row, col;
        std::string shown;       // the value the file holds afterwards, as the screen shows it
        std::string notice;
        size_t offset;           // the bytes the file holds there afterwards
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"weapon attack byte past the limit",
         false,
         11000,
         "b77\r",
         4,
         25,
         "    45",
         "could not be written: File too large",
         size_t(L::weapon_attack.at(1)),
         {45}},
        // The low byte lands below the limit, the high byte does not: the word stored is 0x05D0.
        {"weapon pool word across the limit",
         false,
         11603,
         "f2000\r",
         8,
         25,
         "  1488",
         "only in part",
         size_t(L::weapon_pool.at(1)),
         {0xD0, 0x05}},
        // "Tiger II" and its zero byte: five bytes land, the rest of the old name stays.
        {"weapon name across the limit",
         false,
         9720,
         "aTiger II\r",
         3,
         25,
         "Tigerr IIIJ  ",
         "only in part",
         size_t(L::weapon_name.at(1)),
         {'T', 'i', 'g', 'e', 'r', 'r', ' ', 'I', 'I', 'I', 'J', 0}},
        {"map data convert v",
         true,
         11000,
         "v",
         6,
         20,
         "     1    Axis",
         "could not be written: File too large",
         size_t(G::plane_offset(G::kPlaneControl, 1)),
         {kAxis}},
        {"map data HQ entry",
         true,
         33000,
         "d77\r",
         8,
         20,
         num(kHq0),
         "could not be written: File too large",
         size_t(G::plane_offset(G::kPlaneHq, 0)),
         {kHq0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile t(c.map_data ? size_t(G::kMapDataSize) : size_t(L::kScenarioFileSize));
        c.map_data ? fill_map_data(t) : fill_weapon_1(t);
        EditorRun run;
        if (c.map_data) run.term.type(t.path() + "\r");
        run.term.type(c.keys).press(kKeyRight).press(kKeyLeft);  // a step away and back: a fresh screen
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.ok());
            c.map_data ? run.map_data(t.path()) : run.weapons(t.path());
        }
        const std::vector<uint8_t> file = t.read();
        ASSERT_EQ(file.size(), t.image().size());
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + long(c.offset),
                                       file.begin() + long(c.offset + c.bytes.size())),
                  c.bytes);
        // The screen after the edit: the stored value, and the notice. Two screens follow it, one
        // after Right and one after Left (the map data editor ignores both keys).
        const size_t keys_after = 2;
        ASSERT_GT(run.term.screens.size(), keys_after);
        const Screen& after = run.term.screens[run.term.screens.size() - 1 - keys_after];
        EXPECT_TRUE(shows(after, c.row, c.col, c.shown)) << test::dump(after);
        EXPECT_TRUE(notice_says(after, c.notice));
        // Said once: the next screen drawn from the file has no notice.
        if (!c.map_data) {
            EXPECT_TRUE(no_notice(run.last()));
        }
        // Other bytes untouched.
        for (size_t i = 0; i < file.size(); ++i)
            if (i < c.offset || i >= c.offset + c.bytes.size()) {
                ASSERT_EQ(file[i], t.image()[i]) << "offset " << i;
            }
    }
}

// A file cut short under the editor reads as its end (zeros, empty names); a write past the new
// end extends it and what is shown is what was written.
TEST(FaultFile, TruncatedUnderTheEditorReadsAsItsEndAndWritesExtendIt) {
    {
        TempFile t;
        fill_weapon_1(t);
        EditorRun run;
        run.term.then([&] { ASSERT_EQ(::truncate(t.path().c_str(), 0), 0); })
            .press(kKeyRight)
            .press(kKeyLeft)
            .type("b77\r");
        run.weapons(t.path());
        ASSERT_GE(run.term.screens.size(), 3u);
        const Screen& cut = run.term.screens[run.term.screens.size() - 3];
        EXPECT_TRUE(shows(cut, 3, 25, std::string(13, ' ')));  // no name
        EXPECT_TRUE(shows(cut, 4, 25, "     0"));
        EXPECT_TRUE(shows(cut, 8, 25, "     0"));  // the pool word, not its last value
        EXPECT_TRUE(shows(run.last(), 4, 25, "    77"));
        EXPECT_TRUE(no_notice(run.last()));
        const std::vector<uint8_t> file = t.read();
        ASSERT_EQ(file.size(), size_t(L::weapon_attack.at(1)) + 1);
        EXPECT_EQ(file.back(), 77);
    }
    {
        TempFile t{size_t(G::kMapDataSize)};
        fill_map_data(t);
        EditorRun run;
        run.term.type(t.path() + "\r")
            .then([&] { ASSERT_EQ(::truncate(t.path().c_str(), 100), 0); })
            .type("xv");
        run.map_data(t.path());
        EXPECT_TRUE(shows(run.last(), 4, 20, "     2"));
        EXPECT_TRUE(shows(run.last(), 6, 20, "   103    Allied"));
        EXPECT_TRUE(shows(run.last(), 8, 20, "     0"));
        EXPECT_TRUE(no_notice(run.last()));
        const std::vector<uint8_t> file = t.read();
        ASSERT_EQ(file.size(), size_t(G::plane_offset(G::kPlaneControl, 2)) + 1);
        EXPECT_EQ(file.back(), 103);
    }
}

// The file removed, or replaced by another under its name (as a program that saves through a new
// file and a rename does), while the weapon editor is open: the edit cannot reach the file of
// that name, so the editor must say the change was not saved and show what the file holds.
TEST(FaultFile, RemovedOrReplacedUnderTheEditorSaysTheChangeIsNotSaved) {
    struct Case {
        std::string what;
        std::function<void(const TempFile&)> act;
    };
    const std::vector<Case> cases = {
        {"removed", [](const TempFile& t) { ASSERT_EQ(::unlink(t.path().c_str()), 0); }},
        {"replaced", [](const TempFile& t) {
             const std::string copy = (t.dir() / "copy").string();
             std::filesystem::copy_file(t.path(), copy);
             ASSERT_EQ(::rename(copy.c_str(), t.path().c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile t;
        fill_weapon_1(t);
        EditorRun run;
        run.term.then([&] { c.act(t); }).type("b77\r");
        run.weapons(t.path());
        EXPECT_TRUE(shows(run.last(), 4, 25, "    45")) << test::dump(run.last());
        EXPECT_FALSE(no_notice(run.last()));
        EXPECT_TRUE(shows(run.last(), 23, 0, "The", kLightMagenta));
    }
}

// The name is looked up once a burst of keys: at the first write after each wait, and at every
// write outside a burst. A file replaced while the editor waits is never written, and a look-up that
// found it replaced is not taken for one that found it in place.
TEST(FaultFile, TheNameIsLookedUpAtTheFirstWriteAfterEveryWait) {
    const auto replace = [](const TempFile& t) {
        const std::string copy = (t.dir() / "copy").string();
        std::filesystem::copy_file(t.path(), copy);
        ASSERT_EQ(::rename(copy.c_str(), t.path().c_str()), 0);
    };
    for (const bool in_bursts : {false, true}) {
        SCOPED_TRACE(in_bursts ? "in bursts" : "outside bursts");
        TempFile t(8);
        ScenarioFile f;
        f.open(t.path());
        if (in_bursts) begin_write_burst();
        f.seek(1);
        f.write_byte(5);
        f.write_byte(6);
        ASSERT_EQ(f.last_error(), FileError::None);
        if (in_bursts) end_write_burst();  // a wait for a key
        replace(t);
        if (in_bursts) begin_write_burst();
        f.seek(3);
        f.write_byte(7);
        EXPECT_EQ(f.last_error(), FileError::FileReplaced);
        f.write_byte(7);
        EXPECT_EQ(f.last_error(), FileError::FileReplaced);
        end_write_burst();
        const std::vector<uint8_t> bytes = t.read();
        EXPECT_EQ(bytes[3], 0);
    }
}

// A tmpfs of `kib` KiB in a private mount namespace of this process, for the faults only a file
// system can make: full, or mounted read-only. Skips where mounting is not allowed.
class SmallFilesystem {
public:
    explicit SmallFilesystem(int kib) {
        static const bool private_ns = ::unshare(CLONE_NEWNS) == 0 &&
                                       ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!private_ns) return;
        dir_ = std::filesystem::temp_directory_path() / ("vkfs-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(counter()++));
        std::filesystem::create_directories(dir_);
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove(dir_, ec);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A file of `size` bytes with no blocks behind it: every byte reads 0, every write needs space.
    std::string sparse_file(const std::string& name, off_t size) const {
        std::string p = path(name);
        const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return p;
    }
    // Fills every free block.
    void fill() const {
        const int fd = ::open(path("filler").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }
    bool remount_read_only() const {
        return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
    bool mounted_ = false;
};

TEST(FaultWrite, FullFilesystemShowsTheStoredValueAndANotice) {
    SmallFilesystem fs(256);
    if (!fs.mounted()) GTEST_SKIP() << "no permission to mount a tmpfs in a private namespace";
    const std::string ob = fs.sparse_file("FULL.OB", L::kScenarioFileSize);
    const std::string md = fs.sparse_file("FULL.MD", G::kMapDataSize);
    fs.fill();
    {
        EditorRun run;
        run.term.type("b77\r").type("f9\r");
        run.weapons(ob);
        // The screen drawn after the attack edit: the first to carry a notice.
        const auto first_notice =
            std::find_if(run.term.screens.begin(), run.term.screens.end(),
                         [](const Screen& s) { return s.at(23, 0).attr == kLightMagenta; });
        ASSERT_NE(first_notice, run.term.screens.end());
        const Screen& attack = *first_notice;
        EXPECT_TRUE(shows(attack, 4, 25, "     0"));
        EXPECT_TRUE(notice_says(attack, "could not be written: No space left on device"));
        EXPECT_TRUE(shows(run.last(), 8, 25, "     0"));
        EXPECT_TRUE(notice_says(run.last(), "No space left on device"));
    }
    {
        EditorRun run;
        run.term.type(md + "\r").type("v");
        run.map_data(md);
        EXPECT_TRUE(shows(run.last(), 4, 20, "     1"));
        EXPECT_TRUE(shows(run.last(), 6, 20, "     0      "));
        EXPECT_TRUE(notice_says(run.last(), "could not be written: No space left on device"));
    }
    ScenarioFile check;
    check.open(ob);
    check.seek(L::weapon_attack.at(1));
    EXPECT_EQ(check.read_byte(), 0);
}

// Root may write any file whatever its mode; a read-only mount stops even root. The editors open
// the file for reading, show its values, say so at the start, and refuse every edit with a notice.
TEST(FaultWrite, ReadOnlyMountShowsValuesAndRefusesEdits) {
    SmallFilesystem fs(256);
    if (!fs.mounted()) GTEST_SKIP() << "no permission to mount a tmpfs in a private namespace";
    const std::string ob = fs.sparse_file("RO.OB", L::kScenarioFileSize);
    const std::string md = fs.sparse_file("RO.MD", G::kMapDataSize);
    {
        ScenarioFile f;
        f.open(ob);
        f.seek(L::weapon_attack.at(1));
        f.write_byte(45);
        f.close();
        f.open(md);
        f.seek(G::plane_offset(G::kPlaneControl, 1));
        f.write_byte(kAxis);
    }
    ASSERT_TRUE(fs.remount_read_only());
    {
        EditorRun run;
        run.term.type("b77\r");
        run.weapons(ob);
        ASSERT_GE(run.term.screens.size(), 2u);
        EXPECT_TRUE(shows(run.term.screens.front(), 4, 25, "    45"));
        EXPECT_TRUE(notice_says(run.term.screens.front(), "reading only"));
        EXPECT_TRUE(shows(run.last(), 4, 25, "    45"));
        EXPECT_TRUE(notice_says(run.last(), "reading only: nothing was written"));
    }
    {
        EditorRun run;
        run.term.type(md + "\r").type("v");
        run.map_data(md);
        EXPECT_TRUE(shows(run.last(), 6, 20, "     1    Axis"));
        EXPECT_TRUE(notice_says(run.last(), "reading only: nothing was written"));
    }
}

}  // namespace
}  // namespace vk
