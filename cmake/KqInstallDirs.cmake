# Where `cmake --install` puts things (the freedesktop layout under any prefix), fixed before the
# targets are made: the program finds its bundle, and a test tree's shared layers, relative to itself.
include(GNUInstallDirs)
set(KQ_INSTALL_BUNDLE_DIR ${CMAKE_INSTALL_DATADIR}/kq123/bundle)
set(KQ_INSTALL_LAYER_DIR ${CMAKE_INSTALL_LIBDIR}/kq123)
file(RELATIVE_PATH KQ_INSTALLED_BUNDLE /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KQ_INSTALL_BUNDLE_DIR})
file(RELATIVE_PATH _kq_layers_from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KQ_INSTALL_LAYER_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/${_kq_layers_from_bin}")
