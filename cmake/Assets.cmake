# The programs find their files in ../share, seen from their own folder.
set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share}/Built/Fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/Blimks/Resources ${share}/Resources SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${share}/content SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests ${share}/tests SYMBOLIC)

foreach(weight Black ExtraBold)
  find_file(font_${weight} Mplus2-${weight}.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file(${font_${weight}} ${share}/Built/Fonts/Mplus2-${weight}.otf COPYONLY)
endforeach()

# The system's own interpreter, which sees the packages in scripts/packages.txt.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# Each script decides for itself what is out of date.
add_custom_target(assets ALL)
file(GLOB builders CONFIGURE_DEPENDS scripts/assets/build_*.py)
foreach(builder IN LISTS builders)
  cmake_path(GET builder STEM step)
  add_custom_target(${step} COMMAND ${PYTHON} ${builder} ${CMAKE_SOURCE_DIR}/Blimks/Resources ${share}/Built
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Running ${step}" VERBATIM)
  add_dependencies(assets ${step})
endforeach()
