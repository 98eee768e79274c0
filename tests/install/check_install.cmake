# Run by CTest: `cmake --install` of the build BUILD_DIR into a new folder of the temporary folder, with
# the build's BINDIR and DATADIR, then checks that the executables, the desktop entry, its icon, the save
# file type and the adapter's udev rule are in the places the desktop and udev look, and that the entry
# names what is installed. The folder is the run's own, so a run by another user (who may write nothing of
# the build) or beside another run installs afresh; it is removed once everything was found.
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(temporary "$ENV{TMPDIR}")
else()
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 run)
set(PREFIX "${temporary}/tanager-install-${run}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(share "${PREFIX}/${DATADIR}")
foreach(path "${PREFIX}/${BINDIR}/tanager" "${PREFIX}/${BINDIR}/tanager-cli"
             "${share}/applications/tanager.desktop" "${share}/icons/hicolor/scalable/apps/tanager.svg"
             "${share}/mime/packages/tanager.xml" "${PREFIX}/lib/udev/rules.d/70-tanager-dravo-if.rules")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(program tanager tanager-cli)
  execute_process(COMMAND test -x "${PREFIX}/${BINDIR}/${program}" RESULT_VARIABLE executable)
  if(NOT executable EQUAL 0)
    message(FATAL_ERROR "${program} is not executable")
  endif()
endforeach()

file(STRINGS "${share}/applications/tanager.desktop" entry ENCODING UTF-8)
foreach(line "[Desktop Entry]" "Type=Application" "Name=TANAGER for Platinum" "Exec=tanager %f" "Icon=tanager"
             "Categories=Game;Utility;" "MimeType=application/x-tanager-platinum-save;")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()
string(JOIN "\n" joined ${entry})
if(NOT joined MATCHES "\nName\\[zh_CN\\]=[^\n]+")
  message(FATAL_ERROR "the desktop entry has no Chinese name")
endif()

file(READ "${share}/mime/packages/tanager.xml" types)
foreach(part "type=\"application/x-tanager-platinum-save\"" "pattern=\"*.sav\"" "pattern=\"*.nsd\"")
  string(FIND "${types}" "${part}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the save file type lacks ${part}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${share}/applications/tanager.desktop" RESULT_VARIABLE valid)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refuses the entry")
  endif()
endif()

file(REMOVE_RECURSE "${PREFIX}")
