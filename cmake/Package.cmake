# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` installs, under /usr. Its
# dependencies are the runtime libraries the programs link (found by dpkg-shlibdeps) and the font and
# certificates the game reads at run time.
set(CPACK_PACKAGE_NAME spindle-rush)
set(CPACK_PACKAGE_VENDOR "The Spindle Rush developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rhythm game: throw snowballs in time with the song")
set(CPACK_PACKAGE_DESCRIPTION "A song plays while enemies run down a road towards you; each enemy
comes from one note of the song and reaches the throw line exactly when that
note sounds. You only aim; your figure throws on every note by itself.
Includes the chart tool spindle-chart and the song server spindle-song-server.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Spindle Rush developers <developers@spindle-rush.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, ca-certificates")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/DebianGamesLayout.cmake)
include(CPack)
