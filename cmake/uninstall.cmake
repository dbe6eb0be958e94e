# Removes what an install put down, as its install_manifest.txt lists it:
# every file and link, then the folders of this project's own under the prefix
# (share/zorbel, include/zorbel, share/doc/zorbel and the like) that are left
# empty. Folders shared with other software, such as bin/ or share/man/man1/,
# stay.
#   cmake -DMANIFEST=BUILD/install_manifest.txt -DWHERE=FILE -P uninstall.cmake
# WHERE, written by the install, sets INSTALLED_DESTDIR and INSTALLED_PREFIX:
# the manifest names the files without the DESTDIR they went under.
if(NOT EXISTS "${MANIFEST}" OR NOT EXISTS "${WHERE}")
  message(FATAL_ERROR "${MANIFEST} or ${WHERE} does not exist: nothing has been installed from this build")
endif()
include("${WHERE}")
file(STRINGS "${MANIFEST}" listed)
set(installed)
foreach(path IN LISTS listed)
  list(APPEND installed "${INSTALLED_DESTDIR}${path}")
endforeach()
set(prefix "${INSTALLED_DESTDIR}${INSTALLED_PREFIX}")
set(folders)
foreach(path IN LISTS installed)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      message(FATAL_ERROR "could not remove ${path}")
    endif()
  endif()
  # The folders between the prefix and the file, from the first one named
  # zorbel... down.
  string(FIND "${path}" "${prefix}/" at)
  if(prefix AND at EQUAL 0)
    string(LENGTH "${prefix}/" length)
    string(SUBSTRING "${path}" ${length} -1 below)
    get_filename_component(below "${below}" DIRECTORY)
    if(below MATCHES "^(.*/)?(zorbel[^/]*)(/.*)?$")
      set(ours "${prefix}/${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
      set(folder "${prefix}/${below}")
      while(NOT folder STREQUAL ours)
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
      list(APPEND folders "${ours}")
    endif()
  endif()
endforeach()
# Deepest first, so that a folder holding only empty folders goes too.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
    message(STATUS "Removing: ${folder}/")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
