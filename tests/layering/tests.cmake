# The include direction: no folder of src/ includes a header from a folder above it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME include_direction
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/check_includes.py"
    "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_LIST_DIR}/layers.txt")
set_tests_properties(include_direction PROPERTIES LABELS layering)
