# What `cmake --install` (and `make install PREFIX=...`) puts where: the two
# programs, the sample disc as the program's data folder, the desktop entry,
# the icon at the hicolor sizes and the manuals. The program finds the disc
# relative to itself (src/app/installed_disc.cpp), so the tree may be moved.

include(GNUInstallDirs)

if(NOT TARGET religion OR NOT TARGET reltool OR NOT RELIGION_SAMPLE_DISC)
  return()
endif()

install(TARGETS religion reltool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The disc is written by the build (target disc, part of all).
install(DIRECTORY ${RELIGION_SAMPLE_DISC}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/religion/disc)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/religion.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/religion.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/religion.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/docs/man/religion.1 ${PROJECT_SOURCE_DIR}/docs/man/reltool.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
