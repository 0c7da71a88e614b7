// SPDX-License-Identifier: MIT
// vkdata render FILE -o OUT [--plane NAME] [--scale N] [--scenario S]: the map as a PNG or SVG
// picture. FILE is a terrain map, a map data file (one plane of it) or a scenario file (its cities
// and counters over the VK.MAP in its folder, or over a plain ground when there is none).
#include <algorithm>
#include <filesystem>
#include <ostream>

#include "data/commands.h"
#include "data/output.h"
#include "data/png_writer.h"
#include "data/render.h"
#include "data/svg_writer.h"
#include "data/text.h"
#include "scenario/mapgrid.h"

namespace vk::data {

namespace {

// Turns the command's arguments into one picture file. The input's kind decides the route: a
// scenario file supplies the marks and takes its ground from a terrain map beside it, while a map
// file supplies the ground and takes marks from an optional scenario. Both routes fill one
// MapPicture, which is then drawn, encoded as PNG and written, either as it is or inside an SVG.
// Checks on names, options and inputs come before the drawing, so a refused command writes no
// picture.
enum class Format { Png, Svg };

std::optional<Format> format_of(const std::string& out) {
    if (ends_in_any_case(out, ".png")) return Format::Png;
    if (ends_in_any_case(out, ".svg")) return Format::Svg;
    return std::nullopt;
}

// The returned function keeps a reference to the image, not a copy, so the image must outlive it.
// A read that runs past the end is cut short: with 100 bytes, position 90 and count 20 give 10
// bytes. A position outside the image, or a count of zero or less, gives an empty string.
mapmarks::ReadBlock reader_of(const Image& image) {
    return [&image](int32_t pos, int32_t count) {
        if (pos < 0 || pos >= image.size() || count <= 0) return std::string{};
        // Subtracting from the size, with pos already checked, cannot overflow as pos + count
        // could for a large count.
        const int32_t n = std::min(count, image.size() - pos);
        return std::string(reinterpret_cast<const char*>(image.bytes.data()) + pos, static_cast<size_t>(n));
    };
}

// The bytes of a map file's plane, one per location.
std::string plane_values(const Image& image, const fields::Field& field) {
    // One read from the position of the column's first value; the result is shorter than kCells
    // when the image ends early.
    return reader_of(image)(field.column.at(0), mapgrid::kCells);
}

std::string plane_names(const fields::Table& table) {
    std::string names;
    for (const fields::Field& f : table.fields) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

// A bare file name has an empty parent path, so the terrain map is then looked for in the current
// directory.
std::string terrain_beside(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return (folder / std::string(mapgrid::kTerrainFileName)).string();
}

}  // namespace

// An empty plane or scenario counts as an option not given.
int run_render(const std::string& file, std::optional<FileKind> kind, const std::string& out,
               const std::string& plane, int scale, const std::string& scenario, Io& io) {
    auto trouble = [&](const std::string& what) {
        io.err << "vkdata: " << what << "\n";
        return kExitTrouble;
    };
    const std::optional<Format> format = format_of(out);
    if (!format) return trouble(out + ": the picture's name must end in .png or .svg");
    if (scale < 1 || scale > kMaxScale)
        return trouble("--scale " + std::to_string(scale) + ": it must be 1 to 16");

    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    MapPicture m;
    m.scale = scale;
    std::vector<std::string> inputs = {file};
    // Declared outside the branches because marks_from may point at scenario_image until the marks
    // are read below.
    Image scenario_image, terrain;
    const Image* marks_from = nullptr;
    std::string_view plane_label;  // the plane drawn, as the editors name it

    if (image.kind == FileKind::Scenario) {
        if (!plane.empty())
            return trouble(file + ": a scenario file has no planes (--plane is for a map data file)");
        if (!scenario.empty())
            return trouble(file + ": is a scenario file already (--scenario is for a map file)");
        marks_from = &image;
        const std::string beside = terrain_beside(file);
        // With an error code, exists does not throw; a folder that cannot be examined counts as
        // having no terrain map.
        std::error_code ec;
        if (std::filesystem::exists(beside, ec)) {
            // A terrain map that is there but cannot be opened ends the command; the plain ground
            // is for a missing one.
            if (!open_image(beside, FileKind::Terrain, terrain, io)) return kExitTrouble;
            inputs.push_back(beside);
            const fields::Field& level = fields::find_table("terrain")->fields[0];
            m.plane = mapscheme::Plane::Terrain;
            m.values = plane_values(terrain, level);
            plane_label = level.label;
        } else {
            io.err << "vkdata: " << file << ": no " << mapgrid::kTerrainFileName
                   << " in its folder: the cities and counters stand on a plain ground\n";
        }
    } else {
        const fields::Table& table =
            *fields::find_table(image.kind == FileKind::Terrain ? "terrain" : "mapdata");
        if (image.kind == FileKind::Terrain && !plane.empty())
            return trouble(file + ": a terrain map has one plane (--plane is for a map data file)");
        // Without --plane a map data file shows its "control" field. A null result can come from
        // the name lookup alone, never from a terrain map.
        const fields::Field* field = image.kind == FileKind::Terrain
                                         ? &table.fields[0]
                                         : fields::find_field(table, plane.empty() ? "control" : plane);
        if (field == nullptr)
            return trouble("--plane " + plane + ": a map data file has the planes " + plane_names(table));
        m.plane = mapscheme::plane_of_field(field->name);
        m.values = plane_values(image, *field);
        plane_label = field->label;
        if (!scenario.empty()) {
            if (!open_image(scenario, std::nullopt, scenario_image, io)) return kExitTrouble;
            if (scenario_image.kind != FileKind::Scenario)
                return trouble(scenario + ": not a scenario file (its name says " +
                               std::string(kind_name(scenario_image.kind)) + ")");
            inputs.push_back(scenario);
            marks_from = &scenario_image;
        }
    }
    // Must come after the last push_back to inputs, so that the output is checked against each
    // file read.
    if (!output_allowed(out, inputs, io)) return kExitTrouble;
    if (marks_from != nullptr) {
        m.with_marks = true;
        m.things = mapmarks::things_on_map(reader_of(*marks_from));
    }

    const Picture picture = draw_picture(m, *format == Format::Png);
    std::string png, error;
    // Needed for SVG output as well, since svg_text embeds these PNG bytes as the map's ground.
    if (!encode_png(picture, png, error)) return trouble(out + ": " + error);
    std::string title = image.name;
    if (!plane_label.empty()) (title += ": ") += plane_label;
    const std::string bytes = *format == Format::Png ? png : svg_text(m, picture, png, title);
    return write_output(out, inputs, bytes, io) ? kExitOk : kExitTrouble;
}

}  // namespace vk::data
