# What `cmake --install` lays out, the way Debian's desktop packages do, and
# the Debian package CPack makes of it (scripts/package):
#   bin/dossiera                          the program
#   share/dossiera/                       its read-only files: manual, alert
#                                         sound, first-access password file
#   share/applications, share/icons/hicolor, share/metainfo, share/man/man1,
#   share/doc/dossiera                    desktop entry, icons, AppStream,
#                                         manual page, copyright, changelog
# An installed program keeps the archives in the folder the office chooses
# (storage/ArchiveFolder); the build folder stays a portable program.
include(GNUInstallDirs)

set(DOSSIERA_APP_ID it.dossiera.Dossiera)
set(DOSSIERA_DEB_RELEASE 1)
set(DOSSIERA_DEB_VERSION ${PROJECT_VERSION}-${DOSSIERA_DEB_RELEASE})
# The date of the build (SOURCE_DATE_EPOCH when set, for reproducible packages).
string(TIMESTAMP DOSSIERA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP DOSSIERA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(DOSSIERA_PACKAGING ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS dossiera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The alert sound's module, a private library of the program.
install(TARGETS dossiera_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/dossiera)
file(RELATIVE_PATH DOSSIERA_MODULES_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/dossiera)
target_compile_definitions(dossiera_gui PRIVATE
  DOSSIERA_MODULES_FROM_BIN="${DOSSIERA_MODULES_FROM_BIN}")
install(FILES data/Avviso.mp3 data/unins000.dll ${DOSSIERA_RUNTIME_DIR}/Guida.pdf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dossiera)

# Desktop entry: a program in the system's bin is started by name.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(DOSSIERA_DESKTOP_EXEC dossiera)
else()
  set(DOSSIERA_DESKTOP_EXEC "${CMAKE_INSTALL_FULL_BINDIR}/dossiera")
endif()
configure_file(resources/dossiera.desktop.in ${DOSSIERA_PACKAGING}/${DOSSIERA_APP_ID}.desktop @ONLY)
install(FILES ${DOSSIERA_PACKAGING}/${DOSSIERA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${DOSSIERA_APP_ID}.metainfo.xml.in
               ${DOSSIERA_PACKAGING}/${DOSSIERA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${DOSSIERA_PACKAGING}/${DOSSIERA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the drawing itself and the usual PNG sizes rendered from it.
set(DOSSIERA_ICON_SIZES 16 22 24 32 48 64 128 256)
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(dossiera_icons tools/icons/render_icon.cpp)
target_link_libraries(dossiera_icons PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(dossiera_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DOSSIERA_PACKAGING})
set(DOSSIERA_ICON_PNGS)
foreach(side ${DOSSIERA_ICON_SIZES})
  list(APPEND DOSSIERA_ICON_PNGS ${DOSSIERA_PACKAGING}/icons/${side}x${side}/apps/dossiera.png)
endforeach()
add_custom_command(OUTPUT ${DOSSIERA_ICON_PNGS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:dossiera_icons> ${CMAKE_SOURCE_DIR}/resources/icons/dossiera.svg
          ${DOSSIERA_PACKAGING}/icons ${DOSSIERA_ICON_SIZES}
  DEPENDS dossiera_icons ${CMAKE_SOURCE_DIR}/resources/icons/dossiera.svg
  COMMENT "Rendering the program's icon for the hicolor theme"
  VERBATIM)
install(FILES resources/icons/dossiera.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${DOSSIERA_PACKAGING}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual page and Debian changelog, compressed as Debian wants them (gzip -9n:
# no name or time stamp inside, so the same sources give the same bytes).
function(dossiera_gzip template output)
  configure_file(${template} ${DOSSIERA_PACKAGING}/${output} @ONLY)
  add_custom_command(OUTPUT ${DOSSIERA_PACKAGING}/${output}.gz
    COMMAND gzip -9nkf ${DOSSIERA_PACKAGING}/${output}
    DEPENDS ${DOSSIERA_PACKAGING}/${output}
    VERBATIM)
endfunction()
dossiera_gzip(packaging/dossiera.1.in dossiera.1)
dossiera_gzip(packaging/changelog.Debian.in changelog.Debian)
add_custom_target(dossiera_packaging_files ALL
  DEPENDS ${DOSSIERA_ICON_PNGS} ${DOSSIERA_PACKAGING}/dossiera.1.gz
          ${DOSSIERA_PACKAGING}/changelog.Debian.gz)
install(FILES ${DOSSIERA_PACKAGING}/dossiera.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${DOSSIERA_PACKAGING}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dossiera)
install(FILES packaging/lintian-overrides RENAME dossiera
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# The Debian package: `cpack` in a Release tree configured with prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dossiera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Studio Dossiera Software")
set(CPACK_PACKAGE_CONTACT "Studio Dossiera Software <info@dossiera.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "anagrafica clienti, pratiche, scadenze e appuntamenti")
# CPack puts the summary on the first line and this text below it.
set(CPACK_PACKAGE_DESCRIPTION
  "Dossiera è il programma per uffici e studi professionali che tiene
insieme l'anagrafica dei clienti, l'archivio delle pratiche e lo
scadenzario delle scadenze e degli appuntamenti.
.
Più postazioni lavorano sulla stessa cartella degli archivi, anche su un
disco di rete.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DOSSIERA_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.dossiera.it)
# Libraries from what the program links; what it loads at run time by hand:
# Qt's Italian texts, the sound back end (MP3), the printouts' fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/deb)
include(CPack)
