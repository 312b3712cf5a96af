find_package(PkgConfig REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer libpng glesv2 freetype2 harfbuzz icu-uc icu-i18n yaml-0.1
  icu-uc icu-i18n zlib libcrypto sqlite3 libcurl cpp-httplib fmt spdlog)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_program(FLATC flatc REQUIRED)

# Every source file is compiled with the same flags, so that one precompiled header serves them all.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR})
target_include_directories(common SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(common INTERFACE PkgConfig::System)
