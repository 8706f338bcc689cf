# qx_embed_forms(TARGET FUNCTION DIR): builds every DIR/*.form into TARGET as data and gives
# it a function FUNCTION() (declared in the generated header FUNCTION.h) that registers them
# with the platform's stored-form lookup, in file-name order.
set(QX_EMBED_FORMS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedForms.cmake)

function(qx_embed_forms target function dir)
  file(GLOB forms CONFIGURE_DEPENDS ${dir}/*.form)
  list(SORT forms)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${function})
  set(source ${out_dir}/${function}.cpp)
  string(REPLACE ";" "|" form_list "${forms}")
  add_custom_command(
    OUTPUT ${source} ${out_dir}/${function}.h
    COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${out_dir} -DFUNCTION=${function}
            -DFORMS=${form_list} -P ${QX_EMBED_FORMS_SCRIPT}
    DEPENDS ${forms} ${QX_EMBED_FORMS_SCRIPT}
    COMMENT "Embedding the stored forms of ${dir}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
