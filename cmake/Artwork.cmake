# kestrun_embed_artwork(<target>) compiles the symbols and the application's icon into a target, so that the
# installed program needs no picture files.
function(kestrun_embed_artwork target)
    find_path(KESTRUN_SYMBOL_FOLDER gear.svg PATH_SUFFIXES share/bootstrap-icons/svg REQUIRED
        DOC "The SVG files of bootstrap-icons")
    set(table ${PROJECT_SOURCE_DIR}/src/ui/kit/look/SymbolTable.txt)
    set(icon ${PROJECT_SOURCE_DIR}/packaging/kestrun.svg)
    set(output ${PROJECT_BINARY_DIR}/artwork)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${icon})

    file(STRINGS ${table} rows REGEX "^[^#]")
    foreach(row IN LISTS rows)
        separate_arguments(row UNIX_COMMAND "${row}")
        list(POP_FRONT row name file)
        file(READ ${KESTRUN_SYMBOL_FOLDER}/${file}.svg svg)
        string(APPEND symbols "{\"${name}\", R\"svg(${svg})svg\"},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output}/Symbols.inc CONTENT "@symbols@" @ONLY)

    file(READ ${icon} svg)
    file(CONFIGURE OUTPUT ${output}/AppIcon.inc CONTENT "R\"svg(@svg@)svg\"\n" @ONLY)
    target_include_directories(${target} PRIVATE ${output})
endfunction()
