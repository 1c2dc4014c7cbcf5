# The chart as an installed CMake package:
#   cmake --install <build folder> --prefix <prefix>
# gives <prefix>/include/orvex/ (Orvex.h, platform/*.h, chart/**/*.h), the two
# static libraries in <prefix>/lib and <prefix>/lib/cmake/Orvex/, so that a host's
#   find_package(Orvex REQUIRED)
#   target_link_libraries(host PRIVATE Orvex::chart)
# works from the prefix alone. Hosts include <orvex/Orvex.h>; the installed headers
# include each other as "platform/…" and "chart/…", which <prefix>/include/orvex
# on the targets' include path resolves (platform/ and chart/CMakeLists.txt).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORVEX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvex)
set_target_properties(orvex_platform PROPERTIES EXPORT_NAME platform)
set_target_properties(orvex_chart PROPERTIES EXPORT_NAME chart)
# A sanitizer build's libraries need the sanitizers' runtime in every program that
# links them; in this tree add_link_options gives it, a host gets it from here.
if(ORVEX_SANITIZE)
  set_property(TARGET orvex_platform APPEND PROPERTY INTERFACE_LINK_OPTIONS
               $<INSTALL_INTERFACE:-fsanitize=address,undefined>)
endif()

install(TARGETS orvex_platform orvex_chart EXPORT OrvexTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/orvex/Orvex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvex)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvex/platform
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/chart/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvex/chart
        FILES_MATCHING PATTERN "*.h")
install(EXPORT OrvexTargets NAMESPACE Orvex:: DESTINATION ${ORVEX_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrvexConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OrvexConfig.cmake INSTALL_DESTINATION ${ORVEX_INSTALL_CMAKEDIR})
# 0.x: a host built against 0.1 takes any 0.1.y, nothing else.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvexConfig.cmake ${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
        DESTINATION ${ORVEX_INSTALL_CMAKEDIR})
