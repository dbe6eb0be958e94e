# A real install into a temporary prefix, and the installed programs run from
# another directory.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME install_into_a_prefix
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/install_test.py" "${CMAKE_COMMAND}"
    "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
set_tests_properties(install_into_a_prefix PROPERTIES LABELS install TIMEOUT 300)
