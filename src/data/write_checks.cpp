// SPDX-License-Identifier: MIT
#include "data/write_checks.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "data/text.h"

namespace vk::data {

namespace {

// No zero byte, and valid UTF-8 from end to end.
bool looks_like_text(const Image& image) {
    // An empty image passes both tests and counts as text, but write_refusal looks at the size
    // first.
    if (std::find(image.bytes.begin(), image.bytes.end(), uint8_t{0}) != image.bytes.end()) return false;
    const std::string_view text(reinterpret_cast<const char*>(image.bytes.data()), image.bytes.size());
    return invalid_utf8_at(text) == std::string_view::npos;
}

}  // namespace

std::string write_refusal(const Image& image) {
    // A negative file_size means it is not known, and the bytes held in memory are counted
    // instead.
    const int64_t size = image.file_size >= 0 ? image.file_size : image.size();
    // Only a file shorter than this is refused for its size; a longer one goes on to the text
    // test, which is for scenarios alone.
    const int32_t full = full_size(image.kind);
    std::string why;
    if (size < full)
        why = std::to_string(size) + " bytes, " + std::string(kind_words(image.kind)) + " has " +
              std::to_string(full);
    else if (image.kind == FileKind::Scenario && looks_like_text(image))
        why = std::to_string(size) + " bytes of text (no zero byte, all UTF-8), " +
              std::string(kind_words(image.kind)) + " is binary";
    if (why.empty()) return "";
    std::string hint = "--force writes anyway";
    // A length that is exactly another kind's says which --kind fits; any other says no more here.
    const std::string doubt = kind_doubt(image);
    // Depends on the wording of kind_doubt: if that phrase changes, the hint is silently lost.
    // What follows the first comma is added, the 2 skipping the comma and its space.
    if (doubt.find(", the length of ") != std::string::npos)
        hint += "; " + doubt.substr(doubt.find(", ") + 2);
    return image.name + ": " + why + ": nothing written (" + hint + ")";
}

bool may_write_into(const Image& image, bool force, Io& io) {
    // With force neither the size nor the content is looked at, and nothing is printed.
    if (force) return true;
    const std::string refusal = write_refusal(image);
    if (refusal.empty()) return true;
    io.err << "vkdata: " << refusal << "\n";
    // Set only once the refusal has been printed. The image is const here, so the flag has to be a
    // mutable member.
    image.doubt_told = true;
    return false;
}

}  // namespace vk::data
