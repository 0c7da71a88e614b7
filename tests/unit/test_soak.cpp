// SPDX-License-Identifier: MIT
// Random-key soak: every editor driven by random key scripts over random files. A run must not
// crash, hang or throw, must keep the length of every file, and may change only the cells its
// editor writes, to values that editor can store.
//
// VKEDIT_SOAK_RUNS (runs per editor), VKEDIT_SOAK_KEYS (keys per run), VKEDIT_SOAK_SEED and
// VKEDIT_SOAK_FIRST (first run index, to replay one run) set the size and the seed.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/script_terminal.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "scenario/scenario_file.h"
#include "screen_text.h"
#include "soak_writable.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VK_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VK_SOAK_SANITIZED 1
#endif
#if defined(VK_SOAK_SANITIZED) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VK_SOAK_DEATH_CALLBACK 1
#endif

namespace vk {
namespace {

namespace fs = std::filesystem;
using soak::EditorInfo;
using soak::Target;

// ---- Settings from the environment ----

long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (end != nullptr && *end == '\0') ? n : fallback;
}

// ---- What to say when the process dies in a run ----

char g_current_run[512];

void say_current_run() {
    if (g_current_run[0] == '\0') return;
    const ssize_t ignored = ::write(2, g_current_run, std::strlen(g_current_run));
    (void)ignored;
}

extern "C" void on_fatal_signal(int sig) {
    say_current_run();
    (void)std::signal(sig, SIG_DFL);
    (void)std::raise(sig);
}

extern "C" void on_alarm(int) {
    const char msg[] = "\nsoak: the run did not finish in time (a hang)\n";
    const ssize_t ignored = ::write(2, msg, sizeof msg - 1);
    (void)ignored;
    say_current_run();
    std::_Exit(3);
}

void install_reporters() {
    static bool done = false;
    if (done) return;
    done = true;
#ifdef VK_SOAK_DEATH_CALLBACK
    __sanitizer_set_death_callback(&say_current_run);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) (void)std::signal(sig, &on_fatal_signal);
#endif
    (void)std::signal(SIGALRM, &on_alarm);
}

// ---- The terminal: a script that also notices a loop polling an empty keyboard ----

struct Spinning {};

class SoakTerminal : public ScriptTerminal {
public:
    Key poll_key() override {
        Key k = ScriptTerminal::poll_key();
        if (k.code != 0) {
            empty_polls_ = 0;
        } else if (++empty_polls_ > 1'000'000) {
            throw Spinning{};
        }
        return k;
    }

private:
    long empty_polls_ = 0;
};

// ---- Random keys and files ----

using Rng = std::mt19937_64;

int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

void type(std::vector<Key>& keys, std::string_view text) {
    for (char c : text) keys.push_back(Key{static_cast<unsigned char>(c), false});
}

// Numbers that sit on the edges of the clamps, the number formats and the tables.
const char* const kNumbers[] = {
    "0", "1", "-1", "2", "5", "9", "10", "14", "20", "39", "40", "49", "50", "53", "54", "55", "60",
    "99", "100", "101", "109", "110", "139", "140", "150", "199", "200", "201", "221", "222", "249",
    "250", "251", "253", "255", "256", "300", "400", "799", "800", "1000", "1199", "1200", "2000",
    "2049", "2050", "10599", "10999", "9999", "32000", "32767", "-32767", "32768", "-32768", "40000",
    "99999999", "-99999999", "2147483647", "2147483648", "-2147483647", "-", "00007", "000001", "",
    "12a", "+5", " 5", "0000000001", "00000000001", "-0", "3000000000",
};

void random_text(Rng& rng, std::vector<Key>& keys, int length, bool any_byte) {
    for (int i = 0; i < length; ++i) {
        int c = any_byte ? pick(rng, 1, 255) : pick(rng, 32, 126);
        if (c == 13 || c == 27) c = 'x';  // the line ends where the generator says
        keys.push_back(Key{c, false});
    }
}

