# Every outside library comes from a Debian package (tools/install-deps.sh installs them).
# Each becomes an imported target named kq::<name> so layers link by one short name.
find_package(PkgConfig REQUIRED)

function(kq_pkg NAME)
  pkg_check_modules(KQPKG_${NAME} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(kq::${NAME} ALIAS PkgConfig::KQPKG_${NAME})
endfunction()

kq_pkg(sdl2 sdl2)
kq_pkg(x11 x11)
kq_pkg(gles glesv2)
kq_pkg(pcre2 libpcre2-8)
kq_pkg(zlib zlib)
kq_pkg(png libpng)
kq_pkg(jpeg libjpeg)
kq_pkg(freetype freetype2)
kq_pkg(vorbis ogg vorbis vorbisfile vorbisenc)
kq_pkg(modplug libmodplug)
kq_pkg(curl libcurl)
kq_pkg(lzma liblzma)
kq_pkg(tinyxml2 tinyxml2)
kq_pkg(crypto libcrypto)
kq_pkg(httplib cpp-httplib openssl)

find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)
