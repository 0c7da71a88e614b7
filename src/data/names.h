// SPDX-License-Identifier: MIT
// The names a field's values go by, as export shows them in its `<field>_name` column: the
// vocabulary's name of a code, the name of the record a reference names. A value may be given by
// such a name wherever a value is given (set, import, --where); here the names of one file are
// listed, once per field, and a text is matched against them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/image.h"
#include "data/model.h"

namespace vk::data {

struct NamedValue {
    int value;
    std::string name;  // UTF-8, as export shows it
    std::string folded;  // the name's bytes in the file's character set, case folded
};

// The text's bytes in the file's character set, case folded as the editors' find folds them; false
// when the text holds a character the character set has no byte for.
bool folded_text(std::string_view utf8, std::string& folded);
// True when the two names are one in any case, spaces around them aside.
bool same_name(std::string_view a, std::string_view b);

class ValueNames {
public:
    explicit ValueNames(const Image& image) : image_(image) {}

    // Every value the field's entry writes that has a name, in order of value; empty for a field
    // without a name column.
    const std::vector<NamedValue>& of(const Table& table, const Field& field);
    // The values whose name is the text, whole and in any case (spaces around either aside).
    std::vector<const NamedValue*> whole(const Table& table, const Field& field, std::string_view text);
    // The values whose name holds the text, in any case.
    std::vector<const NamedValue*> holding(const Table& table, const Field& field, std::string_view text);

    const Image& image() const { return image_; }

private:
    struct Listed {
        std::vector<NamedValue> values;
        std::unordered_map<std::string, std::vector<size_t>> by_folded;
    };
    const Listed& listed(const Table& table, const Field& field);

    const Image& image_;
    std::map<const Field*, Listed> listed_;
};

// "Tank Regt (17), Tank Bn (19), Anti-Tank (35)": the candidates a refused name is shown with.
std::string candidates_text(const std::vector<const NamedValue*>& candidates);

}  // namespace vk::data
