# Every library the build uses, found in one place. All are Debian packages
# installed by scripts/setup; the folders below only link the targets found
# here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(simdjson REQUIRED CONFIG)
pkg_check_modules(WARDLUX_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(libpng REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(libturbojpeg REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(libdeflate REQUIRED IMPORTED_TARGET libdeflate)
# ISA-L's igzip: the PNG writer's compressor for busy pictures.
pkg_check_modules(libisal REQUIRED IMPORTED_TARGET libisal)
# Only the tests use zlib directly, as a second inflater to check ours against.
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(freetype2 REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
# The test kit is shared by the tests and the benchmarks.
if(WARDLUX_BUILD_TESTS OR WARDLUX_BUILD_BENCH)
  find_package(GTest REQUIRED)
endif()
if(WARDLUX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The picture libraries, for engine/media. A program whose whole work is one
# short run (wardlux-bake) sets WARDLUX_STATIC_PICTURE_LIBRARIES on itself
# and gets their static archives: each shared library costs its start the
# loading and relocation of one more object, a tenth of a millisecond or
# more apiece. Everything else shares them.
find_library(WARDLUX_LIBPNG_ARCHIVE NAMES libpng16.a REQUIRED)
find_library(WARDLUX_LIBZ_ARCHIVE NAMES libz.a REQUIRED)
find_library(WARDLUX_LIBTURBOJPEG_ARCHIVE NAMES libturbojpeg.a REQUIRED)
find_library(WARDLUX_LIBDEFLATE_ARCHIVE NAMES libdeflate.a REQUIRED)
find_library(WARDLUX_LIBM NAMES m REQUIRED)
add_library(wardlux_picture_libraries INTERFACE)
set(wardlux_static_pictures "$<BOOL:$<TARGET_PROPERTY:WARDLUX_STATIC_PICTURE_LIBRARIES>>")
target_link_libraries(wardlux_picture_libraries INTERFACE
  "$<${wardlux_static_pictures}:${WARDLUX_LIBPNG_ARCHIVE};${WARDLUX_LIBZ_ARCHIVE};${WARDLUX_LIBTURBOJPEG_ARCHIVE};${WARDLUX_LIBDEFLATE_ARCHIVE};${WARDLUX_LIBM}>"
  "$<$<NOT:${wardlux_static_pictures}>:PkgConfig::libpng;PkgConfig::libturbojpeg;PkgConfig::libdeflate>"
  # Debian ships igzip as a shared library only.
  PkgConfig::libisal)
