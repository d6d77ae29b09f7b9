/*
 * Translates between the Windows-1252 names the programs use and the UTF-8 names on a
 * case-sensitive disk. ResolvePath() first tries the path as written and only then walks it
 * component by component, searching folders for a name that differs in case. ListFolder() resolves
 * its folder the same way, then converts the disk names back before matching and sorting them.
 * Relative paths start at the folder held by Folder(), which tests can replace.
 */
#include "runtime/core/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "runtime/core/files.h"
#include "runtime/core/text1252.h"

namespace rt {
namespace {

std::string& Folder() {
    static std::string folder = [] {
        char buf[PATH_MAX];
        // readlink writes no terminating zero, so the string is built from the returned length.
        ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
        if (n <= 0) return std::string("./");
        std::string exe(buf, static_cast<size_t>(n));
        // The slash is kept because callers append names directly: "/opt/x/prog" gives "/opt/x/".
        return exe.substr(0, exe.rfind('/') + 1);
    }();
    return folder;
}

// Names that differ only in case fall through to the plain comparison, so their order is fixed too
// and does not depend on the directory.
bool LessNoCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes, so letters from 128 up sort after the ASCII ones even where
        // char is signed.
        auto x = static_cast<unsigned char>(LowerCp1252(a[i])),
             y = static_cast<unsigned char>(LowerCp1252(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool Matches(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with one backtrack point.
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || LowerCp1252(pattern[p]) == LowerCp1252(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' swallows one more character and matching resumes behind
            // it. "aab" against "*ab" fails at the second 'a', restarts there and then matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up; anything but '*' left in the pattern means it was too short.
    return p == pattern.size();
}

bool Exists(const std::string& diskPath) {
    struct stat st;
    return ::stat(diskPath.c_str(), &st) == 0;
}

// The entry of a folder whose name equals comp (Windows-1252) ignoring case; of several, the smallest
// name byte by byte, so the choice does not depend on the order of the directory.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view comp) {
    std::optional<std::string> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    while (dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        // The disk name is converted first, because the case rules work on single Windows-1252
        // bytes.
        if (EqualNoCase(Utf8ToCp1252(name), comp) && (!found || name < *found)) found = std::string(name);
    }
    ::closedir(dir);
    return found;
}

}  // namespace

const std::string& ProgramFolder() {
    return Folder();
}

void SetProgramFolderForTests(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    Folder() = std::move(folder);
}

std::string ResolvePath(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    bool absolute = p.starts_with('/');
    std::string result = absolute ? std::string("/") : ProgramFolder();
    std::string exact = result + Cp1252ToUtf8(absolute ? std::string_view(p).substr(1) : p);
    if (Exists(exact)) return exact;
    // Walk the components, matching each one ignoring case where the exact name is missing.
    size_t pos = absolute ? 1 : 0;
    // After the last component pos is p.size() + 1, which ends the loop. A trailing separator
    // leaves an empty component that is skipped, so the result keeps its '/'.
    while (pos <= p.size()) {
        size_t slash = p.find('/', pos);
        std::string_view comp =
            std::string_view(p).substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        pos = slash == std::string::npos ? p.size() + 1 : slash + 1;
        if (comp.empty()) continue;
        std::string candidate = result + Cp1252ToUtf8(comp);
        // "." and ".." go through unchanged. Otherwise the folder is searched only when the exact
        // name is missing, so an exact match wins over one that differs in case.
        if (comp != "." && comp != ".." && !Exists(candidate)) {
            if (auto found = FindIgnoringCase(result, comp)) candidate = result + *found;
        }
        result = candidate;
        // The slash comes before the next round because both the next candidate and the folder
        // search build on result.
        if (pos <= p.size()) result += '/';
    }
    return result;
}

std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern, ListKind kind) {
    std::vector<std::string> names;
    std::string dirPath = ResolvePath(folder);
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir) return names;
    std::string want = std::string(pattern);
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        std::string full = dirPath + (dirPath.ends_with('/') ? "" : "/") + name;
        // stat follows links, so a link is listed as what it points to, and a dangling one is
        // skipped.
        if (::stat(full.c_str(), &st) != 0) continue;
        if (kind == ListKind::Folders ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) continue;
        std::string local = Utf8ToCp1252(name);
        if (Matches(local, want)) names.push_back(local);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Refuses ".." anywhere in the name, so "a..b" is turned down as well.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // As a signed char, a letter from 128 up would be negative and be taken for a control
        // character.
        auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::string ReadInstallFolder() {
    std::optional<File> file = File::Open("Installationsort.ini", File::Mode::ReadWrite);
    // A file that cannot be opened and an empty first line both give an empty string; the caller
    // cannot tell them apart.
    if (!file) return {};
    std::string folder = file->ReadLine();
    file->Close();
    return folder;
}

}  // namespace rt