void random_token(Rng& rng, std::vector<Key>& keys) {
    // With the whole-map view's own: Shift+Tab and Shift with the cursor keys.
    static const int kExtended[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 73, 79, 81, 82, 83,
                                    84, 88, 93, 94, 98, 103, 104, 108, 113, kScanShiftTab,
                                    kScanShiftUp, kScanShiftDown, kScanShiftLeft, kScanShiftRight};
    const int roll = pick(rng, 0, 99);
    if (roll < 26) {  // a command letter
        const int c = 'a' + pick(rng, 0, 25);
        keys.push_back(Key{pick(rng, 0, 5) == 0 ? c - 32 : c, false});
    } else if (roll < 44) {  // a number entry
        type(keys, kNumbers[pick(rng, 0, static_cast<int>(std::size(kNumbers)) - 1)]);
        keys.push_back(Key{13, false});
    } else if (roll < 50) {  // a short text entry
        random_text(rng, keys, pick(rng, 0, 16), false);
        keys.push_back(Key{13, false});
    } else if (roll < 53) {  // a long line, any byte
        random_text(rng, keys, pick(rng, 60, 130), true);
        keys.push_back(Key{13, false});
    } else if (roll < 63) {  // cursor keys
        static const int kCursor[] = {72, 75, 77, 80};
        keys.push_back(Key{kCursor[pick(rng, 0, 3)], true});
    } else if (roll < 69) {  // other keys without a character
        keys.push_back(Key{kExtended[pick(rng, 0, static_cast<int>(std::size(kExtended)) - 1)], true});
    } else if (roll < 75) {
        keys.push_back(Key{13, false});
    } else if (roll < 77) {
        keys.push_back(Key{27, false});
    } else if (roll < 82) {
        keys.push_back(Key{8, false});
    } else if (roll < 88) {
        keys.push_back(Key{'0' + pick(rng, 0, 9), false});
    } else if (roll < 92) {  // keys that order above "z", spaces, punctuation
        static const char kOther[] = " {|}~\x7f-+.,;'=\t";
        keys.push_back(Key{
            static_cast<unsigned char>(kOther[pick(rng, 0, static_cast<int>(sizeof kOther) - 2)]), false});
    } else if (roll < 94) {  // any byte at all
        keys.push_back(Key{pick(rng, 1, 255), false});
    } else if (roll < 96) {  // the map editors' whole-map view: moves, paints and planes
        static const Key kView[] = {
            {kKeyUp, true}, {kKeyDown, true}, {kKeyLeft, true}, {kKeyRight, true}, {kScanShiftUp, true},
            {kScanShiftDown, true}, {kScanShiftLeft, true}, {kScanShiftRight, true}, {kScanPageDown, true},
            {kScanEnd, true}, {' '}, {' '}, {kKeyTab}, {kScanShiftTab, true}, {'3'}, {'c'}, {'u'},
        };
        keys.push_back(Key{'l'});
        for (int i = pick(rng, 3, 30); i > 0; --i) {
            if (pick(rng, 0, 9) == 0) {
                keys.push_back(Key{'='});
                type(keys, kNumbers[pick(rng, 0, static_cast<int>(std::size(kNumbers)) - 1)]);
                keys.push_back(Key{13});
            } else {
                keys.push_back(kView[pick(rng, 0, static_cast<int>(std::size(kView)) - 1)]);
            }
        }
    } else {  // a burst of spaces, to walk the pages of a list
        for (int i = pick(rng, 5, 40); i > 0; --i) keys.push_back(Key{' ', false});
    }
}

std::vector<Key> random_keys(Rng& rng, size_t count) {
    std::vector<Key> keys;
    while (keys.size() < count) random_token(rng, keys);
    keys.resize(count);
    return keys;
}

std::vector<uint8_t> random_image(Rng& rng, size_t size) {
    std::vector<uint8_t> image(size);
    switch (pick(rng, 0, 3)) {
    case 0:
    case 1:  // noise
        for (auto& b : image) b = static_cast<uint8_t>(pick(rng, 0, 255));
        break;
    case 2: {  // the values that steer look-ups and displays
        static const uint8_t kValues[] = {0, 0, 0, 0, 1, 2, 7, 'x', 'X', 'A', 36, 99, 100, 101, 103,
                                          199, 200, 201, 249, 250, 253, 254, 255};
        for (auto& b : image) b = kValues[pick(rng, 0, static_cast<int>(sizeof kValues) - 1)];
        break;
    }
    default:  // zeros with a few bytes set
        for (int i = pick(rng, 0, 200); i > 0; --i)
            image[static_cast<size_t>(pick(rng, 0, static_cast<int>(size) - 1))] =
                static_cast<uint8_t>(pick(rng, 0, 255));
        break;
    }
    return image;
}

