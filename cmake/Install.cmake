# Installation into a prefix (the program finds its data in ../share/vellumark beside
# bin/) and the Debian package that scripts/package makes with CPack.
include(GNUInstallDirs)

set(desktop_files ${VELLUMARK_SOURCE_DATA_DIR}/desktop)
set(program_icon ${VELLUMARK_SOURCE_DATA_DIR}/icons/vellumark.svg)
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS vellumark vellumark-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VELLUMARK_SOURCE_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vellumark)
install(FILES ${desktop_files}/vellumark.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_files}/vellumark.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${desktop_files}/org.example.vellumark.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${program_icon} DESTINATION ${hicolor}/scalable/apps)
install(FILES ${program_icon} DESTINATION ${hicolor}/scalable/mimetypes
        RENAME application-x-vellumark-collection.svg)

# Fixed sizes for desktops that do not scale SVG icons.
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/vellumark.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND vellumark-render-icon ${program_icon} ${size} ${png}
        DEPENDS vellumark-render-icon ${program_icon} VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
endforeach()
add_custom_target(icon-pngs ALL DEPENDS ${icon_pngs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellumark)
set(CPACK_PACKAGE_VENDOR "The Vellumark developers")
set(CPACK_PACKAGE_CONTACT "The Vellumark developers <vellumark@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "catalogue for collectors of coins, banknotes, books, posters and stamps")
set(CPACK_PACKAGE_DESCRIPTION
    "Vellumark keeps a collection of coins, banknotes, books, posters or stamps in one .col "
    "file with its currencies, countries, quality levels, contacts and pictures, shows it "
    "in views, statistics and charts, searches, exports and imports it. vellumark-cli does "
    "the same from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vellumark.example.org/)
# The libraries come from dpkg-shlibdeps; these are loaded at run time or started.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries the programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils, wmctrl")
include(CPack)
