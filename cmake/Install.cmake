# What `cmake --install` gives. The installed files find each other wherever the prefix is.

cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR} OUTPUT_VARIABLE binToLib)
set_target_properties(host PROPERTIES INSTALL_RPATH "$ORIGIN/${binToLib}")
set_target_properties(html2qim PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS html2qim platform_api host)
install(FILES include/html2qim.h include/html2qim_platform.h TYPE INCLUDE)

cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}
           OUTPUT_VARIABLE libToInclude)
configure_file(cmake/html2qim.pc.in html2qim.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/html2qim.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
