# The chart as an installed CMake package:
#   cmake --install <build folder> --prefix <prefix>
# gives <prefix>/include/orvex/ (Orvex.h and the headers it reaches), the two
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
               $<INSTALL_INTERFACE:${ORVEX_SANITIZE_LINK}>)
endif()

install(TARGETS orvex_platform orvex_chart EXPORT OrvexTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The headers a host reaches from <orvex/Orvex.h>: Orvex.h and, transitively, every
# header named by an #include "…" line of a reached header, looked up as the
# compiler finds it (beside the including header, then from the repository's
# root). Conditions around an #include are not weighed: a header named at all is
# reached. The application's widgets and the chart's inner headers that no public
# header names stay out. Configuring again follows any change of a reached header,
# so the set stays the one the headers name.
function(orvex_headers_reached_from root result)
  set(pending ${root})
  set(reached "")
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${header})
    get_filename_component(folder ${header} DIRECTORY)
    file(STRINGS ${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
      if(EXISTS ${folder}/${name})
        file(REAL_PATH ${folder}/${name} found)
      elseif(EXISTS ${PROJECT_SOURCE_DIR}/${name})
        file(REAL_PATH ${PROJECT_SOURCE_DIR}/${name} found)
      else()
        message(FATAL_ERROR "${header} includes \"${name}\", which is not in the repository")
      endif()
      list(APPEND pending ${found})
    endforeach()
  endwhile()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${reached})
  set(${result} ${reached} PARENT_SCOPE)
endfunction()

file(REAL_PATH ${PROJECT_SOURCE_DIR}/include/orvex/Orvex.h ORVEX_UMBRELLA_HEADER)
orvex_headers_reached_from(${ORVEX_UMBRELLA_HEADER} ORVEX_HOST_HEADERS)
install(FILES ${ORVEX_UMBRELLA_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvex)
list(REMOVE_ITEM ORVEX_HOST_HEADERS ${ORVEX_UMBRELLA_HEADER})
file(REAL_PATH ${PROJECT_SOURCE_DIR} ORVEX_SOURCE_ROOT)
foreach(header IN LISTS ORVEX_HOST_HEADERS)
  # platform/… and chart/… keep their place under <prefix>/include/orvex.
  file(RELATIVE_PATH relative ${ORVEX_SOURCE_ROOT} ${header})
  get_filename_component(folder ${relative} DIRECTORY)
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvex/${folder})
endforeach()
install(EXPORT OrvexTargets NAMESPACE Orvex:: DESTINATION ${ORVEX_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrvexConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OrvexConfig.cmake INSTALL_DESTINATION ${ORVEX_INSTALL_CMAKEDIR})
# 0.x: a host built against 0.1 takes any 0.1.y, nothing else.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvexConfig.cmake ${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
        DESTINATION ${ORVEX_INSTALL_CMAKEDIR})
