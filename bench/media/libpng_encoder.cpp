// libpng writing to memory; the setjmp frame holds nothing with a destructor.

#include "bench/media/libpng_encoder.h"

#include <png.h>

#include <csetjmp>

namespace wardlux::bench {
namespace {

struct WriteContext {
  std::vector<std::uint8_t>* out;
  png_bytep* rows;
  png_uint_32 width;
  png_uint_32 height;
  int level;
  int filters;
};

void OnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}
void Append(png_structp png, png_bytep data, std::size_t size) {
  auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
  context->out->insert(context->out->end(), data, data + size);
}
void Flush(png_structp) {}

bool RunWriter(WriteContext* context) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, context, Append, Flush);
  png_set_compression_level(png, context->level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, context->filters);
  png_set_IHDR(png, info, context->width, context->height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, context->rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePngWithLibpng(const Texture& texture, int level,
                                              LibpngFilters filters) {
  const int height = texture.Height();
  const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
  // libpng only reads through these pointers.
  auto* pixels =
      const_cast<png_bytep>(reinterpret_cast<const std::uint8_t*>(texture.Pixels().data()));
  std::vector<png_bytep> rows(height);
  for (int row = 0; row < height; ++row) {
    rows[row] = pixels + (height - 1 - row) * rowBytes;
  }
  std::vector<std::uint8_t> out;
  WriteContext context{&out,
                       rows.data(),
                       static_cast<png_uint_32>(texture.Width()),
                       static_cast<png_uint_32>(height),
                       level,
                       filters == LibpngFilters::kAdaptive ? PNG_ALL_FILTERS : PNG_FILTER_UP};
  if (!RunWriter(&context)) {
    out.clear();
  }
  return out;
}

}  // namespace wardlux::bench
