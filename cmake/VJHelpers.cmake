# One way to declare an area's libraries and one way to declare a test.
#
# vj_add_area(NAME <area> DIR <folder under src> [DEPENDS <areas...>] [LINK <targets...>] [UI_LINK <targets...>])
#   <area>     every .cpp of the folder that is not under a "ui" subfolder:
#              logic only, Qt Core/Gui/Network, never Widgets.
#   <area>_ui  every .cpp under a "ui" subfolder: the windows; links <area>.
# Areas depend on earlier areas only (DEPENDS names areas, not targets).
# Each area is a shared library linked with --no-undefined: a call into an
# area that the library does not depend on (a later one) fails its link.
# Every header of the area is also compiled alone, without the precompiled
# header (target <area>_headers), so each header includes what it uses.

set(VJ_PCH_LOGIC <QString> <QVariant> <QDate> <QList> <QStringList> <memory> <vector> <functional>)
set(VJ_PCH_UI ${VJ_PCH_LOGIC} <QWidget> <QDialog> <QLabel> <QPushButton>)
set(VJ_PCH_TEST <gtest/gtest.h> <QString> <QVariant> <QDate> <QTemporaryDir> <memory> <vector>)

# The precompiled headers: one for logic, one for windows, one for tests,
# each made once and reused by every target of its kind.
function(vj_make_pch_owner name pch)
  set(stub ${CMAKE_BINARY_DIR}/vjpch/${name}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// owner of the shared precompiled header\n")
  endif()
  add_library(${name} OBJECT ${stub})
  target_precompile_headers(${name} PRIVATE ${${pch}})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
endfunction()

if(NOT TARGET vj_pch_logic)
  vj_make_pch_owner(vj_pch_logic VJ_PCH_LOGIC)
  target_link_libraries(vj_pch_logic PRIVATE Qt6::Core Qt6::Gui Qt6::Network)
  vj_make_pch_owner(vj_pch_ui VJ_PCH_UI)
  target_link_libraries(vj_pch_ui PRIVATE Qt6::Core Qt6::Gui Qt6::Network Qt6::Widgets Qt6::PrintSupport)
endif()

set(VJ_NO_UNDEFINED $<$<PLATFORM_ID:Linux>:LINKER:--no-undefined>)

# Writes text to a file unless it already holds it (its time stays, so
# nothing that depends on it rebuilds); changed tells which.
function(vj_write_if_changed path text changed)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(old STREQUAL text)
    set(${changed} FALSE PARENT_SCOPE)
  else()
    file(WRITE ${path} "${text}")
    set(${changed} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Header check: one generated source per header that includes only it (and
# then the source file of the same name), compiled without the precompiled
# header.
function(vj_add_header_check target)
  cmake_parse_arguments(H "" "BASE" "HEADERS;LINK" ${ARGN})
  set(gen_dir ${CMAKE_BINARY_DIR}/header_check/${target})
  set(srcs "")
  foreach(h IN LISTS H_HEADERS)
    file(RELATIVE_PATH rel ${H_BASE} ${h})
    string(MAKE_C_IDENTIFIER "${rel}" id)
    set(out ${gen_dir}/${id}.cpp)
    set(text "#include \"${rel}\"\n#include \"${rel}\" // twice: the header guard holds\n")
    # Its own source file too: a header can compile alone and still mean
    # something else without the precompiled header (a "class QDate" inside
    # a namespace declares a new class there); the source's use shows it.
    string(REGEX REPLACE "\\.h$" ".cpp" own ${h})
    if(EXISTS ${own})
      string(REGEX REPLACE "\\.h$" ".cpp" own_rel ${rel})
      string(APPEND text "#include \"${own_rel}\"\n")
    endif()
    vj_write_if_changed(${out} "${text}" changed)
    list(APPEND srcs ${out})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${target} OBJECT ${srcs})
  target_link_libraries(${target} PRIVATE ${H_LINK})
  target_include_directories(${target} PRIVATE ${H_BASE})
  # Cheap to compile: only whether the header stands alone matters.
  target_compile_options(${target} PRIVATE -O0 -g0)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF DISABLE_PRECOMPILE_HEADERS ON)
endfunction()

function(vj_add_area)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPENDS;LINK;UI_LINK" ${ARGN})
  set(base ${CMAKE_SOURCE_DIR}/src/${A_DIR})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${base}/*.cpp ${base}/*.h)
  set(logic "")
  set(ui "")
  set(logic_h "")
  set(ui_h "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${base} ${f})
    if(rel MATCHES "(^|/)ui/")
      list(APPEND ui ${f})
      if(f MATCHES "\\.h$")
        list(APPEND ui_h ${f})
      endif()
    else()
      list(APPEND logic ${f})
      if(f MATCHES "\\.h$")
        list(APPEND logic_h ${f})
      endif()
    endif()
  endforeach()

  set(dep_logic "")
  set(dep_ui "")
  set(level 0)
  foreach(d IN LISTS A_DEPENDS)
    list(APPEND dep_logic ${d})
    list(APPEND dep_ui ${d}_ui)
    get_property(l GLOBAL PROPERTY VJ_AREA_LEVEL_${d})
    if(NOT "${l}" STREQUAL "" AND l GREATER_EQUAL level)
      math(EXPR level "${l} + 1")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY VJ_AREA_LEVEL_${A_NAME} ${level})

  add_library(${A_NAME} SHARED ${logic})
  target_include_directories(${A_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${A_NAME} PUBLIC Qt6::Core Qt6::Gui Qt6::Network ${dep_logic} ${A_LINK})
  target_link_options(${A_NAME} PRIVATE ${VJ_NO_UNDEFINED})
  target_precompile_headers(${A_NAME} REUSE_FROM vj_pch_logic)
  set_property(TARGET ${A_NAME} PROPERTY VJ_LOGIC_AREA TRUE)

  if(ui)
    add_library(${A_NAME}_ui SHARED ${ui})
    target_precompile_headers(${A_NAME}_ui REUSE_FROM vj_pch_ui)
    target_link_libraries(${A_NAME}_ui PUBLIC ${A_NAME} Qt6::Widgets Qt6::PrintSupport ${dep_ui} ${A_UI_LINK})
    target_link_options(${A_NAME}_ui PRIVATE ${VJ_NO_UNDEFINED})
  else()
    add_library(${A_NAME}_ui INTERFACE)
    target_link_libraries(${A_NAME}_ui INTERFACE ${A_NAME} Qt6::Widgets Qt6::PrintSupport ${dep_ui} ${A_UI_LINK})
  endif()

  vj_add_header_check(${A_NAME}_headers BASE ${CMAKE_SOURCE_DIR}/src HEADERS ${logic_h} LINK ${A_NAME})
  vj_add_header_check(${A_NAME}_ui_headers BASE ${CMAKE_SOURCE_DIR}/src HEADERS ${ui_h} LINK ${A_NAME}_ui)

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
      vj_write_if_changed(${CMAKE_CURRENT_BINARY_DIR}/${t}_files.txt "${files}" changed)
      if(changed)
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen/timestamp)
      endif()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VJ_AREAS ${A_NAME})
endfunction()

# vj_add_area_group(NAME <name> AREAS <areas...>)
# One name for several areas (the last one depends on all the others), so
# that "<name>" and "<name>_ui" can be named wherever an area can.
function(vj_add_area_group)
  cmake_parse_arguments(G "" "NAME" "AREAS" ${ARGN})
  add_library(${G_NAME} INTERFACE)
  add_library(${G_NAME}_ui INTERFACE)
  set(level 0)
  foreach(a IN LISTS G_AREAS)
    target_link_libraries(${G_NAME} INTERFACE ${a})
    target_link_libraries(${G_NAME}_ui INTERFACE ${a}_ui)
    get_property(l GLOBAL PROPERTY VJ_AREA_LEVEL_${a})
    if(l GREATER level)
      set(level ${l})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY VJ_AREA_LEVEL_${G_NAME} ${level})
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

# The level of the deepest area among the targets (-1: none).
# The test support library of the deepest area that a test links:
# vj_test_support_platform, _shared or (session GST and later) vj_test_support.
function(vj_deepest_level out)
  set(level -1)
  foreach(t IN LISTS ARGN)
    string(REGEX REPLACE "_ui$" "" a "${t}")
    get_property(l GLOBAL PROPERTY VJ_AREA_LEVEL_${a})
    if(NOT "${l}" STREQUAL "" AND l GREATER level)
      set(level ${l})
    endif()
  endforeach()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

function(vj_test_support_for out)
  vj_deepest_level(level ${ARGN})
  # The session's own state (options, GST state, login hooks) begins with
  # the GST folder; tests of the catalogue and start-up need only the shared
  # helpers' resets.
  get_property(session_level GLOBAL PROPERTY VJ_AREA_LEVEL_session_gst)
  get_property(platform_level GLOBAL PROPERTY VJ_AREA_LEVEL_platform)
  if(level LESS_EQUAL platform_level)
    set(${out} vj_test_support_platform PARENT_SCOPE)
  elseif(level LESS session_level)
    set(${out} vj_test_support_shared PARENT_SCOPE)
  else()
    set(${out} vj_test_support PARENT_SCOPE)
  endif()
endfunction()

# vj_add_test(<source.cpp> LINK <targets...> [PG])
# The test files of one folder make one executable (<folder>_tests); each file
# is a CTest entry of its own that runs that file's test suites.  A test
# linked to platform areas only gets the platform test support, and so on by
# level.  PG: the test needs the private PostgreSQL server of the run (fixture
# "pg"); a file that runs on both engines (AllEngines, Engine::PostgreSQL,
# TestDb, PgAvailable) is marked so without it.
function(vj_add_test src)
  cmake_parse_arguments(T "PG" "" "LINK" ${ARGN})
  get_filename_component(src ${src} ABSOLUTE)
  get_filename_component(stem ${src} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  set(name ${prefix}_${stem})
  set(exe ${prefix}_tests)

  # The suites of this file: TEST(S, ..), TEST_F(S, ..), TEST_P(S, ..).
  file(STRINGS ${src} lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)\\([A-Za-z_0-9]+,")
  set(suites "")
  set(filters "")
  foreach(l IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*[A-Z_]+\\(([A-Za-z_0-9]+),.*" "\\1" suite "${l}")
    list(APPEND suites ${suite})
    list(APPEND filters "${suite}.*" "*/${suite}.*")
  endforeach()
  list(REMOVE_DUPLICATES suites)
  list(REMOVE_DUPLICATES filters)
  # A file whose suite name another file of the folder already uses gets an
  # executable of its own (two fixtures of one name cannot share a program).
  if(TARGET ${exe})
    get_property(taken TARGET ${exe} PROPERTY VJ_TEST_SUITES)
    foreach(suite IN LISTS suites)
      if(suite IN_LIST taken)
        set(exe ${name})
        break()
      endif()
    endforeach()
  endif()

  if(NOT TARGET ${exe})
    add_executable(${exe} ${src})
    target_precompile_headers(${exe} REUSE_FROM vj_pch_test)
    set_property(GLOBAL APPEND PROPERTY VJ_TEST_EXECUTABLES ${exe})
  else()
    target_sources(${exe} PRIVATE ${src})
  endif()
  set_property(TARGET ${exe} APPEND PROPERTY VJ_TEST_LINKS ${T_LINK})
  set_property(TARGET ${exe} APPEND PROPERTY VJ_TEST_SUITES ${suites})

  set(args "")
  if(filters)
    string(JOIN ":" f ${filters})
    set(args "--gtest_filter=${f}")
  endif()
  add_test(NAME ${name} COMMAND ${exe} ${args})

  file(READ ${src} text)
  if(T_PG OR text MATCHES "AllEngines|Engine::PostgreSQL|TestDb|PgAvailable|PgParams")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "run;pg")
  else()
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED run)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VJ_PG_TEST_DIR=${VJ_PG_TEST_DIR};VJ_ASSETS=${CMAKE_SOURCE_DIR}/assets;VJ_TEST_RUN_DIR=${VJ_TEST_RUN_DIR}"
    TIMEOUT 600)
