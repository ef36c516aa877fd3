# One way to declare an area's libraries and one way to declare a test.
#
# vj_add_area(NAME <area> DIR <folder under src> [DEPENDS <areas...>] [LINK <targets...>])
#   <area>     every .cpp of the folder that is not under a "ui" subfolder:
#              logic only, Qt Core/Gui/Network, never Widgets.
#   <area>_ui  every .cpp under a "ui" subfolder: the windows; links <area>.
# Areas depend on earlier areas only (DEPENDS names areas, not targets).

set(VJ_PCH_LOGIC <QString> <QVariant> <QDate> <QList> <QStringList> <memory> <vector> <functional>)
set(VJ_PCH_UI ${VJ_PCH_LOGIC} <QWidget> <QDialog> <QLabel> <QPushButton>)

function(vj_add_area)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPENDS;LINK;UI_LINK" ${ARGN})
  set(base ${CMAKE_SOURCE_DIR}/src/${A_DIR})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${base}/*.cpp ${base}/*.h)
  set(logic "")
  set(ui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${base} ${f})
    if(rel MATCHES "(^|/)ui/")
      list(APPEND ui ${f})
    else()
      list(APPEND logic ${f})
    endif()
  endforeach()

  set(dep_logic "")
  set(dep_ui "")
  foreach(d IN LISTS A_DEPENDS)
    list(APPEND dep_logic ${d})
    list(APPEND dep_ui ${d}_ui)
  endforeach()

  add_library(${A_NAME} STATIC ${logic})
  target_include_directories(${A_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${A_NAME} PUBLIC Qt6::Core Qt6::Gui Qt6::Network ${dep_logic} ${A_LINK})
  target_precompile_headers(${A_NAME} PRIVATE ${VJ_PCH_LOGIC})
  target_compile_definitions(${A_NAME} PRIVATE VJ_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
  set_property(TARGET ${A_NAME} PROPERTY VJ_LOGIC_AREA TRUE)

  if(ui)
    add_library(${A_NAME}_ui STATIC ${ui})
    target_precompile_headers(${A_NAME}_ui PRIVATE ${VJ_PCH_UI})
  else()
    add_library(${A_NAME}_ui INTERFACE)
  endif()
  if(ui)
    target_link_libraries(${A_NAME}_ui PUBLIC ${A_NAME} Qt6::Widgets Qt6::PrintSupport ${dep_ui} ${A_UI_LINK})
  else()
    target_link_libraries(${A_NAME}_ui INTERFACE ${A_NAME} Qt6::Widgets Qt6::PrintSupport ${dep_ui} ${A_UI_LINK})
  endif()
  # The moc step follows only the headers it saw last time: when files are
  # added or removed, its stamp goes so that it runs again (otherwise a new
  # window fails to link in an existing build folder).
  foreach(t IN ITEMS ${A_NAME} ${A_NAME}_ui)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      if(t STREQUAL A_NAME)
        string(JOIN ";" files ${logic})
      else()
        string(JOIN ";" files ${ui})
      endif()
      set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${t}_files.txt)
      set(old "")
      if(EXISTS ${list_file})
        file(READ ${list_file} old)
      endif()
      if(NOT old STREQUAL files)
        file(WRITE ${list_file} "${files}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen/timestamp)
      endif()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VJ_AREAS ${A_NAME})
endfunction()

# A logic library must not reach Qt Widgets, directly or through a dependency.
function(vj_check_logic_areas)
  get_property(areas GLOBAL PROPERTY VJ_AREAS)
  foreach(a IN LISTS areas)
    get_target_property(libs ${a} LINK_LIBRARIES)
    foreach(l IN LISTS libs)
      if(l MATCHES "Widgets|_ui$|PrintSupport")
        message(FATAL_ERROR "logic library '${a}' links '${l}': windows belong in ${a}_ui")
      endif()
    endforeach()
  endforeach()
endfunction()

# vj_add_test(<source.cpp> LINK <targets...> [PG])
# One executable and one CTest entry per test file.  Every test runs with the
# private PostgreSQL server of the run available (fixture "pg").
function(vj_add_test src)
  cmake_parse_arguments(T "" "" "LINK" ${ARGN})
  get_filename_component(stem ${src} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  set(name ${prefix}_${stem})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE vj_test_support ${T_LINK})
  target_precompile_headers(${name} REUSE_FROM vj_test_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED pg
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VJ_PG_TEST_DIR=${VJ_PG_TEST_DIR};VJ_ASSETS=${CMAKE_SOURCE_DIR}/assets"
    TIMEOUT 600)
endfunction()

# Every *_test.cpp of the calling folder, linked to the given libraries.
function(vj_add_tests_here)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(s IN LISTS srcs)
    vj_add_test(${s} ${ARGN})
  endforeach()
endfunction()
