// Preference files: group lines "[name]", comment lines ";text" and key lines "key = value", in
// Windows-1252 with CR LF line ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class PreferenceFile {
  public:
    PreferenceFile() = default;  // no lines: every lookup misses
    explicit PreferenceFile(std::string_view bytes);
    // A missing or unreadable file gives an empty one.
    static PreferenceFile Load(std::string_view path);

    // The value of key in group, or nothing when the group or the key is missing. The group is the first
    // line "[" + group + "]" of the file (letters ignoring case, blanks counting); its keys run up to the
    // next line that begins with "[". A key matches ignoring case when the next non-blank character is
    // "="; the value follows "=" and its blanks and keeps its trailing blanks.
    std::optional<std::string_view> Find(std::string_view group, std::string_view key) const;
    std::string ReadText(std::string_view group, std::string_view key, std::string_view fallback) const;
    // A value that holds no number reads as 0.
    int32_t ReadNumber(std::string_view group, std::string_view key, int32_t fallback) const;

  private:
    std::vector<std::string> lines_;
};

// Collects the lines of a preference file, each ended by CR LF.
class PreferenceWriter {
  public:
    void Group(std::string_view name);
    void Comment(std::string_view text);
    void Key(std::string_view key, std::string_view value);
    void Empty();
    const std::string& Bytes() const { return bytes_; }

  private:
    void Line(std::string_view text);
    std::string bytes_;
};

}  // namespace rt
