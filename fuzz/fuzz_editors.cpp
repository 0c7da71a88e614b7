// SPDX-License-Identifier: MIT
// One editor driven by a short key script over an arbitrary file image.
//
// Input: byte 0 picks the editor (low 7 bits, modulo 15) and, with its top bit set, repeats the
// image to the full size of the editor's file; otherwise the image is used as it is, of any
// length. Byte 1 is the length of the script that follows (at most 24 bytes are taken); every
// byte after the script is the image. The script is read as a series of commands of that
// editor: a stepping key or a key the record screen ignores, a number entry (typed digits, or
// raw characters that may be refused and asked again), a name entry of any characters, a choice
// menu with keys it ignores before the choice, and at most one list, walked for a page or two
// (now and then to its last page) and left by "q", by "s" and a number, or by its end.
// Each command leaves the editor on its record screen whatever the file holds, so the script
// ends on the key that leaves the editor: an editor that leaves sooner or still waits for keys
// has read its keys some other way. Afterwards only the cells that editor writes may have
// changed. The script runs twice: key by key, the screen drawn before every key, and typed ahead,
// every key pending from the start; both must leave the same bytes in the file and show the same
// screen when the key that leaves is asked for.
// VKEDIT_FUZZ_EDITOR=<name> pins the editor; VKEDIT_FUZZ_KEYS=1 prints each script.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/script_terminal.h"
#include "editors/editors.h"
#include "screen_text.h"
#include "soak_writable.h"

