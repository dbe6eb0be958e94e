# What `cmake --install` puts under the prefix besides the programs' own rules:
# zorbel-render, the sample drawings beside the stroke fonts in share/zorbel
# (where the programs find them from their own folder), the man pages, the
# manual, the desktop entry with its icon and the MIME type of drawing files.
# A program or library this build has not made (scripts/run.sh builds the
# editor alone) is left out rather than failing the install half-way; every
# file and link installed is in install_manifest.txt, which the `uninstall`
# target reads.
install(TARGETS zorbel-render RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" OPTIONAL)

file(GLOB zorbel_samples CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/samples/*.zbl"
     "${PROJECT_SOURCE_DIR}/samples/*.grd")
install(FILES ${zorbel_samples} DESTINATION "${ZORBEL_INSTALL_DATADIR}")

# The pages that name installed folders are written with this build's own.
set(man_pages)
foreach(page IN ITEMS zorbel.1 zorbel-render.1 zorbel-install.1)
  configure_file("${PROJECT_SOURCE_DIR}/man/${page}" "${PROJECT_BINARY_DIR}/man/${page}" @ONLY)
  list(APPEND man_pages "${PROJECT_BINARY_DIR}/man/${page}")
endforeach()
install(FILES ${man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The manual as one HTML page with its pictures beside it.
file(GLOB manual_pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/manual/pictures/*")
set(manual_dir "${PROJECT_BINARY_DIR}/doc")
add_custom_command(
  OUTPUT "${manual_dir}/manual.html"
  COMMAND "${ZORBEL_PYTHON}" -B "${PROJECT_SOURCE_DIR}/scripts/manual_html.py"
          "${PROJECT_SOURCE_DIR}/docs/manual.md" "${manual_dir}"
  DEPENDS "${PROJECT_SOURCE_DIR}/scripts/manual_html.py" "${PROJECT_SOURCE_DIR}/docs/manual.md"
          ${manual_pictures}
  COMMENT "Writing the manual's page"
  VERBATIM)
add_custom_target(zorbel_manual ALL DEPENDS "${manual_dir}/manual.html")
install(FILES "${manual_dir}/manual.html" DESTINATION "${CMAKE_INSTALL_DOCDIR}" OPTIONAL)
install(DIRECTORY "${manual_dir}/manual" DESTINATION "${CMAKE_INSTALL_DOCDIR}" OPTIONAL)

install(FILES "${PROJECT_SOURCE_DIR}/data/zorbel.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/data/zorbel.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps")
install(FILES "${PROJECT_SOURCE_DIR}/data/zorbel-mime.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME zorbel.xml)

# The editor beside its data as well (a link to bin/zorbel), so that
# zorbel-install run in share/zorbel finds every file it copies there: the
# editor, its stroke fonts and the sample drawings. The link is made here and
# installed as a link, so that the manifest lists it.
file(RELATIVE_PATH zorbel_editor_from_data "/prefix/${ZORBEL_INSTALL_DATADIR}"
     "/prefix/${CMAKE_INSTALL_BINDIR}/zorbel")
set(editor_link "${PROJECT_BINARY_DIR}/install/zorbel")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/install")
file(REMOVE "${editor_link}")
file(CREATE_LINK "${zorbel_editor_from_data}" "${editor_link}" SYMBOLIC)
install(FILES "${editor_link}" DESTINATION "${ZORBEL_INSTALL_DATADIR}")

# cmake --build BUILD --target uninstall: removes what the last install of this
# build put down, and the project's folders that leaves empty. The manifest
# names the files without DESTDIR, so the install notes the DESTDIR and prefix
# it used beside the build's link.
set(install_where "${PROJECT_BINARY_DIR}/install/where.cmake")
install(CODE "file(WRITE \"${install_where}\"
  \"set(INSTALLED_DESTDIR \\\"\$ENV{DESTDIR}\\\")\\nset(INSTALLED_PREFIX \\\"\${CMAKE_INSTALL_PREFIX}\\\")\\n\")")
add_custom_target(uninstall
  COMMAND "${CMAKE_COMMAND}" -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -DWHERE=${install_where} -P "${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake"
  COMMENT "Removing what install_manifest.txt lists"
  VERBATIM)
