# The build's own helpers: how a folder of src/ becomes a library, and the layering rules that
# the configuration enforces.

# scenova_library(name DEPS lib...): a static library made of every .cpp of the current folder.
function(scenova_library name)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# scenova_forbid_dependency(target forbidden...): stops the configuration when target links one
# of the forbidden libraries, directly or through any library it links.
function(scenova_forbid_dependency target)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    set(links "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(value ${current} ${property})
      if(value)
        list(APPEND links ${value})
      endif()
    endforeach()
    foreach(link IN LISTS links)
      # A static library's private links appear as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET ${link})
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
          set(link ${aliased})
        endif()
      endif()
      foreach(forbidden ${ARGN})
        if(link STREQUAL forbidden)
          message(FATAL_ERROR "${target} must not link ${forbidden} (it does through ${current})")
        endif()
      endforeach()
      if(TARGET ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
endfunction()

# scenova_platform_module(name SOURCES file... DEPS lib...): a part of the platform layer that
# links a large system library, as a module of its own that the platform layer loads the first
# time a program needs it (PlatformModule.h), so that the programs start without mapping those
# libraries. The modules are built into the program folder, beside the programs, and installed
# with them.
function(scenova_platform_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui ${M_DEPS})
  # A module calls nothing of the program that loads it: every symbol comes from its libraries.
  if(NOT SCENOVA_SANITIZE AND NOT SCENOVA_FUZZ)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SCENOVA_PROGRAM_DIR})
  # Whatever links the platform layer finds its modules built.
  add_dependencies(platform ${name})
  install(TARGETS ${name} LIBRARY DESTINATION .)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL scenova_forbid_dependency ${name} Qt6::Widgets Qt::Widgets)
endfunction()

# scenova_add_test(name [QT_MAIN] LIBS lib... SOURCES file...): one GoogleTest binary, registered
# with CTest. QT_MAIN gives it a QApplication and the platform settings of the environment.
# Widget tests run on the offscreen platform; every test gets its own configuration folder.
function(scenova_add_test name)
  cmake_parse_arguments(T "QT_MAIN" "" "LIBS;SOURCES;LABELS" ${ARGN})
  if(T_QT_MAIN)
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/QtTestMain.cpp)
    target_link_libraries(${name} PRIVATE ${T_LIBS} widgets platform Qt6::Widgets GTest::gtest)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SCENOVA_TEST_BIN_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SCENOVA_CONFIG_DIR=${CMAKE_BINARY_DIR}/test-config/${name};SCENOVA_SOURCE_DIR=${PROJECT_SOURCE_DIR};SCENOVA_PROGRAM_DIR=${SCENOVA_PROGRAM_DIR}"
    LABELS "${T_LABELS}")
endfunction()
