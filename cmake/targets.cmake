# The few kinds of target that the tree is made of. Each takes its sources from its folder.

function(gh_glob_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "(/main|_fuzz)\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(gh_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    list(FILTER lists EXCLUDE REGEX "/support/")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# gh_library(<name> [PUBLIC ...] [PRIVATE ...]): the library gh_<name> of this folder.
function(gh_library name)
    gh_glob_sources(sources)
    add_library(gh_${name} STATIC ${sources})
    target_include_directories(gh_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(gh_${name} ${ARGN})
    add_dependencies(gh_${name} layers)
    if(GLIMMERHOLT_SANITIZE MATCHES address)
        target_compile_options(gh_${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    # Components register themselves and only templates name them, so nothing may be dropped.
    if(name IN_LIST GH_LAYERS)
        set_property(GLOBAL APPEND PROPERTY GH_WHOLE_LIBRARIES gh_${name})
    endif()
endfunction()

# gh_executable(<name> SOURCES ... LIBRARIES ...)
function(gh_executable name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    get_property(whole GLOBAL PROPERTY GH_WHOLE_LIBRARIES)
    list(JOIN whole "," whole)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${whole}")
endfunction()

# gh_tests(<name> <libraries>...): the program <name>_tests, and in the asan build a fuzzer for each
# *_fuzz.cpp. A suite whose name ends in "Threads" also runs under the thread sanitizer.
function(gh_tests name)
    gh_glob_sources(sources)
    gh_executable(${name}_tests SOURCES ${sources} LIBRARIES ${ARGN} gh_test_support GTest::gmock GTest::gtest_main)
    include(GoogleTest)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 600)
    gh_needs_content(${name}_tests)
    add_dependencies(tests ${name}_tests)

    if(GLIMMERHOLT_SANITIZE MATCHES address)
        file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS *_fuzz.cpp)
        foreach(source IN LISTS fuzzers)
            cmake_path(GET source STEM fuzzer)
            gh_executable(${fuzzer} SOURCES ${source} LIBRARIES ${ARGN} gh_test_support)
            target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
            target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
            # Leaks are looked for once, at the end: a search after every input takes half of the time.
            add_test(NAME ${fuzzer} COMMAND ${fuzzer} -seed=1 -max_total_time=10 -close_fd_mask=2 -detect_leaks=0)
            gh_needs_content(${fuzzer})
            add_dependencies(tests ${fuzzer})
        endforeach()
    endif()
endfunction()

function(gh_needs_content target)
    if(TARGET content)
        add_dependencies(${target} content)
    endif()
endfunction()

function(gh_check_layers)
    list(JOIN GH_LAYERS "," layers)
    add_custom_target(layers COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DLAYERS=${layers}
                      -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake COMMENT "Checking the layers")
endfunction()
