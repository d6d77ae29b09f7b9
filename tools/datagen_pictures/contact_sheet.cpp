/*
 * Lays finished pictures out on one labelled sheet per folder and writes each sheet as a PNG. Jobs
 * are grouped by the folder in their name, placed in rows first, and drawn only once the sheet's
 * height is known. Pictures and jobs are matched by index throughout, so both vectors must have
 * the same length and order.
 */
#include "tools/datagen_pictures/contact_sheet.h"

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "tools/datagen_pictures/draw/text.h"

namespace pictures {
namespace {

constexpr int kPad = 10, kLabel = 14, kSheetWidth = 1800;
const uint32_t kBackground = rt::Argb(38, 40, 46);

// Copies a picture onto the sheet and clips what falls outside. With keyed set, pure black (alpha
// ignored) becomes a checker of 4 pixel squares, so transparent areas differ from dark paint.
void Blit(rt::Image& sheet, const rt::Image& pic, int ox, int oy, bool keyed) {
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            uint32_t p = pic.At(x, y);
            if (keyed && (p & 0xFFFFFF) == 0)
                p = ((x / 4 + y / 4) % 2) ? rt::Argb(150, 122, 82) : rt::Argb(132, 104, 68);
            int sx = ox + x, sy = oy + y;
            if (sx >= 0 && sy >= 0 && sx < sheet.width && sy < sheet.height) sheet.At(sx, sy) = p;
        }
}

// Draws text by mixing the colour into what is already on the sheet, weighted by glyph coverage,
// so it must come after the background. At coverage 0.5, a channel going from 38 to 235 becomes
// 137.
void Label(rt::Image& sheet, const Font& font, const std::string& text, int ox, int oy, uint32_t colour) {
    Mask m = font.Line(text);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            int sx = ox + x, sy = oy + y;
            if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
            float a = m.At(x, y);
            uint32_t b = sheet.At(sx, sy);
            auto mix = [a](uint8_t lo, uint8_t hi) {
                return static_cast<uint8_t>(lo + (hi - lo) * a + 0.5f);
            };
            sheet.At(sx, sy) =
                rt::Argb(mix(rt::RedOf(b), rt::RedOf(colour)), mix(rt::GreenOf(b), rt::GreenOf(colour)),
                         mix(rt::BlueOf(b), rt::BlueOf(colour)));
        }
}

// Gives the group key, which is also the sheet's title: "BMP\\O\\0.bmp" under Daten becomes
// "DATEN/BMP/O", and a name without a folder becomes just "DATEN". The root prefix keeps equal
// folders of the two roots apart.
std::string Folder(const PictureJob& job) {
    std::string disk = DiskName(job.name);
    size_t slash = disk.rfind('/');
    std::string folder = slash == std::string::npos ? "" : disk.substr(0, slash);
    return (job.root == Root::Daten ? std::string("DATEN") : std::string("embedded")) +
           (folder.empty() ? "" : "/" + folder);
}

}  // namespace

bool WritePng(const std::string& file, const rt::Image& image) {
    // Repacks the pixels as tight RGB rows and drops alpha, so the row stride passed to libpng is
    // width * 3 bytes.
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        rgb[i * 3] = rt::RedOf(image.pixels[i]);
        rgb[i * 3 + 1] = rt::GreenOf(image.pixels[i]);
        rgb[i * 3 + 2] = rt::BlueOf(image.pixels[i]);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), image.width * 3, nullptr) != 0;
}

bool WriteContactSheets(const Catalogue& jobs, const std::vector<rt::Image>& made,
                        const std::string& folder) {
    // Holds job indices instead of pictures, so nothing is copied; the map also makes the sheets
    // come out sorted by name.
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i = 0; i < jobs.size(); ++i) groups[Folder(jobs[i])].push_back(i);
    std::error_code ec;
    // Filesystem errors land in ec instead of being thrown; if the folder does not exist
    // afterwards, WritePng fails and the function returns false.
    std::filesystem::create_directories(folder, ec);
    Font font(Face::Sans, 11), title(Face::Sans, 18);

    for (const auto& [name, members] : groups) {
        // Shelf layout: pictures in catalogue order, left to right, rows as high as their tallest cell.
        struct Place {
            size_t job;
            int x, y, w;
        };
        std::vector<Place> places;
        int x = kPad, y = 40, rowHeight = 0, width = kSheetWidth;
        // A picture wider than the usual sheet widens it, so that it still fits between the
        // margins.
        for (size_t i : members) width = std::max(width, made[i].width + 2 * kPad);
        for (size_t i : members) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
            // name.
            std::string label = DiskName(jobs[i].name).substr(DiskName(jobs[i].name).rfind('/') + 1);
            int w = std::max(made[i].width, font.LineWidth(label));
            int h = made[i].height + kLabel + 4;
            // With 400 pixel cells, x runs 10, 420, 830, 1240; the fifth cell at 1650 would pass
            // 1800 and starts a new row.
            if (x + w + kPad > width) {
                x = kPad;
                y += rowHeight + kPad;
                rowHeight = 0;
            }
            places.push_back({i, x, y, w});
            x += w + kPad;
            rowHeight = std::max(rowHeight, h);
        }
        rt::Image sheet(width, y + rowHeight + kPad, kBackground);
        Label(sheet, title, name, kPad, 8, rt::Argb(235, 200, 140));
        for (const Place& p : places) {
            const rt::Image& pic = made[p.job];
            Blit(sheet, pic, p.x, p.y, !IsJpeg(jobs[p.job].name));
            std::string disk = DiskName(jobs[p.job].name);
            Label(sheet, font, disk.substr(disk.rfind('/') + 1), p.x, p.y + pic.height + 2,
                  rt::Argb(210, 210, 210));
        }
        std::string file = name;
        // The group name contains slashes, which would otherwise point into subfolders that were
        // not created.
        std::replace(file.begin(), file.end(), '/', '_');
        if (!WritePng(folder + "/" + file + ".png", sheet)) return false;
    }
    return true;
}

}  // namespace pictures
