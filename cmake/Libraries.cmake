find_package(Boost 1.74 REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)

pkg_check_modules(BackEnds REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 harfbuzz openal vorbisfile theoradec libcrypto stb spng zlib icu-uc
                  libcurl libbrotlienc libbrotlidec)
# The tests and benchmarks speak to the server through this client.
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
