// SPDX-License-Identifier: MIT
#include "data/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace vk::data {

namespace {

// Given to libpng both as its error pointer and as its output pointer. The message is a fixed
// array so that on_error has nothing to allocate, or to destroy, before it jumps.
struct Sink {
    std::string* out;
    char message[200];
};

// An exception must not unwind through libpng's C frames, so it is caught here and turned into a
// libpng error. png_error is called only after the handler has ended, because it leaves by a long
// jump.
void append(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        sink->out->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        appended = false;
    }
    if (!appended) png_error(png, "no memory for the picture");
}

// A string needs no flushing, but libpng given no flush function would use its own, which treats
// the output pointer as a FILE.
void flush(png_structp) {}

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    // Copies at most 199 bytes; the last one stays zero from the initialisation in encode_png, so
    // a longer message is cut but still terminated.
    std::strncpy(sink->message, message, sizeof sink->message - 1);
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

}  // namespace

bool encode_png(const Picture& picture, std::string& png_bytes, std::string& error) {
    // Everything with a destructor is made before the jump point, so a failure inside libpng that
    // jumps back leaves nothing behind.
    std::vector<png_byte> rgb(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
    // `pixels` must hold no more than width * height entries, the size `rgb` was given. Pixel 2
    // goes to bytes 6, 7 and 8.
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        rgb[3 * i] = picture.pixels[i].r;
        rgb[3 * i + 1] = picture.pixels[i].g;
        rgb[3 * i + 2] = picture.pixels[i].b;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
    // The rows point into `rgb`, which must not be resized from here on. At width 100, row 2
    // starts at byte 600.
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = rgb.data() + y * static_cast<size_t>(picture.width) * 3;
    png_bytes.clear();
    Sink sink{&png_bytes, {}};

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, on_error, on_warning);
    if (png == nullptr) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first and 1 when on_error jumps back, so any later libpng failure is
    // cleaned up here too. `png` and `info` are set before it and not changed until the final
    // destroy, so their values still hold after a jump.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        error = sink.message[0] != '\0' ? sink.message : "libpng could not start";
        return false;
    }
    png_set_write_fn(png, &sink, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace vk::data