endfunction()

# At the end of the configuration: each test executable links the libraries
# its files named and the test support of the deepest level among them.
function(vj_finish_tests)
  get_property(exes GLOBAL PROPERTY VJ_TEST_EXECUTABLES)
  foreach(exe IN LISTS exes)
    get_property(links TARGET ${exe} PROPERTY VJ_TEST_LINKS)
    list(REMOVE_DUPLICATES links)
    vj_test_support_for(support ${links})
    target_link_libraries(${exe} PRIVATE ${support} ${links})
    # Tests that reach the catalogue get its template databases.
    get_property(schema_level GLOBAL PROPERTY VJ_AREA_LEVEL_session_schema)
    vj_deepest_level(level ${links})
    if(level GREATER_EQUAL schema_level)
      target_link_libraries(${exe} PRIVATE vj_test_templates)
    endif()
  endforeach()
endfunction()
get_property(_vj_deferred GLOBAL PROPERTY VJ_FINISH_TESTS_DEFERRED)
if(NOT _vj_deferred)
  set_property(GLOBAL PROPERTY VJ_FINISH_TESTS_DEFERRED TRUE)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vj_finish_tests)
endif()

# Every *_test.cpp of the calling folder, linked to the given libraries.
function(vj_add_tests_here)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(s IN LISTS srcs)
    vj_add_test(${s} ${ARGN})
  endforeach()
endfunction()