namespace {

namespace fs = std::filesystem;
using vk::Key;
using vk::soak::EditorInfo;
using vk::soak::Target;

// ---- What each editor's record screen takes ----

enum class Does {
    Key,        // one key that never asks for more (a step, a redraw, a key that is ignored)
    Ignored,    // one key the screen ignores, picked by the script
    Number,     // the key, then a 16-bit number entry
    Location,   // the key, then a 32-bit number entry (a record number, an "xxyy" location)
    Name,       // the key, then a text entry of any characters
    List,       // the key, then some pages, then "q", "s" and a number, or the end
    Attach,     // the attached-to menu: ignored keys, then a, b, c (each a number entry) or q
    Readiness,  // the readiness menu: ignored keys, then a or b and a number entry
    HqDelay,    // the HQ/delay menu: ignored keys, then a or b and a number entry, or another key
};

struct Command {
    Does does;
    Key key;
    int pauses = 0;      // lists: the number of pages that wait for a key
    bool s_ok = false;   // lists: "s" leaves the list (selecting or not)
    bool q_ok = true;    // lists: "q" leaves the list
};

struct Grammar {
    std::vector<Command> commands;
    std::vector<Command> lists;  // a page of a list costs as much as ten record screens
    std::vector<Key> opening;    // typed before the first command
    Key leave;
    bool map_keys = false;  // keys arrive lower-cased, extended ones as their letter; Esc is ignored
};

Key ch(char c) { return Key{static_cast<unsigned char>(c), false}; }
Key scan(int code) { return Key{code, true}; }

Command key(const Key& k) { return {Does::Key, k}; }
Command number(char c) { return {Does::Number, ch(c)}; }
Command name(char c) { return {Does::Name, ch(c)}; }
Command list(char c, int pauses, bool s_ok, bool q_ok = true) {
    return {Does::List, ch(c), pauses, s_ok, q_ok};
}
Command menu(Does does, char c) { return {does, ch(c)}; }

// Number fields for each of `letters`, name fields for `names`.
void fields(std::vector<Command>& out, std::string_view letters, std::string_view names = "") {
    for (char c : letters) out.push_back(number(c));
    for (char c : names) out.push_back(name(c));
}

// What every record screen with a number shares: the four stepping keys (as scan codes and as
// the letters of their codes), select, redraw and a key picked by the script.
Grammar record(const std::vector<Command>& own) {
    Grammar g;
    g.commands = {key(scan(72)), key(scan(75)), key(scan(77)), key(scan(80)), key(ch('M')), key(ch('K')),
                  key(ch('{')),  {Does::Location, ch('s')},    {Does::Ignored, {}}};
    for (const Command& c : own) (c.does == Does::List ? g.lists : g.commands).push_back(c);
    g.leave = ch('\x1b');
    return g;
}

// The pool block and the scenario header: no number, no stepping, no select.
Grammar single(std::string_view letters) {
    Grammar g;
    g.commands = {key(ch('{')), {Does::Ignored, {}}};
    fields(g.commands, letters);
    g.leave = ch('\x1b');
    return g;
}

Grammar map_editor(std::string_view steps, std::string_view letters, std::string_view names) {
    Grammar g;
    g.map_keys = true;
    g.commands = {{Does::Location, ch('s')}, {Does::Ignored, {}}, key(scan(72)), key(scan(77))};
    for (char c : steps) g.commands.push_back(key(ch(c)));
    fields(g.commands, letters, names);
    g.leave = ch('q');
    return g;
}

std::map<std::string, Grammar> build_grammars() {
    std::map<std::string, Grammar> all;
    std::vector<Command> c;

    c = {list('v', 5, true)};
    fields(c, "bcdef", "a");
    c.push_back(name('/'));  // find by name
    all["AFV"] = record(c);

    c = {list('v', 55, true),       list('w', 5, true),          list('x', 3, true), list('y', 37, true),
         list('z', 10, true),       menu(Does::Attach, 'd'),     menu(Does::Readiness, 'h')};
    fields(c, "bcefg", "a");
    c.push_back(name('/'));  // find by name
    all["SUB"] = record(c);

    c = {list('v', 37, true), list('w', 10, true), list('x', 3, true), menu(Does::Readiness, 'f'),
         key(ch('o')), key(ch('p')), key(ch('r'))};
    fields(c, "bcdeghijk", "a");
    c.push_back(name('/'));  // find by name
    all["DIV"] = record(c);

    c = {list('v', 10, true), list('x', 3, true)};
    fields(c, "bcdefghij", "a");
    c.push_back(name('/'));  // find by name
    all["C"] = record(c);

    c = {list('v', 13, true)};
    fields(c, "abcd");
    c.push_back(key(ch('/')));  // no names: ignored
    all["U"] = record(c);

    c = {list('v', 3, true), list('w', 5, false)};
    fields(c, "bcdefghijk", "a");
    c.push_back(name('/'));  // find by name
    all["HQ"] = record(c);

    c = {list('v', 3, true), key(ch('n')), key(ch('l'))};
    fields(c, "bcdefghij", "aw");
    c.push_back(name('/'));  // find by name
    all["AC"] = record(c);
    all["AC"].leave = ch('q');

    c = {list('v', 10, true), list('w', 3, false), list('x', 3, false), menu(Does::HqDelay, 'c')};
    fields(c, "bdefgh", "a");
    c.push_back(name('/'));  // find by name
    all["AG"] = record(c);

    c = {list('v', 5, true)};
    fields(c, "bcde", "a");
    c.push_back(name('/'));  // find by name
    all["CDR"] = record(c);

    c = {list('v', 7, true, false)};
    fields(c, "bxy", "a");
    c.push_back(name('/'));  // find by name
    all["CITY"] = record(c);

    c = {list('v', 20, true), list('w', 5, false), list('x', 3, false), list('z', 7, false)};
    fields(c, "abcde");
    c.push_back(key(ch('/')));  // no names: ignored
    all["F"] = record(c);

    all["P"] = single("abcdefghijkl");
    all["SCN"] = single("abcdefghij");
    for (const char* ed : {"P", "SCN"}) all[ed].commands.push_back(key(ch('/')));

    all["EDITMAP"] = map_editor("xzyt", "a", "");
    all["MAP"] = map_editor("xzytvfnh", "acde", "b");
    for (char typed : std::string_view("M.MD\r")) all["MAP"].opening.push_back(ch(typed));
    return all;
}

// ---- The script ----

// The script bytes, read one at a time; zeros once they run out.
struct Reader {
    const uint8_t* at;
    const uint8_t* end;
    bool done() const { return at >= end; }
    uint8_t byte() { return at < end ? *at++ : 0; }
};

// A key the screen (or a menu) ignores: a code below "A", between "Z" and "a", or from 128 up;
// letters and the codes from "a" to DEL become codes below "A". Esc leaves a record screen, so
// there it becomes a space; so does "/", which finds a name in the editors with names.
Key ignored_key(Reader& r, bool esc_ok) {
    int code = r.byte();
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 127)) code -= 64;
    if ((!esc_ok && code == vk::kKeyEsc) || code == '/') code = ' ';
    return Key{code, false};
}

