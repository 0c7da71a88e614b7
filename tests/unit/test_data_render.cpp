// SPDX-License-Identifier: MIT
// vkdata render: the pictures decoded again (PNG through libpng) and their pixels held against the
// file's values and the map scheme; the SVG's marks, titles and labels; the refusals.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/commands.h"
#include "data/render.h"
#include "helpers.h"
#include "map_files.h"
#include "scenario/layout.h"
#include "scenario/map_scheme.h"
#include "scenario/mapgrid.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
namespace G = mapgrid;
namespace L = layout;
using mapscheme::Plane;
using mapscheme::Rgb;

std::string read_file(const fs::path& p) { return test::MapFiles::read(p); }
void write_file(const fs::path& p, const std::string& bytes) { test::MapFiles::write(p, bytes); }

// Pixels are stored row by row, three bytes each, without padding. In a picture 220 wide, pixel
// (1, 1) starts at byte (1 * 220 + 1) * 3 = 663. at() checks no range, so the caller must stay
// inside width and height.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The PNG file decoded by libpng into 8-bit RGB; width 0 when libpng refuses it.
Decoded decode_png(const std::string& bytes) {
    png_image image{};
    // libpng's simplified reader needs the version set before the first call. The format is chosen
    // after the header has been read, and PNG_IMAGE_SIZE depends on it, so the buffer can be sized
    // only then.
    image.version = PNG_IMAGE_VERSION;
    Decoded d;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return d;
    image.format = PNG_FORMAT_RGB;
    d.rgb.resize(PNG_IMAGE_SIZE(image));
    // The size is copied into the result only after this call succeeds. Data that breaks off after
    // a good header therefore also gives width 0, which the width assertions of the tests catch.
    if (!png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr)) return d;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    return d;
}

// The folder of the three files, every level and value in them, and the command run in it.
struct Folder : test::MapFiles {
    Folder() {
        for (int i = 0; i < G::kCells; ++i) {
            terrain[size_t(i)] = static_cast<char>(i % 61);  // every level, and a few past them
            // Since 7 is odd, any 256 locations in a row take every byte value once. The plane
            // shifts the pattern: location 10 holds 70 in plane 0 and 101 in plane 1, so a picture
            // of the wrong plane cannot pass.
            for (int p = 0; p < G::kPlaneCount; ++p)
                mapdata[size_t(G::plane_offset(p, i))] = static_cast<char>((i * 7 + p * 31) % 256);
        }
        // Writes the filled arrays to disk. A test that adds cities or counters afterwards has to
        // flush again before it renders.
        flush();
    }

    struct Result {
        int status;
        std::string err;
    };
    // Runs the command in-process with names relative to the folder and hands back its status and
    // error text; what it writes to the normal output is dropped.
    Result render(const std::string& file, const std::string& out, const std::string& plane = "",
                  int scale = 4, const std::string& scen = "",
                  std::optional<data::FileKind> kind = std::nullopt) const {
        std::ostringstream o, e;
        std::istringstream in;
        data::Io io{o, e, in};
        // An empty name stays empty, so that leaving out the scenario reaches the command as no
        // scenario and not as the path of the folder.
        const auto p = [&](const std::string& name) { return name.empty() ? name : path(name).string(); };
        const int status = data::run_render(p(file), kind, p(out), plane, scale, p(scen), io);
        return {status, e.str()};
    }
    Decoded png(const std::string& name) const { return decode_png(read_file(path(name))); }
};

// Every pixel of every location's block is the colour of its value's look.
::testing::AssertionResult blocks_hold(const Decoded& d, int scale, Plane plane, const std::string& values) {
    for (int i = 0; i < G::kCells; ++i) {
        // The cast matters for values above 127, which a signed char would turn negative. At scale
        // 2 the location 3, 4 covers the pixels 6 to 7 across and 8 to 9 down, and all four must
        // match.
        const Rgb want =
            mapscheme::pixel_of(mapscheme::look_of(plane, static_cast<unsigned char>(values[size_t(i)])));
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                if (d.at(G::x_of(i) * scale + dx, G::y_of(i) * scale + dy) != want)
                    return ::testing::AssertionFailure()
                           << "location " << G::x_of(i) << ", " << G::y_of(i) << " value "
                           << int(static_cast<unsigned char>(values[size_t(i)]));
    }
    return ::testing::AssertionSuccess();
}

