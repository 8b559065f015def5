# SPDX-License-Identifier: GPL-2.0-or-later
# korvix_add_translations(<out var> <base name> <languages...>)
# Compiles translations/<base>_<language>.ts of the calling folder and builds them into a
# resource under :translations/ (resource name <base>_translations). <out var> receives the
# sources to add to a target: the compiled resource and the .qm files.
function(korvix_add_translations out base)
  set(ts_files)
  set(entries "")
  foreach(lang ${ARGN})
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/${base}_${lang}.ts)
    string(APPEND entries
      "    <file alias=\"${base}_${lang}.qm\">${CMAKE_CURRENT_BINARY_DIR}/${base}_${lang}.qm</file>\n")
  endforeach()
  qt5_add_translation(qm_files ${ts_files})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${base}_translations.qrc)
  file(WRITE ${qrc}.in "<RCC>\n  <qresource prefix=\"/translations\">\n${entries}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
  qt5_add_resources(rcc ${qrc} OPTIONS -name ${base}_translations)
  set(${out} ${rcc} ${qm_files} PARENT_SCOPE)
  set(${out}_QM ${qm_files} PARENT_SCOPE)
endfunction()
