# SPDX-License-Identifier: GPL-3.0-or-later
# tavrel_warnings(target): the project's warning set, errors with TAVREL_WERROR.
function(tavrel_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast
        $<$<BOOL:${TAVREL_WERROR}>:-Werror>)
endfunction()
