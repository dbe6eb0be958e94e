# What `cmake --install` puts under the prefix besides the programs' own rules:
# zorbel-render, the sample drawings beside the stroke fonts in share/zorbel
# (where the programs find them from their own folder), the man pages, the
# desktop entry with its icon and the MIME type of drawing files.
install(TARGETS zorbel-render RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

file(GLOB zorbel_samples CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/samples/*.zbl"
     "${PROJECT_SOURCE_DIR}/samples/*.grd")
install(FILES ${zorbel_samples} DESTINATION "${ZORBEL_INSTALL_DATADIR}")

install(FILES "${PROJECT_SOURCE_DIR}/man/zorbel.1" "${PROJECT_SOURCE_DIR}/man/zorbel-render.1"
              "${PROJECT_SOURCE_DIR}/man/zorbel-install.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

install(FILES "${PROJECT_SOURCE_DIR}/data/zorbel.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/data/zorbel.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps")
install(FILES "${PROJECT_SOURCE_DIR}/data/zorbel-mime.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME zorbel.xml)

# The editor beside its data as well (a link to bin/zorbel), so that
# zorbel-install run in share/zorbel finds every file it copies there: the
# editor, its stroke fonts and the sample drawings.
file(RELATIVE_PATH zorbel_editor_from_data "/prefix/${ZORBEL_INSTALL_DATADIR}"
     "/prefix/${CMAKE_INSTALL_BINDIR}/zorbel")
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZORBEL_INSTALL_DATADIR}/zorbel\")
  message(STATUS \"Linking: \${link} -> ${zorbel_editor_from_data}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK \"${zorbel_editor_from_data}\" \"\${link}\" SYMBOLIC)
")
