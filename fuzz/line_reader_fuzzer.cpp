// The line rules every text reader shares (CR, LF, CR + any byte, a zero byte), from memory and from a file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/temp_input.h"
#include "runtime/core/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteTempInput(data, size);
    // The comparison goes by length, so bytes after a zero byte count too.
    fuzz::Check(rt::ReadWholeFile(path) == std::string(bytes), "whole file reads back");

    std::optional<rt::File> file = rt::File::Open(path, rt::File::Mode::Read);
    fuzz::Check(file.has_value(), "scratch file opens");
    rt::LineReader reader(bytes);
    while (!reader.AtEnd()) {
        fuzz::Check(!file->Eof(), "file and memory end together");
        // Taken before Next, which moves the position.
        const size_t start = reader.Position();
        const std::string_view line = reader.Next();
        // This holds for empty lines too, and it is what makes the loop end.
        fuzz::Check(reader.Position() > start, "every line moves on");
        // Compares addresses, not text: the line must be a view into the input itself, even when
        // it is empty.
        fuzz::Check(line.data() == bytes.data() + start, "a line starts where the last one ended");
        // The length 3 is given because the literal would otherwise end at its zero byte and leave
        // that out of the search.
        fuzz::Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos,
                    "no line holds a line end");
        // In "ab\ncd" the first line ends at 2, on the LF. The second ends at 5, the size, which
        // is tested first so that no byte past the input is read.
        const size_t end = start + line.size();
        fuzz::Check(end == size || bytes[end] == '\r' || bytes[end] == '\n' || bytes[end] == '\0',
                    "a line ends at a line end or the end");
        fuzz::Check(file->ReadLine() == line, "file lines are the memory lines");
    }
    // Catches a file that still has lines left when the memory reader is done.
    fuzz::Check(file->Eof(), "file and memory end together");
    fuzz::Check(reader.Next().empty(), "nothing after the end");
    return 0;
}