// ---- Files ----

void write_file(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::vector<uint8_t> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

fs::path scratch_root() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

class CwdGuard {
public:
    explicit CwdGuard(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~CwdGuard() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }
    CwdGuard(const CwdGuard&) = delete;
    CwdGuard& operator=(const CwdGuard&) = delete;

private:
    fs::path old_;
};

constexpr const char* kScenarioName = "SCEN.OB";
constexpr const char* kTerrainName = "VK.MAP";
constexpr const char* kMapDataName = "DATA.MD";

// ---- One run ----

struct Outcome {
    bool stub = false;
    bool changed = false;       // the editor's own file changed
    std::string failure;        // empty when the run passed
    std::vector<Key> keys;      // the keys the editor read, session after session
};

struct Files {
    std::vector<uint8_t> scenario, terrain, mapdata;
};

Outcome soak_run(const EditorInfo& editor, uint64_t seed, size_t key_budget, const fs::path& dir) {
    Rng rng(seed);
    Outcome run;
    Files files{random_image(rng, layout::kScenarioFileSize), random_image(rng, mapgrid::kTerrainFileSize),
                random_image(rng, mapgrid::kMapDataSize)};
    write_file(dir / kScenarioName, files.scenario);
    write_file(dir / kTerrainName, files.terrain);
    write_file(dir / kMapDataName, files.mapdata);
    // Now and then the editor's own file is missing: it must run on nothing and create nothing.
    const char* own = editor.target == Target::Scenario ? kScenarioName
                      : editor.target == Target::Terrain ? kTerrainName
                                                          : kMapDataName;
    const bool missing = pick(rng, 0, 9) == 0;
    if (missing) fs::remove(dir / own);

    // Sessions: when the editor leaves, the shell would start it again; so does the soak, with
    // fresh keys, until the budget is spent.
    size_t left = key_budget;
    CwdGuard cwd(dir);
    for (int session = 0; session < 8 && left > 0; ++session) {
        std::vector<Key> keys;
        if (editor.target == Target::MapData) {
            // Mostly the map data file; now and then a name that does not exist.
            type(keys, pick(rng, 0, 9) == 0 ? "NOSUCH.MD" : kMapDataName);
            keys.push_back(Key{13, false});
        }
        for (const Key& k : random_keys(rng, left)) keys.push_back(k);
        SoakTerminal term;
        for (const Key& k : keys) term.key(k);
        Console con(term);
        bool ended = false;
        try {
            editor.run(con, kScenarioName);
        } catch (const ScriptEnded&) {
            ended = true;
        } catch (const Spinning&) {
            run.failure = "the editor polls an empty keyboard without end (a busy loop)";
        } catch (const std::exception& e) {
            run.failure = std::string("exception: ") + e.what();
        } catch (...) {
            run.failure = "an unknown exception";
        }
        const size_t used = keys.size() - term.keys_left();
        run.keys.insert(run.keys.end(), keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(used));
        if (!run.failure.empty()) break;
        if (session == 0 && test::row_text(con.screen(), 0).find("not built yet") != std::string::npos) {
            run.stub = true;
            return run;
        }
        if (ended) break;
        if (used == 0) {
            run.failure = "the editor returned without reading a key";
            break;
        }
        left = used >= left ? 0 : left - used;
    }

    // The editor's file against its cells; the other two files must not change at all.
    const EditorInfo none{"", nullptr, Target::Scenario, 0, {}};
    struct Check {
        const char* name;
        const std::vector<uint8_t>& before;
        bool own;
    };
    const Check checks[] = {{kScenarioName, files.scenario, editor.target == Target::Scenario},
                            {kTerrainName, files.terrain, editor.target == Target::Terrain},
                            {kMapDataName, files.mapdata, editor.target == Target::MapData}};
    std::string report;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != kScenarioName && name != kTerrainName && name != kMapDataName)
            report += "\n  the editor created the file " + name;
    }
    if (missing && fs::exists(dir / own)) report += std::string("\n  the editor created the missing ") + own;
    for (const Check& c : checks) {
        if (missing && c.own) continue;
        const std::vector<uint8_t> after = read_file(dir / c.name);
        if (c.own && after != c.before) run.changed = true;
        auto strays = soak::check_writes(c.own ? editor : none, c.before, after);
        for (size_t i = 0; i < strays.size() && i < 8; ++i) {
            const auto& s = strays[i];
            report += std::string("\n  ") + c.name + " byte " + std::to_string(s.offset) + ": " +
                      std::to_string(s.before) + " -> " + std::to_string(s.after) + ", " + s.why;
        }
        if (strays.size() > 8) report += "\n  ... and " + std::to_string(strays.size() - 8) + " more";
    }
    if (!report.empty() && missing) report += std::string("\n  (this run had no ") + own + ")";
    if (!report.empty())
        run.failure += (run.failure.empty() ? "" : "; ") + std::string("stray writes:") + report;
    return run;
}

