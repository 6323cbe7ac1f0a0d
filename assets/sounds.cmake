# sounds/*.abc and *.sox become one Ogg file each (see tools/sounds/build-sound).
find_file(VELTHORN_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

block()
  set(builder ${PROJECT_SOURCE_DIR}/tools/sounds/build-sound)
  file(GLOB sources CONFIGURE_DEPENDS sounds/*.abc sounds/*.sox)
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    set(output ${VELTHORN_DATA_DIR}/sounds/${name}.ogg)
    add_custom_command(OUTPUT ${output}
      COMMAND ${builder} ${VELTHORN_SOUND_FONT} ${source} ${output}
      DEPENDS ${builder} ${source}
      COMMENT "Making sound ${name}" VERBATIM)
    list(APPEND outputs ${output})
  endforeach()

  add_custom_target(sounds DEPENDS ${outputs})
  add_dependencies(content sounds)
endblock()
