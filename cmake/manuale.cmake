# Guida.pdf: the manual, laid out by our PDF writer from the program's help
# texts each time they change, into the program folder of the build.
add_executable(zoz_manuale ${CMAKE_SOURCE_DIR}/tools/manuale.cpp)
target_link_libraries(zoz_manuale PRIVATE zapp)
add_custom_command(
  OUTPUT ${ZOZ_DIST}/Guida.pdf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZOZ_DIST}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zoz_manuale> ${ZOZ_DIST}/Guida.pdf
  DEPENDS zoz_manuale
  VERBATIM)
add_custom_target(guida_pdf DEPENDS ${ZOZ_DIST}/Guida.pdf)
# Other folders may add their own extra files to the same target.
if(NOT TARGET dist_extras)
  add_custom_target(dist_extras)
endif()
add_dependencies(dist_extras guida_pdf)
