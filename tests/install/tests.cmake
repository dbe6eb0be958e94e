# Real installs into temporary prefixes: the installed programs run from
# another directory; the manifest and the uninstall target; the CMake package
# used by a throw-away project. Every test that installs this build holds the
# lock, since each install rewrites the build's install_manifest.txt.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME install_into_a_prefix
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/install_test.py" "${CMAKE_COMMAND}"
    "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
add_test(NAME install_manifest_and_uninstall
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/uninstall_test.py" "${CMAKE_COMMAND}"
    "${PROJECT_BINARY_DIR}")
add_test(NAME install_cmake_package
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/cmake_package_test.py" "${CMAKE_COMMAND}"
    "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}"
    "$<$<BOOL:${ZORBEL_SANITIZE}>:-fsanitize=address,undefined>")
set_tests_properties(install_into_a_prefix install_manifest_and_uninstall install_cmake_package
  PROPERTIES LABELS install TIMEOUT 300 RESOURCE_LOCK build_install_manifest)
