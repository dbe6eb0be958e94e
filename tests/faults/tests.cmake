# Fault injection: a preloaded library that fails reads or kills the process
# before a chosen file call, a small program over the file services to run
# under it, and the tests that use both, on that program and on the editor.
add_library(file_fault_shim SHARED "${CMAKE_CURRENT_LIST_DIR}/file_fault_shim.cpp")
# Preloaded into sanitized programs too, so it carries no sanitizer of its own.
target_compile_options(file_fault_shim PRIVATE -fno-sanitize=all)
target_link_options(file_fault_shim PRIVATE -fno-sanitize=all)
target_link_libraries(file_fault_shim PRIVATE ${CMAKE_DL_LIBS})

add_executable(replace_probe "${CMAKE_CURRENT_LIST_DIR}/replace_probe.cpp")
target_link_libraries(replace_probe PRIVATE zorbel_dos)

file(GLOB fault_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*_test.cpp")
if(fault_sources AND TARGET zorbel)
  add_executable(fault_tests ${fault_sources})
  target_link_libraries(fault_tests PRIVATE zorbel_test_support GTest::gtest_main)
  target_compile_definitions(fault_tests PRIVATE
    ZORBEL_BINARY="$<TARGET_FILE:zorbel>"
    ZORBEL_INSTALL_BINARY="$<TARGET_FILE:zorbel-install>"
    ZORBEL_RENDER_BINARY="$<TARGET_FILE:zorbel-render>"
    ZORBEL_FAULT_SHIM="$<TARGET_FILE:file_fault_shim>"
    ZORBEL_REPLACE_PROBE="$<TARGET_FILE:replace_probe>"
    ZORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_include_directories(fault_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  add_dependencies(fault_tests zorbel zorbel-install zorbel-render file_fault_shim replace_probe)
  gtest_discover_tests(fault_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS faults)
endif()
