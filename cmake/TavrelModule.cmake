# SPDX-License-Identifier: GPL-3.0-or-later
# tavrel_module(<target> <file>): makes the MODULE library <target> a module the program
# loads at run time: named <file> exactly, installed in the private directory, and exporting
# only what its own sources mark for export. What the libraries linked in define stays
# inside, bound when linking, so loading resolves no more than what Qt and the system
# provide; with GCC, a symbol left undefined fails the link rather than the load.
function(tavrel_module target file)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${file} PREFIX "" SUFFIX ""
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
    install(TARGETS ${target} LIBRARY DESTINATION ${TAVREL_INSTALL_PRIVATEDIR})
endfunction()
