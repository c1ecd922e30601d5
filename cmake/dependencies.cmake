find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each becomes the target PkgConfig::<name>. glm, nlohmann-json, CLI11 and stb are only headers.
foreach(name IN ITEMS sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz fontconfig libunibreak libutf8proc pugixml
                      libcrypto libcurl cpp-httplib sqlite3 zlib libdeflate librsvg-2.0)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()
