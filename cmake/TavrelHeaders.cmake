# SPDX-License-Identifier: GPL-3.0-or-later
# tavrel_export_folder(<target>): what links <target> may write #include "<folder>/<file>.h"
# for the folder <target> is declared in (its path in the tree: "model", "help/viewer"), and
# sees no other folder of the tree. The build links <build>/include/<folder>/<folder> to the
# folder and exports <build>/include/<folder>, so an include of a folder a target does not
# link fails to compile.
function(tavrel_export_folder target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    elseif(type STREQUAL "MODULE_LIBRARY" OR type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