// A number entry: either typed digits of a value that is always taken, or up to 11 raw
// characters (codes below 32 typed as glyphs, so Enter ends only where we put it; 0 stands for
// Backspace) that may be refused, ended by Enter or given up by Esc, then "0" so that a refused
// entry is taken at the second asking; "0" and Enter do nothing on the record screen when the
// first was taken or given up. Where the
// entry may not be asked for at all (after "s" in a list that leaves without selecting), only
// digits are typed.
void number_entry(std::vector<Key>& keys, Reader& r, bool wide, bool raw_ok = true) {
    const uint8_t mode = r.byte();
    if (raw_ok && (mode & 1) != 0) {
        const int n = (mode >> 1) % 12;
        for (int i = 0; i < n; ++i) {
            const uint8_t b = r.byte();
            keys.push_back(b == 0 ? ch('\b') : Key{b, false, b < 32});
        }
        keys.push_back(ch((mode & 0x80) != 0 ? '\x1b' : '\r'));
        keys.push_back(ch('0'));
        keys.push_back(ch('\r'));
        return;
    }
    int64_t value = 0;
    if (wide) {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u = (u << 8) | r.byte();
        value = static_cast<int32_t>(u);
        if (value == INT32_MIN) value = INT32_MAX;
    } else if ((mode & 2) != 0) {
        value = static_cast<int8_t>(r.byte());
    } else {
        value = static_cast<int16_t>(static_cast<uint16_t>(r.byte() << 8 | r.byte()));
        if (value == INT16_MIN) value = INT16_MAX;
    }
    for (char c : std::to_string(value)) keys.push_back(ch(c));
    keys.push_back(ch('\r'));
}

// A name of up to 39 characters, any codes (0 stands for Backspace), ended by Enter or, one
// time in four, given up by Esc.
void name_entry(std::vector<Key>& keys, Reader& r) {
    const uint8_t head = r.byte();
    const int n = head % 40;
    for (int i = 0; i < n; ++i) {
        const uint8_t b = r.byte();
        keys.push_back(b == 0 ? ch('\b') : Key{b, false, b < 32});
    }
    keys.push_back(ch((head & 0xC0) == 0xC0 ? '\x1b' : '\r'));
}

constexpr int kNearPages = 2;

void command(std::vector<Key>& keys, Reader& r, const Grammar& g, bool& listed) {
    // One command in eight opens a list, and one list at most is opened in a script.
    const uint8_t pick = r.byte();
    const bool a_list = !g.lists.empty() && pick < 32 && !listed;
    const Command& c = a_list ? g.lists[pick % g.lists.size()] : g.commands[pick % g.commands.size()];
    listed = listed || a_list;
    if (c.does == Does::Ignored) {
        keys.push_back(ignored_key(r, g.map_keys));
        return;
    }
    keys.push_back(c.key);
    switch (c.does) {
    case Does::Key:
    case Does::Ignored:
        return;
    case Does::Number:
        return number_entry(keys, r, false);
    case Does::Location:
        return number_entry(keys, r, true);
    case Does::Name:
        return name_entry(keys, r);
    case Does::List: {
        // Most walks stay within the first few pages, where every kind of row and the end of
        // the short lists already show; a page byte of 255 reaches every page of a long one.
        const uint8_t b = r.byte();
        const bool far = b == 255;
        const int reach = far ? c.pauses : std::min(c.pauses, kNearPages);
        const int pages = (far ? r.byte() : b) % reach;
        keys.insert(keys.end(), static_cast<size_t>(pages), ch(' '));
        const uint8_t how = r.byte();
        const bool ways[3] = {c.q_ok, c.s_ok, far || c.pauses - pages <= kNearPages};
        int way = how % 3;
        while (!ways[way]) way = (way + 1) % 3;
        if (way == 0) {
            keys.push_back(ch((how & 4) ? 'Q' : 'q'));
        } else if (way == 1) {
            keys.push_back(ch('s'));
            number_entry(keys, r, true, false);
        } else {
            keys.insert(keys.end(), static_cast<size_t>(c.pauses - pages), ch(' '));
        }
        return;
    }
    case Does::Attach:
    case Does::Readiness:
    case Does::HqDelay: {
        const uint8_t b = r.byte();
        for (int i = 0; i < (b & 3); ++i) keys.push_back(ignored_key(r, true));
        static constexpr char kChoices[] = "abABqx{";
        const int choices = c.does == Does::Attach ? 5 : c.does == Does::Readiness ? 4 : 7;
        const char choice = kChoices[(b >> 2) % choices];
        // The attached-to menu takes a, b and c; c stands where A would.
        keys.push_back(ch(c.does == Does::Attach && choice == 'A' ? 'c' : choice));
        if (choice != 'q' && choice != 'x' && choice != '{') number_entry(keys, r, false);
        return;
    }
    }
}

