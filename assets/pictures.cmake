# pictures/<Atlas>/*.svg become one atlas a folder; pictures/textures/*.svg become one texture each.
# pictures/shared holds the palette and the shapes that all of them draw on (see tools/pictures/painter.h).
block()
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
  file(GLOB shared CONFIGURE_DEPENDS ${root}/shared/*)
  file(GLOB sources RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*/*.svg)
  list(FILTER sources EXCLUDE REGEX "^shared/")

  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET source STEM name)
    if(folder STREQUAL "textures")
      list(APPEND textures ${name})
    elseif(DEFINED atlas_of_${name})
      message(FATAL_ERROR "The sprite ${name} is in both ${atlas_of_${name}} and ${folder}")
    else()
      set(atlas_of_${name} ${folder})
      list(APPEND atlases ${folder})
      list(APPEND sprites_of_${folder} ${root}/${source})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES atlases)

  foreach(atlas ${atlases})
    set(stem ${VELTHORN_DATA_DIR}/atlases/${atlas})
    add_custom_command(OUTPUT ${stem}.png ${stem}.json
      COMMAND velthorn-pictures atlas ${root}/shared ${stem} ${sprites_of_${atlas}}
      DEPENDS velthorn-pictures ${shared} ${sprites_of_${atlas}}
      COMMENT "Packing atlas ${atlas}" VERBATIM)
    list(APPEND outputs ${stem}.png)
    list(APPEND blocks ${stem}.blocks)
  endforeach()

  foreach(texture ${textures})
    set(stem ${VELTHORN_DATA_DIR}/textures/${texture})
    add_custom_command(OUTPUT ${stem}.png
      COMMAND velthorn-pictures texture ${root}/shared ${stem} ${root}/textures/${texture}.svg
      DEPENDS velthorn-pictures ${shared} ${root}/textures/${texture}.svg
      COMMENT "Drawing texture ${texture}" VERBATIM)
    list(APPEND outputs ${stem}.png)
    list(APPEND blocks ${stem}.blocks)
  endforeach()

  # Each picture's blocks, where its size allows them, are written with it.
  set_property(DIRECTORY APPEND PROPERTY ADDITIONAL_CLEAN_FILES ${blocks})
  add_custom_target(pictures DEPENDS ${outputs})
  add_dependencies(content pictures)
endblock()
