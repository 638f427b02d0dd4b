# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_INSTALL_RPATH "$ORIGIN")
# Windows libraries are named as the libraries themselves: QORBm2.dll, with the import library QORBm2.dll.a.
if(WIN32)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  set(CMAKE_IMPORT_LIBRARY_PREFIX "")
endif()

add_compile_options(-Wall -Wextra $<$<BOOL:${QORBM2_WARNINGS_AS_ERRORS}>:-Werror>)
# Assertions name their source file relative to the project's root, whether or not ccache has rewritten the paths.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=../../=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-missing-field-initializers $<$<NOT:$<BOOL:${WIN32}>>:-fno-gnu-unique>
                      -fno-semantic-interposition)
  # GCC 12 reports overlapping copies inside std::string that cannot happen.
  add_compile_options(-Wno-restrict)
endif()

find_program(QORBM2_CCACHE ccache)
if(QORBM2_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${QORBM2_CCACHE})
endif()

find_program(QORBM2_MOLD mold)
if(QORBM2_MOLD AND NOT WIN32)
  add_link_options(-fuse-ld=mold)
endif()
