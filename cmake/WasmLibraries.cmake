# SPDX-License-Identifier: GPL-3.0-or-later
# The worksheet's C libraries for the teacher's module, as tools/wasm_libraries.sh builds them
# from Debian's sources (make web runs it): libpng with zlib, cairo with pixman and FreeType,
# FriBidi and HarfBuzz, pugixml, libqrencode. Static libraries under one prefix.
set(MORVANE_WASM_LIBS ${PROJECT_SOURCE_DIR}/build/wasm-libs/prefix
  CACHE PATH "Where tools/wasm_libraries.sh installs the worksheet's libraries for WebAssembly")
set(prefix ${MORVANE_WASM_LIBS})
foreach(library libz libpng16 libpixman-1 libfreetype libcairo libfribidi libharfbuzz
    libpugixml libqrencode)
  if(NOT EXISTS ${prefix}/lib/${library}.a)
    message(FATAL_ERROR "${prefix}/lib/${library}.a is missing: run tools/wasm_libraries.sh "
      "(make web does), or give MORVANE_WASM_LIBS")
  endif()
endforeach()

add_library(morvane_wasm_png INTERFACE)
target_include_directories(morvane_wasm_png SYSTEM INTERFACE ${prefix}/include)
target_link_libraries(morvane_wasm_png INTERFACE ${prefix}/lib/libpng16.a ${prefix}/lib/libz.a)

add_library(morvane_wasm_cairo INTERFACE)
target_include_directories(morvane_wasm_cairo SYSTEM INTERFACE
  ${prefix}/include/cairo ${prefix}/include/freetype2)
target_link_libraries(morvane_wasm_cairo INTERFACE ${prefix}/lib/libcairo.a
  ${prefix}/lib/libpixman-1.a ${prefix}/lib/libfreetype.a morvane_wasm_png)

add_library(morvane_wasm_pugixml INTERFACE)
target_include_directories(morvane_wasm_pugixml SYSTEM INTERFACE ${prefix}/include)
target_link_libraries(morvane_wasm_pugixml INTERFACE ${prefix}/lib/libpugixml.a)

# Right-to-left lines: FriBidi orders them, HarfBuzz shapes them.
add_library(morvane_wasm_shaping INTERFACE)
target_include_directories(morvane_wasm_shaping SYSTEM INTERFACE
  ${prefix}/include/fribidi ${prefix}/include/harfbuzz)
target_link_libraries(morvane_wasm_shaping INTERFACE ${prefix}/lib/libfribidi.a
  ${prefix}/lib/libharfbuzz.a)

# The teacher's page's QR codes.
add_library(morvane_wasm_qrencode INTERFACE)
target_include_directories(morvane_wasm_qrencode SYSTEM INTERFACE ${prefix}/include)
target_link_libraries(morvane_wasm_qrencode INTERFACE ${prefix}/lib/libqrencode.a)
