# The web build (Emscripten): the program as zorbel.js and zorbel.wasm for the
# page in src/platform/host/web/page. Nothing is fetched at build time: no
# Emscripten ports; the page's host talks to the canvas itself.

# Wasm SIMD (every current browser has it) lets the compiler copy and scan the
# screen in 16-byte vectors, as it does natively; bulk memory (as widely had)
# makes memset and memcpy the browser's own (memory.fill, memory.copy) instead
# of a loop of words: a fill of the open screen in half the time.
add_compile_options(-msimd128 -mbulk-memory)
add_link_options(-msimd128 -mbulk-memory)

# zorbel_web_program(TARGET): links TARGET as the page's program.
#  - Asyncify lets the program's waits hand control back to the browser;
#  - the page keeps the current directory in the browser's storage itself,
#    file by file (a folder of the memory file system, no IDBFS);
#  - the stroke fonts are packaged at the path the graphics library reads them from.
# The link options that put the stroke fonts at the path the graphics
# library reads them from, into OUT.
function(zorbel_web_embedded_fonts out)
  get_property(fonts GLOBAL PROPERTY ZORBEL_STROKE_FONTS)
  set(embedded)
  foreach(font IN LISTS fonts)
    list(APPEND embedded "SHELL:--embed-file ${font}@${font}")
  endforeach()
  set(${out} "${embedded}" PARENT_SCOPE)
endfunction()

function(zorbel_web_program target)
  zorbel_web_embedded_fonts(embedded)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1
    -sFORCE_FILESYSTEM=1
    -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','stackSave','stackAlloc','stackRestore','stringToUTF8','lengthBytesUTF8']"
    ${embedded})
endfunction()

# zorbel_web_timing_program(TARGET): a plain program for a page of its own,
# which prints through console.log and ends.
function(zorbel_web_timing_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sEXIT_RUNTIME=1)
endfunction()

# zorbel_web_tool(TARGET FACTORY): a command-line program for the page, which
# loads it when first needed and runs it as often as it likes: FACTORY()
# makes an instance whose callMain(arguments) runs main on the instance's
# memory file system (FS), with the stroke fonts where the program reads them.
function(zorbel_web_tool target factory)
  zorbel_web_embedded_fonts(embedded)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMODULARIZE=1
    -sEXPORT_NAME=${factory}
    -sINVOKE_RUN=0
    -sEXIT_RUNTIME=0
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
    ${embedded})
endfunction()