// The legend strip below the map holds a pixel of the colour.
bool legend_holds(const Decoded& d, int scale, Rgb colour) {
    // Starts at the first row below the map, so a colour that occurs only on the map does not
    // count. A picture without a strip never enters the loop and gives false.
    for (int y = G::kHeight * scale; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d.at(x, y) == colour) return true;
    return false;
}

TEST(DataRender, EachPlaneOfAMapDataFileInTheColoursOfItsValues) {
    Folder f;
    struct Case {
        const char* plane;
        Plane looks;
        int index;
    };
    // The first case names no plane and must give the same picture as "control", the default for a
    // map data file.
    const Case cases[] = {
        {"", Plane::Control, G::kPlaneControl},
        {"supply", Plane::Supply, G::kPlaneSupply},
        {"control", Plane::Control, G::kPlaneControl},
        {"unknown1", Plane::Unknown1, G::kPlaneUnknown1},
        {"hq", Plane::Hq, G::kPlaneHq},
        {"unknown2", Plane::Unknown2, G::kPlaneUnknown2},
    };
    for (const Case& c : cases) {
        const auto r = f.render("DATA.MD", "out.png", c.plane, 2);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const Decoded d = f.png("out.png");
        // 110 locations at 2 pixels each. This comes before the pixel checks, because a picture
        // that failed to decode has width 0 and no pixels to read.
        ASSERT_EQ(d.width, 220) << c.plane;
        EXPECT_GT(d.height, 200) << "a legend strip below the map";
        // The expected values are cut out of the file's bytes: one run of kCells bytes from where
        // the plane starts.
        EXPECT_TRUE(blocks_hold(d, 2, c.looks,
                                f.mapdata.substr(size_t(G::plane_offset(c.index, 0)), size_t(G::kCells))))
            << c.plane;
        for (const auto& e : mapscheme::legend(c.looks))
            EXPECT_TRUE(legend_holds(d, 2, mapscheme::pixel_of(e.look))) << c.plane << " " << e.label;
        EXPECT_TRUE(legend_holds(d, 2, Rgb{255, 255, 255})) << "the labels";
    }
}

TEST(DataRender, ATerrainMapAtEveryScaleAndKindByName) {
    Folder f;
    // 1 and 16 are the ends of the range the command accepts, giving widths of 110 and 1760.
    for (int scale : {1, 4, 16}) {
        const auto r = f.render("VK.MAP", "t.png", "", scale);
        ASSERT_EQ(r.status, 0) << r.err;
        const Decoded d = f.png("t.png");
        ASSERT_EQ(d.width, 110 * scale);
        EXPECT_TRUE(blocks_hold(d, scale, Plane::Terrain, f.terrain)) << scale;
    }
    // Another name is read as the kind --kind says.
    write_file(f.path("COPY.BIN"), f.terrain);
    // The name COPY.BIN is not one of the usual map names, so the kind is passed explicitly; the
    // picture must still hold the same terrain values.
    ASSERT_EQ(f.render("COPY.BIN", "k.png", "", 1, "", data::FileKind::Terrain).status, 0);
    EXPECT_TRUE(blocks_hold(f.png("k.png"), 1, Plane::Terrain, f.terrain));
}

