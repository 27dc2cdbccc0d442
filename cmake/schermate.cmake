# zoz_schermate: pictures of the main screens filled with data, to look at
# under a display (tools/schermate.cpp says how). Built only when asked for.
add_executable(zoz_schermate EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/schermate.cpp)
target_link_libraries(zoz_schermate PRIVATE zapp Qt6::Test)
