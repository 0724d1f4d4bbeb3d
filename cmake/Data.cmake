# Builds data/ beside the executables: SVG pictures become PNG, the fonts come from the system, the rest is copied.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(source_data ${PROJECT_SOURCE_DIR}/data)
set(built_data ${PROJECT_BINARY_DIR}/data)
set(data_outputs)

macro(build_data_file source name)
  get_filename_component(folder ${built_data}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${built_data}/${name} COMMAND ${ARGN} DEPENDS ${source} COMMENT "data/${name}" VERBATIM)
  list(APPEND data_outputs ${built_data}/${name})
endmacro()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${source_data} ${source_data}/*)
foreach(file ${data_files})
  if(file MATCHES "^(.*)\\.svg$")
    set(png ${CMAKE_MATCH_1}.png)
    build_data_file(${source_data}/${file} ${png} ${RSVG_CONVERT} ${source_data}/${file} -o ${built_data}/${png})
  else()
    build_data_file(${source_data}/${file} ${file} ${CMAKE_COMMAND} -E copy ${source_data}/${file} ${built_data}/${file})
  endif()
endforeach()

foreach(weight Regular SemiBold ExtraBold)
  find_file(INTER_${weight} Inter-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/inter inter OTF)
  set(font fonts/Inter-${weight}.otf)
  build_data_file(${INTER_${weight}} ${font} ${CMAKE_COMMAND} -E copy ${INTER_${weight}} ${built_data}/${font})
endforeach()

# The faces of the scripts that Inter lacks, for names in any of them. The game reads one only when a character needs it.
foreach(face NotoSans Arabic Armenian Bengali CanadianAboriginal Cherokee Devanagari Ethiopic Georgian Gujarati Gurmukhi
        Hebrew Kannada Khmer Lao Malayalam Mongolian Myanmar NKo Oriya Sinhala Syriac Tamil Telugu Thaana Thai Tifinagh)
  if(NOT face STREQUAL NotoSans)
    set(face NotoSans${face})
  endif()
  find_file(FACE_${face} ${face}-Regular.ttf REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto)
  list(APPEND fallback_faces ${FACE_${face}})
  # Not every script has it.
  find_file(FACE_${face}_Bold ${face}-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto)
  if(FACE_${face}_Bold)
    list(APPEND fallback_faces ${FACE_${face}_Bold})
  endif()
endforeach()
# Han, kana and hangul in one face.
find_file(FACE_WenQuanYi wqy-microhei.ttc REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy)
foreach(face ${fallback_faces} ${FACE_WenQuanYi})
  get_filename_component(name ${face} NAME)
  build_data_file(${face} fonts/fallback/${name} ${CMAKE_COMMAND} -E copy ${face} ${built_data}/fonts/fallback/${name})
endforeach()

# A file whose source was moved or deleted would otherwise still be found by name.
file(GLOB_RECURSE stale ${built_data}/*)
list(REMOVE_ITEM stale ${data_outputs})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(data DEPENDS ${data_outputs})
