# tables/*.csv, stages/*.txt and texts/texts.csv become the enciphered files of data/tables and the dictionaries of
# data/texts.

block()
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${root}/tables/*.csv ${root}/stages/*.txt ${root}/texts/*.csv)

  # The tables name pictures and sounds, so they are checked again when one comes or goes.
  file(GLOB named CONFIGURE_DEPENDS ${root}/pictures/*/*.svg ${root}/sounds/*)
  set(names ${CMAKE_CURRENT_BINARY_DIR}/table_inputs.txt)
  file(CONFIGURE OUTPUT ${names} CONTENT "@sources@;@named@" @ONLY)

  # The build stops at a row, map flag, mission check or function kind that play never reaches;
  # `velthorn-tables --unreached assets` lists them alone.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/tables.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND velthorn-tables --refuse-unreached ${root} ${VELTHORN_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS velthorn-tables ${sources} ${names}
    COMMENT "Building tables" VERBATIM)

  add_custom_target(tables DEPENDS ${stamp})
  add_dependencies(content tables)
endblock()
