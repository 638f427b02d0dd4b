# Installs the libraries, their headers, the runtime files and the CMake package QORBm2. The prefix may be moved.

include(CMakePackageConfigHelpers)

install(TARGETS QORBm2 QORBm2Interfaces QORLcmPLMInterfaces ZUVHost ZUVManufacturing
        EXPORT QORBm2 LIBRARY DESTINATION lib ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
install(EXPORT QORBm2 NAMESPACE QORBm2:: FILE QORBm2Config.cmake DESTINATION lib/cmake/QORBm2)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QORBm2ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QORBm2ConfigVersion.cmake DESTINATION lib/cmake/QORBm2)
install(DIRECTORY host interfaces QORBm2/include/ DESTINATION include/QORBm2 FILES_MATCHING PATTERN *.h PATTERN *.def)
# The host finds these in share/QORBm2 beside its library's folder.
install(DIRECTORY runtime/ DESTINATION share/QORBm2)
