# qx_embed_forms(TARGET FUNCTION DIR): builds every DIR/*.form into TARGET as data and gives
# it a function FUNCTION() (declared in the generated header FUNCTION.h) that registers them
# with the platform's stored-form lookup, in file-name order.
# qx_embed_icon(TARGET FUNCTION ID DIR): the same for every DIR/*.png, each one size of the
# program's icon resource ID.
set(QX_EMBED_FILES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cmake)

function(qx_embed_files target function pattern include call)
  file(GLOB files CONFIGURE_DEPENDS ${pattern})
  list(SORT files)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${function})
  set(source ${out_dir}/${function}.cpp)
  string(REPLACE ";" "|" file_list "${files}")
  add_custom_command(
    OUTPUT ${source} ${out_dir}/${function}.h
    COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${out_dir} -DFUNCTION=${function}
            -DFILES=${file_list} -DINCLUDE=${include} -DCALL=${call}
            -P ${QX_EMBED_FILES_SCRIPT}
    DEPENDS ${files} ${QX_EMBED_FILES_SCRIPT}
    COMMENT "Embedding ${pattern}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()

function(qx_embed_forms target function dir)
  qx_embed_files(${target} ${function} ${dir}/*.form platform/gui/StoredForms.h
                 "RegisterStoredForms(\"@NAME@\", @DATA@)")
endfunction()

function(qx_embed_icon target function id dir)
  qx_embed_files(${target} ${function} ${dir}/*.png platform/gui/IconResources.h
                 "RegisterIconResource(${id}, @DATA@)")
endfunction()
