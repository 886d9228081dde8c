# The game for 64-bit Windows (`make windows`): one windowed program, linked
# statically so that it needs only Windows' own DLLs, with its icon and version
# information embedded, packed with its assets, a read-me for players and the
# licence texts into corvane-vandrel-VERSION-windows-x86_64.zip.
enable_language(RC)

# A windowed program: no console window opens beside the game. The C and C++
# runtimes, the thread library and the stack protector's support are linked
# in; no link time stamp goes into the .exe, so that the same sources make the
# same file.
set(CV_WINDOWS_LINK_OPTIONS -static -static-libgcc -static-libstdc++ -fstack-protector-strong -Wl,--no-insert-timestamp)
set_target_properties(corvane-vandrel PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(corvane-vandrel PRIVATE ${CV_WINDOWS_LINK_OPTIONS})

# Hardened: stack canaries and checked string and memory functions (both
# linked in statically, so no DLL is added), beside the address-space layout
# randomisation and no-execute data that the linker marks by default.
set(CV_WINDOWS_HARDENING -fstack-protector-strong -D_FORTIFY_SOURCE=2)
target_compile_options(corvane_core PRIVATE ${CV_WINDOWS_HARDENING})
target_compile_options(corvane-vandrel PRIVATE ${CV_WINDOWS_HARDENING})

# The icon, packed from the pictures that the asset generator paints at each
# size, and the version information, both compiled into the executable.
set(CV_WINDOWS_OUT ${CMAKE_BINARY_DIR}/windows)
set(CV_ICO ${CV_WINDOWS_OUT}/corvane-vandrel.ico)
set(CV_ICON_PICTURES)
foreach(size 32 48 64 128 256)
  list(APPEND CV_ICON_PICTURES ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/corvane-vandrel.png)
endforeach()
add_custom_command(OUTPUT ${CV_ICO}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/packaging/windows/make_ico.py ${CV_ICO} ${CV_ICON_PICTURES}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/windows/make_ico.py ${CV_ICON_PICTURES} VERBATIM)
# The copyright year is the build date's (SOURCE_DATE_EPOCH when set, as the
# release scripts set it from the last commit); the resource file is UTF-8, for the ©.
string(TIMESTAMP CV_BUILD_YEAR "%Y" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/corvane-vandrel.rc.in ${CV_WINDOWS_OUT}/corvane-vandrel.rc @ONLY)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
set_source_files_properties(${CV_WINDOWS_OUT}/corvane-vandrel.rc PROPERTIES OBJECT_DEPENDS ${CV_ICO})
target_sources(corvane-vandrel PRIVATE ${CV_WINDOWS_OUT}/corvane-vandrel.rc ${CV_ICO})

# The zip's folder: the game, its assets, the read-me (with Windows' line
# ends, for Notepad) and the licences: the game's with raylib's, the window
# layer's, and those of the compilers' runtime libraries linked in, as Debian
# ships them with the compilers that build it.
set(CV_MINGW_COPYRIGHTS
  /usr/share/doc/mingw-w64-x86-64-dev/copyright
  /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright)
foreach(file ${CV_MINGW_COPYRIGHTS})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: are Debian's mingw-w64 compilers installed (scripts/setup.sh --windows)?")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${CV_WINDOWS_OUT}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS corvane-vandrel RUNTIME DESTINATION .)
install(DIRECTORY graphics sounds version DESTINATION .)
install(FILES ${CV_WINDOWS_OUT}/README.txt DESTINATION .)
install(FILES packaging/copyright DESTINATION licences RENAME corvane-vandrel.txt)
install(FILES packaging/windows/copyright-windows.txt DESTINATION licences RENAME raylib-windows.txt)
list(GET CV_MINGW_COPYRIGHTS 0 file)
install(FILES ${file} DESTINATION licences RENAME mingw-w64-runtime.txt)
list(GET CV_MINGW_COPYRIGHTS 1 file)
install(FILES ${file} DESTINATION licences RENAME gcc-runtime.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME corvane-vandrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME corvane-vandrel-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)

# A test build of the game for the scripted session under Wine, never packed:
# tests/windows/frame_hook.c sits between the game and raylib (the linker's
# --wrap of the four calls it takes) and gives the game the stepped clock,
# scripted keys and frames written out.
add_executable(corvane-vandrel-frames EXCLUDE_FROM_ALL main.cpp ${CMAKE_SOURCE_DIR}/tests/windows/frame_hook.c)
target_link_libraries(corvane-vandrel-frames PRIVATE corvane_core ${CV_RAYLIB_LINK})
target_compile_options(corvane-vandrel-frames PRIVATE ${CV_WARNINGS})
set_target_properties(corvane-vandrel-frames PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(corvane-vandrel-frames PRIVATE ${CV_WINDOWS_LINK_OPTIONS}
  -Wl,--wrap=GetTime,--wrap=GetFrameTime,--wrap=SetTargetFPS,--wrap=EndDrawing)