uint64_t editor_seed(uint64_t base, const std::string& name, long index) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a of the name
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return base * 0x9E3779B97F4A7C15ull + h + static_cast<uint64_t>(index) * 0xD1B54A32D192ED03ull;
}

// Keeps what is needed to replay a failed run: the files as they were and the keys.
fs::path keep_failure(const EditorInfo& editor, uint64_t seed, const Outcome& run) {
    Rng rng(seed);
    const Files files{random_image(rng, layout::kScenarioFileSize),
                      random_image(rng, mapgrid::kTerrainFileSize), random_image(rng, mapgrid::kMapDataSize)};
    fs::path dir =
        fs::temp_directory_path() / ("vksoak-fail-" + std::string(editor.name) + "-" + std::to_string(seed));
    fs::create_directories(dir);
    write_file(dir / kScenarioName, files.scenario);
    write_file(dir / kTerrainName, files.terrain);
    write_file(dir / kMapDataName, files.mapdata);
    std::ofstream(dir / "keys.txt") << soak::describe_keys(run.keys) << "\n";
    return dir;
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, RandomKeys) {
    const EditorInfo* editor = soak::find_editor(GetParam());
    ASSERT_NE(editor, nullptr);
    install_reporters();
    const long runs = env_number("VKEDIT_SOAK_RUNS", 12);
    const long first = env_number("VKEDIT_SOAK_FIRST", 0);
    const size_t keys = static_cast<size_t>(env_number("VKEDIT_SOAK_KEYS", 300));
    const uint64_t base = static_cast<uint64_t>(env_number("VKEDIT_SOAK_SEED", 20240601));

    const fs::path dir = scratch_root() / ("vksoak-" + std::to_string(::getpid()) + "-" + editor->name);
    fs::create_directories(dir);
    long changed = 0;
    for (long i = first; i < first + runs; ++i) {
        const uint64_t seed = editor_seed(base, editor->name, i);
        (void)std::snprintf(
            g_current_run, sizeof g_current_run,
            "\nsoak: %s died in run %ld; replay with VKEDIT_SOAK_SEED=%llu VKEDIT_SOAK_FIRST=%ld "
            "VKEDIT_SOAK_RUNS=1 unit_tests --gtest_filter='Soak.RandomKeys/%s'\n",
            editor->name, i, static_cast<unsigned long long>(base), i, editor->name);
        alarm(60);
        const Outcome run = soak_run(*editor, seed, keys, dir);
        alarm(0);
        g_current_run[0] = '\0';
        if (run.stub) {
            fs::remove_all(dir);
            GTEST_SKIP() << editor->name << " is not built yet";
        }
        if (!run.failure.empty()) {
            const fs::path kept = keep_failure(*editor, seed, run);
            fs::remove_all(dir);
            FAIL() << editor->name << " run " << i << " (VKEDIT_SOAK_SEED=" << base
                   << " VKEDIT_SOAK_FIRST=" << i << " VKEDIT_SOAK_RUNS=1): " << run.failure
                   << "\n  files before the run and the keys: " << kept.string()
                   << "\n  keys: " << soak::describe_keys(run.keys);
        }
        if (run.changed) ++changed;
    }
    fs::remove_all(dir);
    // The soak is worth little if random keys never get a value written.
    if (runs >= 10) {
        EXPECT_GT(changed, 0) << "no run of " << editor->name << " changed its file";
    }
    RecordProperty("runs_that_wrote", static_cast<int>(changed));
}

