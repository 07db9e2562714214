// libpng writing to memory. The function that calls setjmp holds nothing
// with a destructor, since a longjmp out of libpng would skip it.

#include "tests/support/libpng_writer.h"

#include <png.h>

#include <csetjmp>

namespace wardlux::testing {
namespace {

// Borrowed pointers to what WriteWithLibpng owns. Keeping the vectors there lets a jump out of
// libpng skip RunWriter's frame without skipping a destructor.
struct WriteContext {
  std::vector<std::uint8_t>* out;
  const LibpngImage* image;
  png_bytep* rows;
};

// libpng requires that an error handler never returns, so this jumps back to the setjmp in
// RunWriter. The message is dropped.
void OnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// libpng hands over the file in pieces, in order, so each is added at the end.
void Append(png_structp png, png_bytep data, std::size_t size) {
  auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
  context->out->insert(context->out->end(), data, data + size);
}
void Flush(png_structp) {}

bool RunWriter(WriteContext* context) {
  const LibpngImage& image = *context->image;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first and 1 after OnError jumps. png and info are not changed after this
  // point, so they still hold valid values for the cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, context, Append, Flush);
  if (image.compressionLevel)
    png_set_compression_level(png, *image.compressionLevel);
  if (image.filters)
    png_set_filter(png, PNG_FILTER_TYPE_BASE, *image.filters);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), image.bitDepth, image.colorType,
               image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!image.palette.empty()) {
    // Room for 256 colours, so the palette may hold at most 768 bytes; 12 bytes make 4 colours.
    png_color colors[256];
    int count = static_cast<int>(image.palette.size() / 3);
    for (int i = 0; i < count; ++i) {
      colors[i] = {image.palette[i * 3], image.palette[i * 3 + 1], image.palette[i * 3 + 2]};
    }
    png_set_PLTE(png, info, colors, count);
  }
  if (!image.paletteAlpha.empty()) {
    png_set_tRNS(png, info, image.paletteAlpha.data(), static_cast<int>(image.paletteAlpha.size()),
                 nullptr);
  }
  if (!image.transparentColor.empty()) {
    png_color_16 color{};
    // One value is a grey; otherwise three are read, as red, green and blue.
    if (image.transparentColor.size() == 1) {
      color.gray = image.transparentColor[0];
    } else {
      color.red = image.transparentColor[0];
      color.green = image.transparentColor[1];
      color.blue = image.transparentColor[2];
    }
    png_set_tRNS(png, info, nullptr, 0, &color);
  }
  // Writes the chunks ahead of the pixels, so the palette and transparency must be set by now.
  png_write_info(png, info);
  // Reads image.height row pointers, so rows must hold at least that many.
  png_write_image(png, context->rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> WriteWithLibpng(const LibpngImage& image) {
  // libpng takes the rows as writable pointers but only reads through them.
  std::vector<png_bytep> rows;
  rows.reserve(image.rows.size());
  for (const std::uint8_t* row : image.rows)
    rows.push_back(const_cast<png_bytep>(row));
  std::vector<std::uint8_t> out;
  WriteContext context{&out, &image, rows.data()};
  // Drops what was written before the failure, so no caller gets a truncated file.
  if (!RunWriter(&context))
    out.clear();
  return out;
}

}  // namespace wardlux::testing
