# Makes the folder src/<folder> a library that stands on the layer added before it.
# Further arguments are handed to target_link_libraries.
function(add_layer folder)
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_below} ${ARGN})
  set(layer_below ${name} PARENT_SCOPE)

  # A player waits for the release build, and compiling several files as one shortens that wait.
  # GCC then takes them for headers, and would object to their unnamed namespaces.
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
