# libxml2 for the engine: tessaly_libxml2 links the shared library, or, for a
# program whose TESSALY_BUILT_IN_LIBXML2 property is on, the static archives of
# libxml2 and of what it needs (ICU, lzma, zlib), built into the program.
#
# A short run of the command line used to spend most of its time in the
# dynamic loader, relocating libxml2's ICU and the C++ runtime; the archives
# take no relocation at start.
#
# libxslt, loaded later with dlopen, needs libxml2.so.2, and it must work on
# the program's own copy: a document made by one copy and walked or freed by
# the other, or two sets of allocator hooks, dictionaries and parser set-ups,
# would not survive. So the whole archive goes in, the program exports every
# symbol the shared library exports, with the same versions, and it carries
# the shared library's soname: the loader takes the program itself for
# libxslt's libxml2.so.2 and never loads a second copy. A libxslt asking for
# something the built-in copy lacks fails to load, with the loader's reason.

add_library(tessaly_libxml2 INTERFACE)
target_include_directories(tessaly_libxml2 INTERFACE ${LIBXML2_INCLUDE_DIRS})
target_compile_definitions(tessaly_libxml2 INTERFACE ${LIBXML2_DEFINITIONS})

# tools/package.sh reads the archives built in from built-in-libraries.txt
# (none in a dynamic build), for the package's copyright and its
# Static-Built-Using field.
set(TESSALY_BUILT_IN_LIST ${CMAKE_BINARY_DIR}/built-in-libraries.txt)
if(NOT TESSALY_STATIC_CLI)
  target_link_libraries(tessaly_libxml2 INTERFACE LibXml2::LibXml2)
  file(WRITE ${TESSALY_BUILT_IN_LIST} "")
  return()
endif()

# The archives, in the order the static link needs them (libxml2, then ICU,
# zlib and lzma); libm comes with the C++ runtime.
pkg_check_modules(LIBXML2_STATIC REQUIRED libxml-2.0)
set(archives)
foreach(name ${LIBXML2_STATIC_STATIC_LIBRARIES})
  if(name STREQUAL "m")
    continue()
  endif()
  find_library(TESSALY_ARCHIVE_${name} NAMES lib${name}.a NO_CACHE)
  if(NOT TESSALY_ARCHIVE_${name})
    message(FATAL_ERROR "lib${name}.a not found: building tessaly-cli with libxml2 built in needs the static archives "
                        "of libxml2 and of what it links (tools/packages.sh build installs them), "
                        "or configure with -DTESSALY_STATIC_CLI=OFF")
  endif()
  list(APPEND archives ${TESSALY_ARCHIVE_${name}})
endforeach()
list(POP_FRONT archives libxml2_archive)
# The C++ runtime the command line links with -static-libstdc++.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a OUTPUT_VARIABLE cxx_runtime
                OUTPUT_STRIP_TRAILING_WHITESPACE)
list(JOIN archives "\n" archive_lines)
file(WRITE ${TESSALY_BUILT_IN_LIST} "${libxml2_archive}\n${archive_lines}\n${cxx_runtime}\n")

# Every symbol the shared library exports, with its version: a dynamic list
# exports them from the program, and a version script gives them the shared
# library's versions.
execute_process(COMMAND ${CMAKE_NM} -D --defined-only ${LIBXML2_LIBRARY}
                OUTPUT_VARIABLE exported RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CMAKE_NM} cannot list the symbols of ${LIBXML2_LIBRARY}")
endif()
# "0000000000012340 T xmlFreeDoc@@LIBXML2_2.4.30"; "A" lines name the versions.
string(REGEX MATCHALL "[0-9a-f]+ [B-Zb-z] [A-Za-z_][A-Za-z0-9_]*(@@[A-Za-z0-9_.]+)?" entries "${exported}")
set(symbols)
set(versions)
foreach(entry ${entries})
  string(REGEX MATCH "^[0-9a-f]+ . ([A-Za-z_][A-Za-z0-9_]*)(@@(.+))?$" entry "${entry}")
  list(APPEND symbols ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_3)
    list(APPEND versions ${CMAKE_MATCH_3})
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_3}" node)
    list(APPEND version_${node} ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(JOIN symbols ";\n  " symbols)
set(TESSALY_LIBXML2_EXPORTS ${CMAKE_BINARY_DIR}/libxml2-exports.list)
file(WRITE ${TESSALY_LIBXML2_EXPORTS} "{\n  ${symbols};\n};\n")
list(REMOVE_DUPLICATES versions)
set(script)
foreach(version ${versions})
  string(MAKE_C_IDENTIFIER "${version}" node)
  list(JOIN version_${node} ";\n    " names)
  string(APPEND script "${version} {\n  global:\n    ${names};\n};\n")
endforeach()
set(TESSALY_LIBXML2_VERSIONS ${CMAKE_BINARY_DIR}/libxml2-versions.map)
file(WRITE ${TESSALY_LIBXML2_VERSIONS} "${script}")

add_library(tessaly_libxml2_archives INTERFACE)
target_link_libraries(tessaly_libxml2_archives INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${libxml2_archive}>"
                      ${archives} ${CMAKE_DL_LIBS})
# The program also takes the shared library's soname, so that the loader
# finds libxslt's libxml2 in the program itself and never loads the shared
# copy: one libxml2 in the process, whatever libxslt asks of it.
target_link_options(tessaly_libxml2_archives INTERFACE "LINKER:--dynamic-list=${TESSALY_LIBXML2_EXPORTS}"
                    "LINKER:--version-script=${TESSALY_LIBXML2_VERSIONS}" "LINKER:-soname,${TESSALY_XML2_SONAME}")
target_link_libraries(tessaly_libxml2 INTERFACE
  "$<IF:$<BOOL:$<TARGET_PROPERTY:TESSALY_BUILT_IN_LIBXML2>>,tessaly_libxml2_archives,LibXml2::LibXml2>")
