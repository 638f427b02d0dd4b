# Installs the libraries, their headers, the runtime files and the CMake package QORBm2.

install(TARGETS QORBm2 QORBm2Interfaces QORLcmPLMInterfaces ZUVHost ZUVManufacturing
        EXPORT QORBm2 LIBRARY DESTINATION lib ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
install(EXPORT QORBm2 NAMESPACE QORBm2:: FILE QORBm2Config.cmake DESTINATION lib/cmake/QORBm2)
install(DIRECTORY host interfaces QORBm2/include/ DESTINATION include/QORBm2 FILES_MATCHING PATTERN *.h PATTERN *.def)
install(DIRECTORY runtime/ DESTINATION share/QORBm2)
