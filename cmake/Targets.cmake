# How every target of the project is compiled, and the two kinds of target that the folders declare.

include(GNUInstallDirs)

option(HTML2QIM_BUILD_TESTS "Build the tests" OFF)
option(HTML2QIM_FUZZ "Also build the libFuzzer targets; needs the tests and clang" OFF)
option(HTML2QIM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH HTML2QIM_ROOT)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wshadow -Wconversion)
# Scaled pictures must come out the same on every processor, with or without a fused multiply-add.
add_compile_options(-ffp-contract=off)

if(HTML2QIM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(HTML2QIM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# One folder's code, as a static library whose headers are included by their path from the root.
function(html2qim_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${HTML2QIM_ROOT})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# One folder's tests, as a GoogleTest program whose cases CTest runs one by one.
function(html2qim_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
