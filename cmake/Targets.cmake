# The few kinds of target that the project is made of.

find_package(BISON 3.8 REQUIRED)
find_program(QORBM2_RE2C re2c REQUIRED)

# Precompiles the standard headers once for all targets that are compiled with the same options.
function(qor_precompile target group)
  get_property(owner GLOBAL PROPERTY qor_precompiled_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    return()
  endif()
  set(owner ${group}_precompiled)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${owner} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${owner} PRIVATE <algorithm> <array> <functional> <map> <memory> <optional> <span> <string>
                            <string_view> <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
  set_property(GLOBAL PROPERTY qor_precompiled_${group} ${owner})
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# qor_this_system_only(<list>): drops from the list of sources those written for the other kind of system, whose
# names end in Windows.cpp or Posix.cpp.
macro(qor_this_system_only list)
  if(WIN32)
    list(FILTER ${list} EXCLUDE REGEX "Posix\\.cpp$")
  else()
    list(FILTER ${list} EXCLUDE REGEX "Windows\\.cpp$")
  endif()
endmacro()

# qor_loaded_by_users(<library>): whatever links the library loads it, even where it names none of its symbols, as
# the registrations that the library makes at load require. On Windows a link keeps only the libraries whose symbols
# it uses: there the library exports an anchor that each user is made to import.
function(qor_loaded_by_users library)
  if(WIN32)
    set(anchor ${PROJECT_BINARY_DIR}/anchors/${library}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "extern \"C\" __declspec(dllexport) void ${library}Anchor() {}\n")
    target_sources(${library} PRIVATE ${anchor})
    target_link_options(${library} INTERFACE LINKER:--undefined=${library}Anchor)
  else()
    target_link_options(${library} INTERFACE LINKER:--no-as-needed)
  endif()
endfunction()

# qor_library(<name> FOLDERS <folder>... [EXCEPT <folder>] LINKS <library>...): a library of the host or a sibling.
function(qor_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;LINKS")
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${arg_EXCEPT}/")
  endif()
  qor_this_system_only(sources)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${name} SHARED ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  # Only what is marked for export leaves the library: <name>_EXPORTS tells its export mark that it is building.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET ${QORBM2_VISIBILITY})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:include/QORBm2>)
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  qor_precompile(${name} library)
  qor_loaded_by_users(${name})
endfunction()

# qor_module(<name>): the module <name>.m of the engine, with the parsers (*.yy) and scanners (*.re) that it generates.
function(qor_module name)
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${name}.m/src)
  set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}.m)
  file(MAKE_DIRECTORY ${generated_dir})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  file(GLOB_RECURSE grammars CONFIGURE_DEPENDS ${source_dir}/*.yy)
  file(GLOB_RECURSE scanners CONFIGURE_DEPENDS ${source_dir}/*.re)
  foreach(grammar IN LISTS grammars)
    cmake_path(GET grammar STEM stem)
    add_custom_command(OUTPUT ${generated_dir}/${stem}.cpp ${generated_dir}/${stem}.h DEPENDS ${grammar}
                       COMMAND ${BISON_EXECUTABLE} -Wall -Wno-precedence -Werror=conflicts-sr -Werror=conflicts-rr
                               --no-lines --header=${stem}.h --output=${stem}.cpp ${grammar}
                       WORKING_DIRECTORY ${generated_dir})
    # The generated parser counts its errors whether or not the grammar reads the count.
    set_source_files_properties(${generated_dir}/${stem}.cpp PROPERTIES COMPILE_OPTIONS -Wno-unused-but-set-variable)
    list(APPEND sources ${generated_dir}/${stem}.cpp ${generated_dir}/${stem}.h)
  endforeach()
  foreach(scanner IN LISTS scanners)
    cmake_path(GET scanner STEM stem)
    add_custom_command(OUTPUT ${generated_dir}/${stem}.cpp DEPENDS ${scanner}
                       COMMAND ${QORBM2_RE2C} -W --no-debug-info --no-generation-date -o ${stem}.cpp ${scanner}
                       WORKING_DIRECTORY ${generated_dir})
    list(APPEND sources ${generated_dir}/${stem}.cpp)
  endforeach()
  if(NOT sources)
    return()
  endif()

  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET ${QORBM2_VISIBILITY})
  target_compile_definitions(${name} PRIVATE QORBm2_EXPORTS)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} include PrivateInterfaces ${source_dir} ${generated_dir})
  qor_precompile(${name} library)
  target_sources(QORBm2 PRIVATE $<TARGET_OBJECTS:${name}>)
endfunction()
