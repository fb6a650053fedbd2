# SPDX-License-Identifier: GPL-3.0-or-later
# tavrel_export_folder(<target>): what links <target> may write #include "<folder>/<file>.h"
# for the folder <target> is declared in, and sees no other folder of the tree. The build
# links <build>/include/<folder>/<folder> to the folder and exports <build>/include/<folder>,
# so an include of a folder a target does not link fails to compile.
function(tavrel_export_folder target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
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
