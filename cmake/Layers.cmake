# The precompiled header is built by a target that holds nothing else, and never comes from the compiler cache.
file(CONFIGURE OUTPUT generated/Prelude.cpp CONTENT "")
add_library(prelude OBJECT ${CMAKE_BINARY_DIR}/generated/Prelude.cpp)
target_link_libraries(prelude PRIVATE common)
target_precompile_headers(prelude PRIVATE <cmake/Prelude.h>)
set_target_properties(prelude PROPERTIES CXX_COMPILER_LAUNCHER "")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/Prelude.h)
file(SHA256 ${CMAKE_SOURCE_DIR}/cmake/Prelude.h prelude_hash)
set(BLIMKS_PCH ${CMAKE_BINARY_DIR}/CMakeFiles/prelude.dir/cmake_pch.hxx.pch)
file(CONFIGURE OUTPUT ${BLIMKS_PCH}.sum CONTENT "${prelude_hash} ${System_fmt_VERSION}")
# What a target waits for before it compiles: its sources take the header with -include-pch, which CMake knows nothing of.
add_custom_target(precompiled DEPENDS ${BLIMKS_PCH})

file(GLOB_RECURSE schemas CONFIGURE_DEPENDS BubbleShooterFramework/*.fbs)
set(schema_headers)
foreach(schema IN LISTS schemas)
  cmake_path(GET schema STEM stem)
  set(header ${CMAKE_BINARY_DIR}/generated/${stem}_generated.h)
  add_custom_command(OUTPUT ${header} DEPENDS ${schema}
    COMMAND ${FLATC} --cpp --scoped-enums --no-warnings -o ${CMAKE_BINARY_DIR}/generated ${schema})
  list(APPEND schema_headers ${header})
endforeach()
add_custom_target(schemas DEPENDS ${schema_headers})

function(use_common_flags target)
  target_link_libraries(${target} PRIVATE common)
  # By hand, because REUSE_FROM adds an absolute path that keeps checkouts from sharing the compiler cache.
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang \"${BLIMKS_PCH}\"")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${BLIMKS_PCH})
  add_dependencies(${target} schemas)
  # Eight sources compile as one, which takes about half the time of compiling them apart. The sources that CMake
  # writes for them do not carry the dependency on the precompiled header above, so the target waits for it.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  add_dependencies(${target} precompiled)
endfunction()

set(BLIMKS_LAYERS)
set(BLIMKS_FEATURES)

# One object library for all sources under `folder`, but for the programs' mains.
macro(add_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/app/Programs/|/tools/Levels/")
  if(sources)
    add_library(${name} OBJECT ${sources})
    use_common_flags(${name})
    list(APPEND BLIMKS_LAYERS ${name})
    list(FILTER sources INCLUDE REGEX "/Register[A-Z][A-Za-z0-9]*\\.cpp$")
    list(TRANSFORM sources REPLACE "^.*/([^/]*)\\.cpp$" "\\1")
    list(APPEND BLIMKS_FEATURES ${sources})
  endif()
endmacro()

# Names the order of a layer's feature folders, lowest first. The build needs nothing of it: scripts/check-layers reads
# it from CMakeLists.txt and holds the includes to it.
function(add_feature_order folder)
endfunction()

# Writes AllFeatures(), which calls the function that each Register<Feature>.cpp is named after.
macro(add_feature_list)
  list(TRANSFORM BLIMKS_FEATURES REPLACE "(.+)" "void \\1(Registry& registry)@END@" OUTPUT_VARIABLE declarations)
  list(TRANSFORM BLIMKS_FEATURES REPLACE "(.+)" "        \\1(features)@END@" OUTPUT_VARIABLE calls)
  foreach(lines declarations calls)
    list(JOIN ${lines} "\n" ${lines})
    string(REPLACE "@END@" ";" ${lines} "${${lines}}")
  endforeach()
  configure_file(cmake/AllFeatures.cpp.in generated/AllFeatures.cpp @ONLY)
  add_library(features OBJECT ${CMAKE_BINARY_DIR}/generated/AllFeatures.cpp)
  use_common_flags(features)
  list(APPEND BLIMKS_LAYERS features)
endmacro()

# A program made of the given source patterns and every layer.
function(add_program name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  if(sources)
    add_executable(${name} ${sources})
    use_common_flags(${name})
    target_link_libraries(${name} PRIVATE ${BLIMKS_LAYERS})
  endif()
endfunction()
