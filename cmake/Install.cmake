# What `cmake --install` (and `make install PREFIX=...`) puts where: the two
# programs, the sample disc as the program's data folder, the desktop entry,
# the AppStream metainfo, the icon at the hicolor sizes, the manuals and the
# copyright and changelog Debian asks for. The program finds the disc relative
# to itself (src/app/installed_disc.cpp), so the tree may be moved; the Debian
# package (cmake/Package.cmake) is this tree under /usr.

include(GNUInstallDirs)

if(NOT TARGET religion OR NOT TARGET reltool OR NOT RELIGION_SAMPLE_DISC)
  return()
endif()

# Folders the install makes get the usual modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The installed programs resolve every symbol at start and keep their
# relocations read-only afterwards, as Debian's own builds do.
foreach(program religion reltool)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()
install(TARGETS religion reltool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's notes, as
# dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program religion reltool)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# The disc is written by the build (target disc, part of all).
install(DIRECTORY ${RELIGION_SAMPLE_DISC}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/religion/disc)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/religion.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo's screenshots are the README's pictures, which a software centre
# fetches from the web only: RELIGION_SCREENSHOT_URL names the folder they are
# published in. Without one the installed file has no screenshots.
set(RELIGION_APPSTREAM_ID io.github.religion_title.Religion CACHE INTERNAL "")
set(RELIGION_SCREENSHOT_URL "" CACHE STRING
  "Web folder (https://...) holding docs/tour's pictures, for the AppStream screenshots")
set(_metainfo_in ${PROJECT_SOURCE_DIR}/packaging/${RELIGION_APPSTREAM_ID}.metainfo.xml.in)
set(RELIGION_METAINFO ${PROJECT_BINARY_DIR}/packaging/${RELIGION_APPSTREAM_ID}.metainfo.xml
  CACHE INTERNAL "")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_metainfo_in})
file(READ ${_metainfo_in} _metainfo)
if(RELIGION_SCREENSHOT_URL STREQUAL "")
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>\n" "\n" _metainfo "${_metainfo}")
else()
  string(REGEX REPLACE "/+$" "" RELIGION_SCREENSHOT_URL "${RELIGION_SCREENSHOT_URL}")
endif()
file(CONFIGURE OUTPUT ${RELIGION_METAINFO} CONTENT "${_metainfo}" @ONLY)
install(FILES ${RELIGION_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/religion.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/religion.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog compressed as Debian wants them: gzip -9, no
# name or time stamp inside, so the same sources give the same bytes.
set(_gzipped)
foreach(src docs/man/religion.1 docs/man/reltool.1 packaging/debian/changelog)
  get_filename_component(_name ${src} NAME)
  set(_out ${PROJECT_BINARY_DIR}/packaging/${_name})
  add_custom_command(OUTPUT ${_out}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${src} ${_out}
    COMMAND gzip -9nf ${_out}
    DEPENDS ${PROJECT_SOURCE_DIR}/${src} VERBATIM)
  list(APPEND _gzipped ${_out}.gz)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${_gzipped})

install(FILES ${PROJECT_BINARY_DIR}/packaging/religion.1.gz ${PROJECT_BINARY_DIR}/packaging/reltool.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The documentation folder is named after the package, as Debian asks; the
# README keeps its pictures beside it.
set(_docdir ${CMAKE_INSTALL_DATADIR}/doc/religion)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${_docdir})
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${_docdir} RENAME changelog.Debian.gz)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/tour DESTINATION ${_docdir}/docs FILES_MATCHING
  PATTERN "*.png")
