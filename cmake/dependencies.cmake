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
pkg_check_modules(freetype2 REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
# The test kit is shared by the tests and the benchmarks.
if(WARDLUX_BUILD_TESTS OR WARDLUX_BUILD_BENCH)
  find_package(GTest REQUIRED)
endif()
if(WARDLUX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