TEST(DataRender, AScenarioFilesCitiesAndCountersOverTheTerrainMapBesideIt) {
    Folder f;
    f.city(12, 3, 4, "Minsk");
    f.counter(5, 10, 10);
    f.counter(201, 20, 20);
    // Shares the location 20, 20 with counter 201 to force an overlap; the centre pixel there must
    // have the unit's colour.
    f.city(7, 20, 20, "Under");  // a unit is drawn over a city
    f.flush();
    // An odd scale gives each block a true centre pixel at offset 2, where a mark is solid, while
    // offset 0 is the corner that tells a square from a diamond.
    constexpr int N = 5;
    const auto r = f.render("SCEN.OB", "s.png", "", N);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Decoded d = f.png("s.png");
    const Rgb city = mapscheme::mark_rgb(mapscheme::Mark::City),
              unit = mapscheme::mark_rgb(mapscheme::Mark::Unit);
    const Rgb outline = mapscheme::mark_outline_rgb();
    // Works out the terrain colour by the same i % 61 rule that filled the map, for the pixels a
    // mark must leave alone.
    auto ground = [&](int x, int y) {
        return mapscheme::pixel_of(mapscheme::look_of(Plane::Terrain, G::index(x, y) % 61));
    };
    EXPECT_EQ(d.at(3 * N + 2, 4 * N + 2), city);
    // The corner pixel (15, 20) of the city's block is outline, whereas the corner (50, 50) of the
    // unit's block still shows terrain.
    EXPECT_EQ(d.at(3 * N, 4 * N), outline) << "a city is a square with its outline";
    EXPECT_EQ(d.at(10 * N + 2, 10 * N + 2), unit);
    EXPECT_EQ(d.at(10 * N, 10 * N), ground(10, 10)) << "a unit is a diamond";
    EXPECT_EQ(d.at(20 * N + 2, 20 * N + 2), unit);
    // The location to the right of the unit keeps its terrain colour, so the mark does not spill
    // out of its own block.
    EXPECT_EQ(d.at(11 * N + 2, 10 * N + 2), ground(11, 10));
    EXPECT_TRUE(legend_holds(d, N, city));
    EXPECT_TRUE(legend_holds(d, N, unit));

    // Without a VK.MAP beside it: a notice, and a plain ground.
    fs::remove(f.path("VK.MAP"));
    const auto bare = f.render("SCEN.OB", "b.png", "", 2);
    EXPECT_EQ(bare.status, 0);
    // The whole error text is compared: a missing map is worth one notice, but the status stays 0
    // and the picture is still written.
    EXPECT_EQ(bare.err, "vkdata: " + f.path("SCEN.OB").string() +
                            ": no VK.MAP in its folder: the cities and counters stand on a plain ground\n");
    const Decoded b = f.png("b.png");
    EXPECT_EQ(b.at(0, 0), mapscheme::plain_ground());
    EXPECT_EQ(b.at(3 * 2 + 1, 4 * 2 + 1), city);
}

