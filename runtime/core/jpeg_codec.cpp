#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "runtime/core/image.h"

namespace rt {
namespace {

// Huffman coding spends at least one bit on every 8 x 8 block, so no such file holds more than 512 pixels a
// byte. A file that claims far more is damaged (or arithmetic-coded beyond all use), and libjpeg would spend
// seconds filling the missing data with grey.
constexpr int64_t kMaxPixelsPerFileByte = 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}
void OnMessage(j_common_ptr, int) {}  // corrupt-data warnings stay quiet

// The libjpeg calls live in plain functions without destructors, so the long jump out of the error
// handler skips nothing.
bool DecodeInto(std::span<const uint8_t> file, Image* out) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const int64_t pixels = static_cast<int64_t>(info.image_width) * info.image_height;
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxImageSide ||
        info.image_height > kMaxImageSide || pixels > kMaxImagePixels ||
        pixels > kMaxPixelsPerFileByte * static_cast<int64_t>(file.size())) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out->width = static_cast<int32_t>(info.output_width);
    out->height = static_cast<int32_t>(info.output_height);
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0xFF000000u);
    // The row buffer belongs to libjpeg's pool, which jpeg_destroy frees on every path.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                 info.output_width * 3, 1);
    const JSAMPLE* row = rows[0];
    while (info.output_scanline < info.output_height) {
        int32_t y = static_cast<int32_t>(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
        for (int32_t x = 0; x < out->width; ++x) out->At(x, y) = Argb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool EncodeInto(const Image& img, int quality, unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(img.width);
    info.image_height = static_cast<JDIMENSION>(img.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int c = 0; c < info.num_components; ++c) {  // 4:4:4, so colour edges stay crisp
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                 info.image_width * 3, 1);
    JSAMPLE* row = rows[0];
    while (info.next_scanline < info.image_height) {
        int32_t y = static_cast<int32_t>(info.next_scanline);
        for (int32_t x = 0; x < img.width; ++x) {
            uint32_t p = img.At(x, y);
            row[x * 3] = RedOf(p);
            row[x * 3 + 1] = GreenOf(p);
            row[x * 3 + 2] = BlueOf(p);
        }
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const uint8_t> file) {
    if (file.size() < 4) return std::nullopt;
    Image img;
    if (!DecodeInto(file, &img)) return std::nullopt;
    return img;
}

std::vector<uint8_t> EncodeJpeg(const Image& img, int quality) {
    if (img.Empty()) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    if (EncodeInto(img, quality, &buffer, &size) && buffer) out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace rt
