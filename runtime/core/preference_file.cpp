/*
 * Turns preference text into lines and looks values up in them. The constructor cuts the bytes up
 * once; each lookup then scans the stored lines from the top, first for the group line and then
 * for the key below it. ReadText and ReadNumber both go through Find. PreferenceWriter goes the
 * other way and appends to one string, so the order of its calls is the order of the lines in the
 * file.
 */
#include "runtime/core/preference_file.h"

#include "runtime/core/decimal.h"

#include <limits>

#include "runtime/core/files.h"
#include "runtime/core/text1252.h"

namespace rt {
namespace {

size_t SkipBlanks(std::string_view line, size_t pos) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    return pos;
}

bool IsGroupLine(std::string_view line, std::string_view group) {
    // The length test comes first, so front() and back() are never called on an empty line.
    return line.size() == group.size() + 2 && line.front() == '[' && line.back() == ']' &&
           EqualNoCase(line.substr(1, group.size()), group);
}

// The value of a key line for key, or nothing when the line is a comment or another key's line.
std::optional<std::string_view> KeyValue(std::string_view line, std::string_view key) {
    size_t start = SkipBlanks(line, 0);
    if (start < line.size() && line[start] == ';') return std::nullopt;
    // A key ends at the first blank or "=", so a key that itself contains a blank cannot match: in
    // "My Key = 1" the name read is "My", and the "K" after it is not "=".
    size_t end = line.find_first_of(" =", start);
    if (end == std::string_view::npos) end = line.size();
    if (!EqualNoCase(line.substr(start, end - start), key)) return std::nullopt;
    size_t eq = SkipBlanks(line, end);
    if (eq >= line.size() || line[eq] != '=') return std::nullopt;
    // "a =  5 " gives "5 ", and "a =" gives an empty value, which still counts as found.
    return line.substr(SkipBlanks(line, eq + 1));
}

}  // namespace

PreferenceFile::PreferenceFile(std::string_view bytes) {
    // Each line is copied into its own string, so the caller's bytes need not outlive the
    // constructor.
    LineReader reader(bytes);
    while (!reader.AtEnd()) lines_.emplace_back(reader.Next());
}

PreferenceFile PreferenceFile::Load(std::string_view path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes ? PreferenceFile(*bytes) : PreferenceFile();
}

// The returned view points into lines_, so it must not be used after this object is gone.
std::optional<std::string_view> PreferenceFile::Find(std::string_view group, std::string_view key) const {
    size_t i = 0;
    while (i < lines_.size() && !IsGroupLine(lines_[i], group)) ++i;
    // Starts below the group line. When the group is missing, i is already at the end and the loop
    // body does not run.
    for (++i; i < lines_.size(); ++i) {
        std::string_view line = lines_[i];
        if (!line.empty() && line[0] == '[') break;
        // The first matching line wins when a key occurs twice in the group.
        if (std::optional<std::string_view> value = KeyValue(line, key)) return value;
    }
    return std::nullopt;
}

std::string PreferenceFile::ReadText(std::string_view group, std::string_view key,
                                     std::string_view fallback) const {
    return std::string(Find(group, key).value_or(fallback));
}

int32_t PreferenceFile::ReadNumber(std::string_view group, std::string_view key, int32_t fallback) const {
    std::optional<std::string_view> value = Find(group, key);
    // The fallback stands for a missing key only; a key that is there but holds no number does not
    // use it.
    if (!value) return fallback;
    return ParseLeadingDecimal(*value).value_or(0);
}

void PreferenceWriter::Group(std::string_view name) {
    bytes_ += '[';
    bytes_ += name;
    Line("]");
}

void PreferenceWriter::Comment(std::string_view text) {
    bytes_ += ';';
    Line(text);
}

void PreferenceWriter::Key(std::string_view key, std::string_view value) {
    bytes_ += key;
    bytes_ += " = ";
    Line(value);
}

void PreferenceWriter::Empty() {
    Line({});
}

void PreferenceWriter::Line(std::string_view text) {
    bytes_ += text;
    bytes_ += "\r\n";
}

}  // namespace rt