TEST(DataRender, AnSvgHasTheRasterAndTheMarksAsShapesWithTitles) {
    Folder f;
    f.city(12, 3, 4, "Minsk");
    // Tests two conversions at once: & and < must be escaped for XML, and the byte 0x81 must come
    // out as the two UTF-8 bytes C3 BC, both in the title and in the label.
    f.city(13, 5, 5, "A&B<C\x81");  // a CP437 u with diaeresis
    f.counter(5, 10, 10);
    // Counter 5 gets a corps name and an HQ name, which share one title, joined by a line break
    // written as &#10;. Counter 201 has neither and is titled by its number alone.
    f.scenario.set_text(size_t(L::corps_name.at(5)), "Pz Corps");
    f.scenario.set_text(size_t(L::hq_name.at(5)), "Army N");
    f.counter(201, 20, 20);
    f.flush();
    const auto r = f.render("DATA.MD", "m.svg", "supply", 3, "SCEN.OB");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = read_file(f.path("m.svg"));
    for (const char* part : {"<title>City 12 Minsk</title>", "<title>City 13 A&amp;B&lt;C\xc3\xbc</title>",
                             "<title>Unit 5 Pz Corps&#10;HQ 5 Army N</title>", "<title>Counter 201</title>",
                             ">Minsk</text>", ">A&amp;B&lt;C\xc3\xbc</text>", "width=\"330\""})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    // The embedded picture is the PNG of the plane without the marks.
    const std::string lead = "data:image/png;base64,";
    const size_t at = svg.find(lead);
    ASSERT_NE(at, std::string::npos);
    // Takes the text between the lead and the quote that closes the attribute.
    const std::string b64 = svg.substr(at + lead.size(), svg.find('"', at) - at - lead.size());
    std::string png;
    // A small base64 decoder: each character adds 6 bits to acc, and a byte is taken off whenever
    // 8 or more are waiting. For "iV" the values 34 and 21 give 34 * 64 + 21 = 2197 in 12 bits;
    // shifted right by 4 that is 137, or 0x89, the first byte of a PNG, and 4 bits wait for the
    // next character.
    int bits = 0, acc = 0;
    for (char c : b64) {
        const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const size_t v = digits.find(c);
        // The padding sign is not among the digits, so it ends the loop.
        if (v == std::string::npos) break;
        acc = (acc << 6) | static_cast<int>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            png += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    const Decoded d = decode_png(png);
    ASSERT_EQ(d.width, 330);
    // Every block must match exactly, also those under the cities and counters, which shows that
    // the marks exist only as shapes. The supply plane comes first in the file, hence the offset
    // 0.
    EXPECT_TRUE(blocks_hold(d, 3, Plane::Supply, f.mapdata.substr(0, size_t(G::kCells))));
}

TEST(DataRender, BadInputIsOneLineAndWritesNothing) {
    Folder f;
    write_file(f.path("OTHER.MD"), f.mapdata);
    // A hard link and two symbolic links give input files a second name, so the clash with the
    // output can be found only by comparing the files themselves, not their names.
    fs::create_hard_link(f.path("DATA.MD"), f.path("same.png"));
    fs::create_symlink(f.path("SCEN.OB"), f.path("scen.svg"));
    fs::create_symlink(f.path("VK.MAP"), f.path("map.png"));
    struct Case {
        const char* what;
        std::string file, out, plane, scenario;
        int scale;
        // A part of the message is enough; the loop checks the "vkdata: " prefix and the single
        // line separately.
        std::string says;
    };
    const std::vector<Case> cases = {
        {"no picture's ending", "DATA.MD", "pic.txt", "", "", 4,
         "the picture's name must end in .png or .svg"},
        {"the output is the input", "DATA.MD", "same.png", "", "", 4,
         "same.png is the same file as the input"},
        {"the output is the scenario", "DATA.MD", "scen.svg", "", "SCEN.OB", 4,
         "scen.svg is the same file as the input"},
        {"the output is the VK.MAP used", "SCEN.OB", "map.png", "", "", 4,
         "map.png is the same file as the input"},
        {"a plane of a terrain map", "VK.MAP", "a.png", "supply", "", 4, "a terrain map has one plane"},
        {"a plane of a scenario", "SCEN.OB", "a.png", "control", "", 4, "a scenario file has no planes"},
        {"no such plane", "DATA.MD", "a.png", "terrain", "", 4,
         "a map data file has the planes supply, control, unknown1, hq, unknown2"},
        {"a scenario over a scenario", "SCEN.OB", "a.png", "", "SCEN.OB", 4, "is a scenario file already"},
        {"a map as the scenario", "VK.MAP", "a.png", "", "OTHER.MD", 4, "not a scenario file"},
        {"no such file", "NONE.MD", "a.png", "", "", 4, "No such file or directory"},
        {"scale 0", "DATA.MD", "a.png", "", "", 0, "--scale 0: it must be 1 to 16"},
        {"scale 17", "DATA.MD", "a.png", "", "", 17, "--scale 17"},
        {"a folder that is not there", "DATA.MD", "none/a.png", "", "", 4, "none/a.png: "},
    };
    for (const Case& c : cases) {
        const auto r = f.render(c.file, c.out, c.plane, c.scale, c.scenario);
        // Each refusal must return status 2, print exactly one line and leave no a.png, the output
        // name used by most cases.
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
        EXPECT_EQ(r.err.rfind("vkdata: ", 0), 0u) << c.what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(f.path("a.png"))) << c.what;
    }
    // The links lead to these inputs, so writing through one of them would show up here as changed
    // bytes.
    EXPECT_EQ(read_file(f.path("DATA.MD")), f.mapdata);
    EXPECT_EQ(read_file(f.path("VK.MAP")), f.terrain);
    const std::string scenario_bytes(f.scenario.image().begin(), f.scenario.image().end());
    EXPECT_EQ(read_file(f.path("SCEN.OB")), scenario_bytes);
    // Nothing but the files made here is left in the folder: no temporary file.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(f.scenario.dir())) (void)e, ++files;
    // The three files of the folder, OTHER.MD and the three links make seven; links count as
    // entries, and a leftover temporary file would make it eight.
    EXPECT_EQ(files, 7u);
}

}  // namespace
}  // namespace vk
