# Installs the build tree into a prefix, moves the prefix, builds an outside program against the moved package with
# find_package and runs it with an empty environment: it must print exactly its expected output.
#
# Given: BUILD_DIR (a built tree), WORK_DIR (scratch, emptied first), PROGRAM_SOURCE and EXPECTED, and the compiler,
# generator, build type, flags and toolchain file with which the libraries were built; for a cross build, the EMULATOR
# that runs its programs.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (status: ${status}):\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/installed)
file(RENAME ${WORK_DIR}/installed ${WORK_DIR}/moved)

# A cross build looks for packages only below the target system's root, where no user installs a package of his own:
# there the package's folder is named, as its user would name it.
if(TOOLCHAIN_FILE)
  set(package_folder -DQORBm2_DIR=${WORK_DIR}/moved/lib/cmake/QORBm2)
endif()
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/outside -B ${WORK_DIR}/outside -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/moved ${package_folder} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DPROGRAM_SOURCE=${PROGRAM_SOURCE})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/outside)

# env -i: no library path, no runtime view; the libraries find each other and their runtime files by where they lie.
# A Windows program finds the libraries that it links on its search path, which holds only the package's bin folder.
if(EMULATOR)
  set(program env -i WINEPATH=${WORK_DIR}/moved/bin ${EMULATOR} ${WORK_DIR}/outside/outside.exe)
else()
  set(program env -i ${WORK_DIR}/outside/outside)
endif()
execute_process(COMMAND ${program} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT output STREQUAL expected)
  message(FATAL_ERROR "The outside program did not do as expected (status: ${status})\n"
                      "--- expected\n${expected}--- printed\n${output}--- standard error\n${errors}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