std::vector<std::string> editor_names() {
    std::vector<std::string> names;
    for (const EditorInfo& e : soak::editors()) names.emplace_back(e.name);
    return names;
}

// cppcheck-suppress syntaxError ; its googletest rules do not take the empty name prefix
INSTANTIATE_TEST_SUITE_P(, Soak, ::testing::ValuesIn(editor_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The checker itself: it must see a byte outside the cells, a value out of range, a word out of
// range and a change of length, and pass a write that stays inside.
TEST(SoakChecker, FindsStrayWrites) {
    const EditorInfo& afv = *soak::find_editor("AFV");
    const std::vector<uint8_t> before(layout::kScenarioFileSize, 1);
    struct Case {
        const char* what;
        int32_t offset;
        uint8_t value;
        bool stray;
    };
    const Case cases[] = {
        {"weapon 1 attack 100", layout::weapon_attack.at(1), 100, false},
        {"weapon 1 attack 101", layout::weapon_attack.at(1), 101, true},
        {"weapon 0 attack (never shown)", layout::weapon_attack.at(0), 5, true},
        {"weapon 100 name = attack slot 0", layout::weapon_name.at(100), 'A', true},
        {"weapon 99 name, last byte", layout::weapon_name.at(99) + 14, 'z', false},
        {"HQ table's first byte", layout::hq_name.at(0), 2, true},
        {"pool high byte makes 32513", layout::weapon_pool.at(3) + 1, 0x7F, true},
        {"pool low byte makes 456", layout::weapon_pool.at(3), 200, false},
        {"defense 0", layout::weapon_defense.at(7), 0, true},
        {"past the tables", 55097, 2, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> after = before;
        after[static_cast<size_t>(c.offset)] = c.value;
        EXPECT_EQ(!soak::check_writes(afv, before, after).empty(), c.stray) << c.what;
    }
    std::vector<uint8_t> longer = before;
    longer.push_back(0);
    EXPECT_FALSE(soak::check_writes(afv, before, longer).empty()) << "a longer file";

    // The map data editor's side keys write 1 or 103; a 0 in the control plane is not theirs.
    const EditorInfo& map = *soak::find_editor("MAP");
    const std::vector<uint8_t> plain(mapgrid::kMapDataSize, 7);
    std::vector<uint8_t> sided = plain;
    sided[mapgrid::plane_offset(mapgrid::kPlaneControl, 10)] = 103;
    EXPECT_TRUE(soak::check_writes(map, plain, sided).empty());
    sided[mapgrid::plane_offset(mapgrid::kPlaneControl, 11)] = 0;
    EXPECT_EQ(soak::check_writes(map, plain, sided).size(), 1u);
}

// The whole run on editors made to misbehave: a stray byte, a busy loop and a grown file must each
// fail the run.
void writes_weapon_slot_0(Console& con, const std::string& name) {
    ScenarioFile f;
    f.open(name);
    for (;;) {
        if (con.wait_key() == 'b') {
            f.seek(layout::weapon_attack.at(0));
            f.write_byte(7);
        }
    }
}
void spins(Console& con, const std::string&) {
    for (;;) con.poll_key();
}
void grows_the_map(Console& con, const std::string&) {
    ScenarioFile f;
    f.open(kTerrainName);
    f.seek(mapgrid::kTerrainFileSize);
    f.write_byte(0);
    con.wait_key();
}

TEST(SoakChecker, RunsFailOnFaultyEditors) {
    const fs::path dir = scratch_root() / ("vksoak-self-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        EditorInfo editor;
        const char* expect;
    };
    const Case cases[] = {
        {{"stray", &writes_weapon_slot_0, Target::Scenario, 0, soak::find_editor("AFV")->cells},
         "weapon_attack slot 0"},
        {{"spin", &spins, Target::Scenario, 0, {}}, "busy loop"},
        {{"grow", &grows_the_map, Target::Terrain, 0, soak::find_editor("EDITMAP")->cells}, "length changed"},
    };
    for (const Case& c : cases) {
        Outcome failed;
        for (uint64_t seed = 1; seed < 20 && failed.failure.empty(); ++seed)
            failed = soak_run(c.editor, seed, 300, dir);
        EXPECT_NE(failed.failure.find(c.expect), std::string::npos)
            << c.editor.name << ": " << failed.failure;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vk
