# The policy texts are shown as they are.
file(GLOB policies RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS policy/*.txt)
foreach(policy ${policies})
  configure_file(${policy} ${VELTHORN_DATA_DIR}/${policy} COPYONLY)
endforeach()
