# Shaders are loaded as they are.
file(GLOB_RECURSE shaders RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS shaders/*.frag)
foreach(shader ${shaders})
  configure_file(${shader} ${VELTHORN_DATA_DIR}/${shader} COPYONLY)
endforeach()
