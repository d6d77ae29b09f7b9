// Draws every picture of the installation into the data folder, the pictures the installer and the
// launcher embed, and optionally the contact sheets.
//
//   datagen_pictures --daten DIR --embedded DIR [--sheets DIR] [--stamp FILE] [--threads N] [--only PREFIX]
//
// --only keeps the pictures whose name (with '/' separators) starts with PREFIX.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/contact_sheet.h"

namespace {

// An empty string or 0 threads means the option was not given.
struct Options {
    std::string daten, embedded, sheets, stamp, only;
    unsigned threads = 0;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    // Takes key and value in pairs; a repeated key overwrites the earlier value. The program name
    // makes a full set of pairs an odd argc, so a key left without its value is caught by the
    // parity test after the loop.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--daten") {
            o.daten = value;
        } else if (key == "--embedded") {
            o.embedded = value;
        } else if (key == "--sheets") {
            o.sheets = value;
        } else if (key == "--stamp") {
            o.stamp = value;
        } else if (key == "--only") {
            o.only = value;
        } else if (key == "--threads") {
            char* end = nullptr;
            unsigned long n = std::strtoul(value.c_str(), &end, 10);
            // Refuses text without digits, trailing characters as in "8x", and 0, which is kept
            // for "not given". A negative number wraps to a huge one and fails the upper limit.
            if (end == value.c_str() || *end != '\0' || n == 0 || n > 1024) return std::nullopt;
            o.threads = static_cast<unsigned>(n);
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || o.daten.empty() || o.embedded.empty()) return std::nullopt;
    return o;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now; a failed open
    // also shows up in fail().
    out.close();
    return !out.fail();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: datagen_pictures --daten DIR --embedded DIR [--sheets DIR] [--stamp FILE] "
                     "[--threads N] [--only PREFIX]\n");
        return 2;
    }
    pictures::Catalogue all = pictures::BuildCatalogue();
    pictures::Catalogue jobs;
    for (auto& job : all)
        if (pictures::DiskName(job.name).rfind(options->only, 0) == 0) jobs.push_back(std::move(job));

    auto pathOf = [&](const pictures::PictureJob& job) {
        return std::filesystem::path(job.root == pictures::Root::Daten ? options->daten : options->embedded) /
               pictures::DiskName(job.name);
    };
    // The folders first, on one thread: creating the same folder from two threads at once is not safe.
    for (const auto& job : jobs) {
        // The error is not looked at here: without its folder the picture's own write fails and is
        // reported by name.
        std::error_code ec;
        std::filesystem::create_directories(pathOf(job).parent_path(), ec);
    }

    // Sized before the threads start and never resized, so each worker can fill its own element
    // without a lock.
    std::vector<rt::Image> made(jobs.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // fetch_add hands each index to one worker, whatever the timing; a worker stops at the
        // first index past the end. Slow pictures therefore do not hold up the rest.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            const pictures::PictureJob& job = jobs[i];
            rt::Image image = job.make();
            // An empty image becomes empty bytes, which the test below reports as a failure like a
            // failed write.
            std::vector<uint8_t> bytes = image.Empty()                ? std::vector<uint8_t>{}
                                         : pictures::IsJpeg(job.name) ? rt::EncodeJpeg(image, 92)
                                                                      : rt::EncodeBmp24(image);
            std::filesystem::path root =
                job.root == pictures::Root::Daten ? options->daten : options->embedded;
            if (bytes.empty() || !WriteFile(root / pictures::DiskName(job.name), bytes)) {
                std::fprintf(stderr, "datagen_pictures: cannot make %s\n", job.name.c_str());
                // The other pictures are still made, so one run names all that failed.
                failed = true;
            }
            // Kept for the contact sheets, at the same index as its job; moved only once the
            // encoding has read it.
            made[i] = std::move(image);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of one.
    unsigned threads =
        options->threads ? options->threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // made and failed are read only after all workers have ended.
    for (auto& t : pool) t.join();
    if (failed) return 1;

    if (!options->sheets.empty() && !pictures::WriteContactSheets(jobs, made, options->sheets)) {
        std::fprintf(stderr, "datagen_pictures: cannot write the contact sheets\n");
        return 1;
    }
    // Written last: a run that failed earlier leaves the stamp as it was.
    if (!options->stamp.empty() && !WriteFile(options->stamp, {'o', 'k', '\n'})) return 1;
    return 0;
}