std::vector<Key> build_script(const Grammar& g, Reader r) {
    std::vector<Key> keys = g.opening;
    bool listed = false;
    while (!r.done()) command(keys, r, g, listed);
    keys.push_back(g.leave);
    return keys;
}

// A short script: each command is a few keys, so a run stays well under a millisecond.
constexpr size_t kMaxScript = 24;

// ---- The files ----

fs::path g_dir;
std::string g_home;
const EditorInfo* g_pinned = nullptr;
bool g_show_keys = false;

void remove_dir() {
    std::error_code ec;
    fs::remove_all(g_dir, ec);
}

// The scratch file of each kind stays open for the whole run: each input rewrites it in place.
int scratch_fd(const char* file) {
    static std::map<std::string, int> fds;
    auto [it, added] = fds.emplace(file, -1);
    if (added) {
        it->second = ::open((g_dir / file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (it->second < 0) {
            std::perror("fuzz_editors: scratch file");
            std::abort();
        }
    }
    return it->second;
}

void put_image(int fd, const std::vector<uint8_t>& image) {
    if (::ftruncate(fd, static_cast<off_t>(image.size())) != 0 ||
        ::pwrite(fd, image.data(), image.size(), 0) != static_cast<ssize_t>(image.size())) {
        std::perror("fuzz_editors: writing the image");
        std::abort();
    }
}

void get_image(int fd, std::vector<uint8_t>& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) std::abort();
    out.resize(static_cast<size_t>(st.st_size));
    if (::pread(fd, out.data(), out.size(), 0) != static_cast<ssize_t>(out.size())) {
        std::perror("fuzz_editors: reading the image back");
        std::abort();
    }
}

std::string describe(const std::vector<Key>& keys) { return vk::soak::describe_keys(keys); }

// A script that keeps the screen as it stands when the last key is asked for, every draw still
// pending run first.
class LeavingTerminal : public vk::ScriptTerminal {
public:
    vk::Console* con = nullptr;
    vk::Screen before_leaving;
    Key wait_key(const vk::Screen& screen) override {
        if (keys_left() == 1) {
            con->settle();
            before_leaving = std::as_const(*con).screen();
        }
        return ScriptTerminal::wait_key(screen);
    }
};

struct Run {
    bool ended = false;     // the keys ran out while the editor still waited
    size_t keys_left = 0;   // the keys the editor left unread
    bool stub = false;      // an editor not built yet: one line, and it leaves at the first key
    vk::Screen before_leaving;
};

Run run_editor(const EditorInfo& editor, const std::vector<Key>& keys, bool ahead) {
    LeavingTerminal term;
    term.typed_ahead(ahead);
    for (const Key& k : keys) term.key(k);
    vk::Console con(term);
    term.con = &con;
    Run run;
    vk::forget_run_memory();  // both runs of a script start alike
    if (::chdir(g_dir.c_str()) != 0) std::abort();
    try {
        editor.run(con, "S.OB");
    } catch (const vk::ScriptEnded&) {
        run.ended = true;
    }
    if (::chdir(g_home.c_str()) != 0) std::abort();
    run.keys_left = term.keys_left();
    run.stub = vk::test::row_text(std::as_const(con).screen(), 0).find("not built yet") != std::string::npos;
    run.before_leaving = term.before_leaving;
    return run;
}

[[noreturn]] void fail(const EditorInfo& editor, const std::vector<Key>& keys) {
    (void)std::fprintf(stderr, "fuzz_editors: %s, keys: %s\n", editor.name, describe(keys).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::error_code ec;
    const fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    g_dir = root / ("vkfuzz-" + std::to_string(::getpid()));
    fs::create_directories(g_dir);
    if (std::atexit(&remove_dir) != 0) std::abort();
    g_home = fs::current_path().string();
    // Runs happen inside the scratch folder (the terrain editor opens VK.MAP from the current
    // one), so a crash file must not land there: unless told otherwise, it goes where we started.
    bool has_prefix = false;
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) has_prefix = true;
    if (!has_prefix) {
        static std::string prefix = "-artifact_prefix=" + g_home + "/";
        static std::vector<char*> args;
        args.assign(*argv, *argv + *argc);
        args.push_back(prefix.data());
        args.push_back(nullptr);
        *argv = args.data();
        ++*argc;
    }
    if (const char* pin = std::getenv("VKEDIT_FUZZ_EDITOR")) {
        g_pinned = vk::soak::find_editor(pin);
        if (g_pinned == nullptr) {
            (void)std::fprintf(stderr, "fuzz_editors: no editor named %s\n", pin);
            std::exit(2);
        }
    }
    const char* show = std::getenv("VKEDIT_FUZZ_KEYS");
    g_show_keys = show != nullptr && *show != '\0' && *show != '0';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::map<std::string, Grammar> grammars = build_grammars();
    const auto& editors = vk::soak::editors();
    const uint8_t selector = size > 0 ? data[0] : 0;
    const EditorInfo& editor = g_pinned ? *g_pinned : editors[(selector & 0x7F) % editors.size()];
    const size_t script_size = size > 1 ? std::min({static_cast<size_t>(data[1]), kMaxScript, size - 2}) : 0;
    const uint8_t* script = data + std::min<size_t>(size, 2);
    const uint8_t* body = script + script_size;
    const size_t body_size = size - static_cast<size_t>(body - data);
    const std::vector<Key> keys = build_script(grammars.at(editor.name), {script, script + script_size});
    if (g_show_keys)
        (void)std::fprintf(stderr, "fuzz_editors: %s, keys: %s\n", editor.name, describe(keys).c_str());

    static std::vector<uint8_t> image, after;
    image.assign(body, body + body_size);
    if ((selector & 0x80) != 0) {
        image.resize(static_cast<size_t>(editor.file_size));
        // Doubling copies: the body, then twice it, four times, ... up to the full size.
        for (size_t filled = body_size; filled > 0 && filled < image.size(); filled *= 2)
            std::memcpy(image.data() + filled, image.data(), std::min(filled, image.size() - filled));
    }
    const char* file = editor.target == Target::Terrain   ? "VK.MAP"
                       : editor.target == Target::MapData ? "M.MD"
                                                          : "S.OB";
    const int fd = scratch_fd(file);
    put_image(fd, image);

    const Run run = run_editor(editor, keys, false);
    if (!run.stub && (run.ended || run.keys_left != 0)) {
        (void)std::fprintf(stderr, "fuzz_editors: %s %s with %zu of %zu keys left\n", editor.name,
                     run.ended ? "was still waiting for keys" : "left", run.keys_left, keys.size());
        fail(editor, keys);
    }

    // Only the editor's cells may change. Bytes past the end of a short image read as zeros, and
    // a write there lengthens the file, so the image is compared as if zero-filled to the new end.
    get_image(fd, after);
    if (after.size() < image.size()) {
        (void)std::fprintf(stderr, "fuzz_editors: %s cut the file from %zu to %zu bytes\n", editor.name,
                           image.size(), after.size());
        fail(editor, keys);
    }
    const std::vector<uint8_t> written = after;

    // Typed ahead, from the same image: the same screen and the same bytes.
    put_image(fd, image);
    const Run ahead = run_editor(editor, keys, true);
    get_image(fd, after);
    if (ahead.ended != run.ended || ahead.keys_left != run.keys_left ||
        ahead.before_leaving != run.before_leaving || after != written) {
        (void)std::fprintf(stderr, "fuzz_editors: %s typed ahead %s\n", editor.name,
                     after != written ? "wrote other bytes" : "ended on another screen");
        fail(editor, keys);
    }

    image.resize(written.size(), 0);
    if (image == written) return 0;
    const auto strays = vk::soak::check_writes(editor, image, written);
    for (const auto& stray : strays)
        (void)std::fprintf(stderr, "fuzz_editors: %s changed byte %d from %d to %d: %s\n", editor.name,
                           stray.offset, stray.before, stray.after, stray.why.c_str());
    if (!strays.empty()) fail(editor, keys);
    return 0;
}
