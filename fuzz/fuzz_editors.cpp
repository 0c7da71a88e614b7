// Every editor's screens, lists and menus drawn from an arbitrary file image.
//
// Input: the first byte picks the editor (low 7 bits, modulo 15) and, with its top bit set,
// repeats the rest of the input to the full size of the editor's file; otherwise the rest is the
// file image as it is, of any length. The editor then runs a fixed key script that visits the
// record screens, steps, selects the lowest and highest numbers, walks every page of every
// list, opens the reference lists, help lists and choice menus, edits on the last record and
// leaves. Afterwards only the cells that editor writes may have changed. VKEDIT_FUZZ_EDITOR=<name>
// pins the editor.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/script_terminal.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "soak_writable.h"

namespace {

namespace fs = std::filesystem;
using vk::Key;
using vk::soak::EditorInfo;
using vk::soak::Target;

struct Script {
    std::vector<Key> keys;
    Script& t(std::string_view text) {
        for (char c : text) keys.push_back(Key{static_cast<unsigned char>(c), false});
        return *this;
    }
    Script& p(int scan) {
        keys.push_back(Key{scan, true});
        return *this;
    }
    // A list opened with `key` and walked through all its pages, then once more ended by "q".
    Script& list(char key, int pages) {
        t(std::string(1, key)).t(std::string(static_cast<size_t>(pages + 1), ' '));
        return t(std::string(1, key)).t(" q");
    }
    // A number entry.
    Script& n(std::string_view number) { return t(number).t("\r"); }
};

constexpr char kLongName[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The record editors share a walk: step both ways over the first record, select the lowest
// and the highest numbers and step from there, redraw the values.
void walk(Script& s) {
    s.p(77).p(77).p(72).p(75).p(80).p(75).p(75).t("MK");
    s.t("s").n("-99999999").p(75).p(80);
    s.t("s").n("0");
    s.t("s").n("99999999").p(77).t("{").t("s").n("99999999").p(75);
}

// The same fields edited on the first and on the highest record.
void edits(Script& s, std::string_view letters, std::string_view name_letters) {
    for (const char* number : {"1", "99999"}) {
        s.t("s").n(number);
        for (char c : letters) {
            s.t(std::string(1, c));
            if (name_letters.find(c) != std::string_view::npos)
                s.n(kLongName);
            else
                s.n(number[0] == '1' ? "-5" : "32767");
        }
    }
}

std::map<std::string, std::vector<Key>> build_scripts() {
    std::map<std::string, std::vector<Key>> all;
    {
        Script s;
        walk(s);
        s.list('v', 5).t("v s").n("100");
        edits(s, "abcdef", "a");
        all["AFV"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 55).list('w', 5).list('x', 3).list('y', 37).list('z', 10);
        s.t("v s").n("1199").t("w s").n("5").t("y s").n("700").t("x s").t("z s");
        edits(s, "abcefg", "a");
        // The attachment and readiness menus, every choice.
        s.t("dzq").t("da").n("0").t("db").n("5").t("dc").n("3000");
        s.t("h\x1bz").t("ha").n("150").t("hb").n("-1");
        all["SUB"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 37).list('w', 10).list('x', 3).t("v s").n("799");
        edits(s, "abceghijk", "a");
        for (const char* hq : {"0", "5", "199", "200", "201", "249", "250"}) s.t("d").n(hq);
        s.t("f\x1bz").t("fa").n("99").t("fb").n("7").t("op");
        all["DIV"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 10).list('x', 3).t("v s").n("199").t("x s");
        edits(s, "bcdefghij", "");
        s.t("a").n("q").t("a").n(kLongName).t("a").n("");
        all["C"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 13).t("v s").n("249");
        edits(s, "abcd", "");
        all["U"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 3).list('w', 5).t("v s").n("49").t("w q");
        edits(s, "abcdefghijk", "a");
        all["HQ"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.t("nnll").list('v', 3).t("v s").n("53");
        edits(s, "abcdefghij", "aw");
        s.t("w").n(kLongName).t("xyz");
        all["AC"] = s.t("q").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 10).list('w', 3).list('x', 3).t("v s").n("200").t("w q").t("x q");
        edits(s, "abdefgh", "a");
        s.t("cz").t("ca").n("75").t("cb").n("5").t("cb").n("-150").t("cb").n("32767");
        all["AG"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 5).t("v s").n("99");
        edits(s, "abcde", "a");
        all["CDR"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.t("v").t(std::string(8, ' ')).t("v s").n("139");
        edits(s, "abxy", "a");
        all["CITY"] = s.t("\x1b").keys;
    }
    {
        Script s;
        walk(s);
        s.list('v', 20).list('w', 5).list('x', 3).list('z', 7).t("v s").n("400");
        edits(s, "acde", "");
        for (const char* product : {"0", "6", "7", "100", "101", "199", "200", "253", "300", "-1"})
            s.t("b").n(product);
        all["F"] = s.t("\x1b").keys;
    }
    {
        Script s;
        s.p(72).p(75).p(77).p(80).t("{q");
        for (char c = 'a'; c <= 'l'; ++c) s.t(std::string(1, c)).n(c % 2 ? "40000" : "-5").n("32767");
        all["P"] = s.t("\x1b").keys;
    }
    {
        Script s;
        s.p(72).n("5").p(75).p(77).p(80).t("{qs");
        for (char c = 'a'; c <= 'j'; ++c) s.t(std::string(1, c)).n(c % 2 ? "-1" : "1944");
        all["SCN"] = s.t("\x1b").keys;
    }
    {
        Script s;
        s.t("zttxxyy").p(72).p(27).t("\x1b");
        for (const char* at : {"10999", "10599", "9999", "0", "-1", "99999", "2147483647", "-2147483647"})
            s.t("s").n(at).t("xyzt");
        s.t("a").n("60").t("a").n("-2").t("A").n("30");
        all["EDITMAP"] = s.t("q").keys;
    }
    {
        Script s;
        s.n("M.MD");
        s.t("zttxxyy").p(77).t("\x1b");
        for (const char* at : {"10999", "10599", "0", "-1", "99999", "2147483647"}) s.t("s").n(at).t("vfnhVFNH");
        s.t("a").n("300").t("b").n("g").t("b").n("a").t("b").n("zz").t("c").n("-1").t("d").n("250").t("e").n("255");
        all["MAP"] = s.t("q").keys;
    }
    return all;
}

fs::path g_dir;
const EditorInfo* g_pinned = nullptr;

void remove_dir() {
    std::error_code ec;
    fs::remove_all(g_dir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::error_code ec;
    const fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    g_dir = root / ("vkfuzz-" + std::to_string(::getpid()));
    fs::create_directories(g_dir);
    std::atexit(&remove_dir);
    // Runs happen inside the scratch folder (the terrain editor opens VK.MAP from the current
    // one), so a crash file must not land there: unless told otherwise, it goes where we started.
    bool has_prefix = false;
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) has_prefix = true;
    if (!has_prefix) {
        static std::string prefix = "-artifact_prefix=" + fs::current_path().string() + "/";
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
            std::fprintf(stderr, "fuzz_editors: no editor named %s\n", pin);
            std::exit(2);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::map<std::string, std::vector<Key>> scripts = build_scripts();
    const auto& editors = vk::soak::editors();
    const uint8_t selector = size > 0 ? data[0] : 0;
    const EditorInfo& editor = g_pinned ? *g_pinned : editors[(selector & 0x7F) % editors.size()];
    const uint8_t* body = size > 0 ? data + 1 : data;
    const size_t body_size = size > 0 ? size - 1 : 0;

    std::vector<uint8_t> image(body, body + body_size);
    if ((selector & 0x80) != 0) {
        image.resize(static_cast<size_t>(editor.file_size));
        for (size_t i = body_size; body_size > 0 && i < image.size(); ++i) image[i] = image[i % body_size];
    }
    const char* file = editor.target == Target::Terrain ? "VK.MAP" : editor.target == Target::MapData ? "M.MD" : "S.OB";
    {
        std::ofstream out(g_dir / file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }

    vk::ScriptTerminal term;
    for (const Key& k : scripts.at(editor.name)) term.key(k);
    vk::Console con(term);
    const fs::path home = fs::current_path();
    fs::current_path(g_dir);
    bool ended = false;
    try {
        editor.run(con, "S.OB");
    } catch (const vk::ScriptEnded&) {
        ended = true;
    }
    fs::current_path(home);
    // The script is written to end on the key that leaves the editor, whatever the file holds;
    // an editor that leaves sooner or is still waiting has read its keys some other way. (An
    // editor not built yet shows one line and leaves at the first key.)
    const bool stub = con.screen().row_text(0).find("not built yet") != std::string::npos;
    if (!stub && (ended || term.keys_left() != 0)) {
        std::fprintf(stderr, "fuzz_editors: %s %s with %zu of %zu keys left\n", editor.name,
                     ended ? "was still waiting for keys" : "left", term.keys_left(), scripts.at(editor.name).size());
        std::abort();
    }

    // Only the editor's cells may change. Bytes past the end of a short image read as zeros, and
    // a write there lengthens the file, so the image is compared as if zero-filled to the new end.
    std::ifstream in(g_dir / file, std::ios::binary);
    const std::vector<uint8_t> after((std::istreambuf_iterator<char>(in)), {});
    if (after.size() < image.size()) {
        std::fprintf(stderr, "fuzz_editors: %s cut the file from %zu to %zu bytes\n", editor.name, image.size(),
                     after.size());
        std::abort();
    }
    image.resize(after.size(), 0);
    const auto strays = vk::soak::check_writes(editor, image, after);
    for (const auto& stray : strays)
        std::fprintf(stderr, "fuzz_editors: %s changed byte %d from %d to %d: %s\n", editor.name, stray.offset,
                     stray.before, stray.after, stray.why.c_str());
    if (!strays.empty()) std::abort();
    return 0;
}
