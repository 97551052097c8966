# The Debian package (`make package`): the install tree of cmake/Install.cmake
# under /usr, made by CPack. Its Depends come from dpkg-shlibdeps, so they
# follow the libraries the programs are linked with on the building machine.

if(NOT TARGET religion)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME religion)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Religion title engine developers")
set(CPACK_PACKAGE_CONTACT
  "The Religion title engine developers <maintainers@users.noreply.c-seed-857659aa.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multimedia learning title about the world's religions")
# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, whose text
# CPack escapes for XML ("world&apos;s").
file(READ ${PROJECT_SOURCE_DIR}/packaging/debian/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/packaging/debian/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Packages land in <build>/packages, out of the way of the build's own files.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackConfig.cmake)

# The Debian revision: the changelog's newest entry must name the same
# version, which the package test checks.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
