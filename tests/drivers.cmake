# The drivers and check scripts are tested too: for each check one makes, a
# tiny program or fixture that breaks only that check must make it fail with
# that check's message. A driver that stopped checking would let broken
# programs pass.
set(FIXTURES "${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

# --- fails.sh ----------------------------------------------------------------
# The bad runs below all pass through fails.sh, so it is checked by the
# transcript driver instead: a driver that passes, or fails for another
# reason, or with another status, must make it fail.
transcript(drivers.fails_rejects_a_driver_that_passes
    COMMAND ${BASH} ${FAILS} "a message" -- true
    OUT [=[fails.sh: the driver ended with status 0, expected 1\n]=] STATUS 1)
transcript(drivers.fails_rejects_a_driver_without_the_message
    COMMAND ${BASH} ${FAILS} "a message" -- ${BASH} -c "echo another && exit 1"
    OUT [=[another\nfails.sh: the driver did not say: a message\n]=] STATUS 1)
transcript(drivers.fails_rejects_a_driver_without_each_message
    COMMAND ${BASH} ${FAILS} "one" "two" -- ${BASH} -c "echo one && exit 1"
    OUT [=[one\nfails.sh: the driver did not say: two\n]=] STATUS 1)
transcript(drivers.fails_rejects_a_check_that_fails_for_a_misuse
    COMMAND ${BASH} ${FAILS} --status=2 "a message" -- ${BASH} -c "echo a message && exit 1"
    OUT [=[a message\nfails.sh: the driver ended with status 1, expected 2\n]=] STATUS 1)

# --- every check script --------------------------------------------------------
# Called with no arguments, each, and each script of the release, prints the
# forms it takes and ends with the status of a misuse.
foreach(script IN ITEMS transcript dialog syscalls imports machine object_module package fails labels workflows
                         mentions keeps ../cmake/release ../cmake/distcheck)
    get_filename_component(name ${script} NAME)
    driver_misused(${name}_prints_its_usage "usage: ${name}.sh " ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/${script}.sh)
endforeach()
# keeps.sh passes a command's status on, and fails one that changed the folder.
driver_ends(keeps_finds_a_folder_changed 3 "keeps.sh: ${CMAKE_CURRENT_BINARY_DIR}/keeps is not as it was"
    ${BASH} -c [=[rm -rf "$1" && mkdir -p "$1" && exec bash "$2" "$1" -- touch "$1/new"]=]
    keeps ${CMAKE_CURRENT_BINARY_DIR}/keeps ${CMAKE_CURRENT_SOURCE_DIR}/keeps.sh)

# --- the table itself ---------------------------------------------------------
# Each label selects the tests of its own file and only those, as ctest sees
# them. A fixture table of three areas shows that the check finds a test
# with another area's label, and that the configure names an area file
# left out of the list.
add_test(NAME drivers.labels_select_the_tests_of_their_own_file
    COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/labels.sh ${CMAKE_COMMAND} ${CMAKE_CTEST_COMMAND} ${CMAKE_BINARY_DIR})
set(AREAS_BUILD ${CMAKE_CURRENT_BINARY_DIR}/areas)
driver_fails(labels_find_a_test_with_another_areas_label
    "labels of one.first, defined in one.cmake: expected [one], got [two]"
    ${BASH} -c [=["$1" --fresh -S "$3" -B "$4" -DMISLABEL=ON > /dev/null && "$5" "$1" "$2" "$4"]=]
    labels ${CMAKE_COMMAND} ${CMAKE_CTEST_COMMAND} ${FIXTURES}/areas ${AREAS_BUILD} ${CMAKE_CURRENT_SOURCE_DIR}/labels.sh)
driver_fails(test_areas_names_an_area_left_out "areas not in test_areas() of CMakeLists.txt: three.cmake"
    ${CMAKE_COMMAND} --fresh -S ${FIXTURES}/areas -B ${AREAS_BUILD}-left-out "-DAREAS=one two")

# --- mentions.sh -------------------------------------------------------------
# The entry of hello_world is no entry of hello.
driver_fails(mentions_wants_an_entry_for_each_name
    [=[entries.txt has no entry for hello: no line starts with ".B hello"]=]
    ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/mentions.sh ${FIXTURES}/entries.txt ".B %s" -- other hello)

# --- workflows.sh ------------------------------------------------------------
# What CI runs, on presets of a project that only configures: every
# workflow runs, a name of digits and dashes among them, a failure fails the
# run and is named, and release comes last. Presets without a default or a
# release workflow are refused.
set(WORKFLOWS ${CMAKE_COMMAND} -E env WORKFLOWS_BUILD=${CMAKE_CURRENT_BINARY_DIR}/workflows
    ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/workflows.sh)
driver_fails(workflows_run_each_and_name_the_one_that_failed
    "workflows: default passed, arm-64 passed, broken FAILED, release passed" ${WORKFLOWS} ${FIXTURES}/workflows/all)
foreach(needed IN ITEMS default release)
    driver_fails(workflows_refuse_presets_without_${needed}
        "no-${needed}/CMakePresets.json has no workflow preset named ${needed}" ${WORKFLOWS} ${FIXTURES}/workflows/no-${needed})
endforeach()

# --- transcript.sh -----------------------------------------------------------
# A failure names the offset and line where the output parts from what was
# expected, then shows both sides as lines, bytes outside ASCII escaped.
driver_fails(transcript_names_the_first_differing_byte
    [=[input from file: standard output differs at offset 4 (line 2): expected "d\n", got "D\n"]=]
    ${BASH} ${TRANSCRIPT} [=[--out=ab\ncd\n]=] -- printf [=[ab\ncD\n]=])
driver_fails(transcript_escapes_bytes_that_are_not_printable
    [=[at offset 1 (line 1): expected "\x09b", got " b"]=]
    ${BASH} ${TRANSCRIPT} [=[--out=a\tb]=] -- printf "a b")
driver_fails(transcript_shows_the_lines_that_differ [=[-a\x09b]=]
    ${BASH} ${TRANSCRIPT} [=[--out=a\tb]=] -- printf "a b")
# Fourteen lines that differ in the tenth: the diff shows lines 8 to 13,
# and says that it starts at line 8.
transcript(drivers.transcript_shows_only_the_lines_around_the_difference
    COMMAND ${BASH} ${TRANSCRIPT} [=[--out=1\n2\n3\n4\n5\n6\n7\n8\n9\nX\n11\n12\n13\n14\n]=]
    -- printf [=[1\n2\n3\n4\n5\n6\n7\n8\n9\nY\n11\n12\n13\n14\n]=]
    OUT [=[input from file: standard output differs at offset 18 (line 10): expected "X\\n11\\n12\\n13\\n14\\n", got "Y\\n11\\n12\\n13\\n14\\n"
--- expected, from line 8
+++ actual, from line 8
@@ -1,6 +1,6 @@
 8
 9
-X
+Y
 11
 12
 13
]=] STATUS 1)
# A line of 400 bytes before the difference is cut at 300 columns in the
# diff, and written out in full: od must not fold its repeated rows into *.
string(REPEAT "a" 400 long_line)
string(REPEAT "a" 299 cut_line)
string(CONCAT cut_diff
    [=[input from file: standard output differs at offset 401 (line 2): expected "b\\n", got "c\\n"
--- expected, from line 1
+++ actual, from line 1
@@ -1,2 +1,2 @@
 ]=] "${cut_line}\n" [=[-b
+c
]=])
transcript(drivers.transcript_cuts_a_long_line_and_folds_no_rows
    COMMAND ${BASH} ${TRANSCRIPT} "--out=${long_line}\\nb\\n" -- printf "${long_line}\\nc\\n"
    OUT "${cut_diff}" STATUS 1)
# The backslash and DEL are written escaped too, as the rows write them.
driver_fails(transcript_escapes_a_backslash_and_del [=[expected "\x5c\x7f", got "x"]=]
    ${BASH} ${TRANSCRIPT} [=[--out=\\\x7f]=] -- printf x)
driver_fails(transcript_reports_output_missing_at_the_end
    [=[at offset 2 (line 1): output missing at the end, expected 1 more: "\n"]=]
    ${BASH} ${TRANSCRIPT} [=[--out=ab\n]=] -- printf ab)
driver_fails(transcript_reports_extra_output_at_the_end
    [=[at offset 3 (line 2): extra output at the end, 2 more: "cd"]=]
    ${BASH} ${TRANSCRIPT} [=[--out=ab\n]=] -- printf [=[ab\ncd]=])
driver_fails(transcript_checks_the_exit_status "exit status 0, expected 1"
    ${BASH} ${TRANSCRIPT} --status=1 -- true)
driver_fails(transcript_checks_standard_error "unexpected standard error"
    ${BASH} ${TRANSCRIPT} -- ${BASH} -c "echo oops >&2")
driver_fails(transcript_runs_with_input_closed "standard input closed: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=all -- ${BASH} -c "[ -e /dev/stdin ] || echo closed")
driver_fails(transcript_closes_the_input_when_asked "standard input closed: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=closed -- ${BASH} -c "[ -e /dev/stdin ] || echo closed")
driver_fails(transcript_runs_with_input_waiting "standard input holding data: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=all -- ${BASH} -c "read -r line && echo read")
driver_fails(transcript_runs_with_extra_arguments "extra arguments: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=all -- ${BASH} -c [=[[ $# = 0 ] || echo arguments]=] program)

# --- dialog.sh ---------------------------------------------------------------
# Two prompts, each answered once it has arrived; the program under test
# breaks the conversation after its prompts in one way each.
set(ASK [=[printf 'A? ' && read -r a && printf 'B? ' && read -r b]=])
set(TWO_PROMPTS ${BASH} ${DIALOG} --wait=1 "--expect=A? " [=[--send=1\n]=] "--expect=B? " [=[--send=2\n]=] --)
driver_fails(dialog_waits_for_each_prompt_before_answering
    [=[step 1: waited 1s for output at offset 0 (line 1): output missing at the end, expected 3 more: "A? "]=]
    ${TWO_PROMPTS} ${BASH} -c [=[read -r a && printf 'A? ' && read -r b && printf 'B? ']=])
driver_fails(dialog_reports_output_that_ends_early
    [=[step 3: the program's output ended at offset 2 (line 1): output missing at the end, expected 1 more: " "]=]
    ${TWO_PROMPTS} ${BASH} -c [=[printf 'A? ' && read -r a && printf 'B?']=])
# A wrong byte fails at once: the program then waits for an answer, so a
# driver that waited for the whole piece would report a time-out instead.
set(WRONG_BYTE [=[step 1: output differs at offset 1 (line 1): expected "? ", got ":"]=])
set(ASK_WRONG ${BASH} -c [=[printf 'A:' && read -r a]=])
driver_fails(dialog_fails_at_the_first_wrong_byte "${WRONG_BYTE}" ${TWO_PROMPTS} ${ASK_WRONG})
if(SCRIPT)
    driver_fails(dialog_fails_at_the_first_wrong_byte_on_a_terminal "${WRONG_BYTE}"
        ${BASH} ${DIALOG} --pty --wait=1 "--expect=A? " -- ${ASK_WRONG})
else()
    skipped_tests("${NO_SCRIPT}" drivers.dialog_fails_at_the_first_wrong_byte_on_a_terminal)
endif()
# A failed dialog says where, shows the diff of the step, and ends there,
# with nothing from the shell about the program it killed.
transcript(drivers.dialog_ends_a_failed_run_with_its_diff_alone
    COMMAND ${TWO_PROMPTS} ${ASK_WRONG}
    OUT [=[step 1: output differs at offset 1 (line 1): expected "? ", got ":"
--- expected, from line 1
+++ actual, from line 1
@@ -1 +1 @@
-A? 
\ No newline at end of file
+A:
\ No newline at end of file
]=] STATUS 1)
# The wait holds for a whole piece, not for each byte of it: a piece that
# trickles out a byte every 0.6 s takes longer than 1 s and fails.
driver_fails(dialog_waits_for_a_whole_piece_no_longer_than_the_wait "step 1: waited 1s for output"
    ${BASH} ${DIALOG} --wait=1 --expect=ABC -- ${BASH} -c "printf A && sleep 0.6 && printf B && sleep 0.6 && printf C")
# On a terminal every line end of a piece arrives as CR LF: a program that
# turns that off after its first line fails at the second.
if(SCRIPT)
    driver_fails(dialog_expects_cr_lf_for_every_line_end_on_a_terminal
        [=[step 1: output differs at offset 4 (line 2): expected "\x0d\n", got "\n"]=]
        ${BASH} ${DIALOG} --pty --wait=1 [=[--expect=a\nb\n]=]
        -- ${BASH} -c [=[stty -onlcr && printf 'a\r\nb\n']=])
else()
    skipped_tests("${NO_SCRIPT}" drivers.dialog_expects_cr_lf_for_every_line_end_on_a_terminal)
endif()
driver_fails(dialog_allows_no_output_after_the_last_step [=[unexpected output after the last step: "more\n"]=]
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && echo more")
driver_fails(dialog_waits_for_the_end "the program did not end after the last step"
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && exec sleep 60")
# The program's input stays open to the end: a program that would end only
# when its input closes, as a calculator that missed its "0" would, fails.
driver_fails(dialog_keeps_the_input_open "the program did not end after the last step"
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && exec cat > /dev/null")
driver_fails(dialog_checks_the_exit_status "exit status 3, expected 0"
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && exit 3")
driver_fails(dialog_checks_the_exit_status_asked_for "exit status 0, expected 3"
    ${BASH} ${DIALOG} --status=3 --wait=1 "--expect=A? " -- printf "A? ")

# --- imports.sh --------------------------------------------------------------
# One program built and linked the loose way the build avoids: without PIE,
# BIND_NOW, RELRO, the stack protector, format checks and _FORTIFY_SOURCE,
# not stripped, and with libm.
add_executable(loosely_linked fixtures/loosely_linked.cpp)
set_target_properties(loosely_linked PROPERTIES POSITION_INDEPENDENT_CODE OFF
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_options(loosely_linked PRIVATE -no-pie -Wl,-z,norelro,-z,lazy -Wl,--no-as-needed -lm -Wl,--build-id)
set(ELF_IMPORTS ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6 --)
set(LOOSE ${ELF_IMPORTS} $<TARGET_FILE:loosely_linked>)
driver_fails(imports_rejects_a_library_not_listed "needs libm.so.6" ${LOOSE})
driver_fails(imports_checks_pie "not a position-independent executable" ${LOOSE})
driver_fails(imports_checks_bind_now "not bound at start-up" ${LOOSE})
driver_fails(imports_checks_relro "no read-only relocations" ${LOOSE})
driver_fails(imports_wants_no_comment "has a .comment section (not stripped)" ${LOOSE})
driver_fails(imports_wants_no_note_the_loader_does_not_read
    "has a .note.gnu.build-id section, which the loader does not read" ${LOOSE})
set(LOOSE_FORTIFIED ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6 --fortified -- $<TARGET_FILE:loosely_linked>)
driver_fails(imports_wants_printf_checked "calls printf unchecked (no _FORTIFY_SOURCE)" ${LOOSE_FORTIFIED})
driver_fails(imports_wants_a_checked_call "calls no checked function (no _FORTIFY_SOURCE)" ${LOOSE_FORTIFIED})
set(LOOSE_COMPILED ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6 --fortified
    --compile-commands=${CMAKE_BINARY_DIR}/compile_commands.json -- $<TARGET_FILE:loosely_linked>)
foreach(flag IN ITEMS -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2)
    driver_fails(imports_wants_compiled_with${flag} "compiled without ${flag}" ${LOOSE_COMPILED})
endforeach()
driver_fails(imports_wants_a_compile_command "no compile command in ${FIXTURES}/skipping/CMakeLists.txt"
    ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6 --compile-commands=${FIXTURES}/skipping/CMakeLists.txt
    -- $<TARGET_FILE:loosely_linked>)
driver_fails(imports_finds_no_library_in_a_non_program "no libraries found at all"
    ${ELF_IMPORTS} ${FAILS})
# A list of programs that came out empty is a fault, not a pass.
driver_misused(imports_needs_files "imports.sh: no files to check" ${ELF_IMPORTS})
if(MINGW_OBJDUMP AND ROUND_TALLY_EXE)
    driver_fails(imports_rejects_a_dll_not_listed "needs msvcrt.dll"
        ${BASH} ${IMPORTS} pe ${MINGW_OBJDUMP} KERNEL32.dll -- ${ROUND_TALLY_EXE})
elseif(GRUNDER_WINDOWS)
    skipped_tests("round_tally.exe or x86_64-w64-mingw32-objdump missing (Debian packages g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64)"
        drivers.imports_rejects_a_dll_not_listed)
endif()

# --- machine.sh --------------------------------------------------------------
driver_fails(machine_compares_the_elf_machine "machine of $<TARGET_FILE:loosely_linked>: expected [PDP-11], got ["
    ${BASH} ${MACHINE} ${CMAKE_READELF} PDP-11 -- $<TARGET_FILE:loosely_linked>)
driver_misused(machine_needs_files "usage: machine.sh READELF MACHINE -- FILE..."
    ${BASH} ${MACHINE} ${CMAKE_READELF} AArch64 --)
# The machine the table expects is the one the build was asked for: this
# tree built natively but asked for another machine must fail the check, so
# a table that ignored GRUNDER_MACHINE and fell back to the build's own
# processor fails here.
set(OTHER_MACHINE "${CMAKE_CURRENT_BINARY_DIR}/other-machine")
driver_ends(machine_expected_is_the_one_asked_for 8
    "machine of ${OTHER_MACHINE}/bin/arith_menu: expected [PDP-11], got ["
    ${BASH} -c [=[rm -rf "$3" && "$1" -S "$4" -B "$3" -DGRUNDER_MACHINE=PDP-11 -DGRUNDER_WINDOWS=OFF -DGRUNDER_PACKAGE_TESTS=OFF > /dev/null && "$1" --build "$3" -j 4 > /dev/null && "$2" --test-dir "$3" -R '^linkage\.built_for_the_target_machine$' --output-on-failure]=]
    machine ${CMAKE_COMMAND} ${CMAKE_CTEST_COMMAND} ${OTHER_MACHINE} ${CMAKE_SOURCE_DIR})

# --- object_module.sh --------------------------------------------------------
# An object module that differs from show_constants's in each way the check
# looks at.
add_library(wrong_object OBJECT fixtures/wrong_object.cpp)
set(WRONG_OBJECT ${BASH} ${OBJECT_MODULE} ${CMAKE_NM} ${CMAKE_READELF} ${CMAKE_OBJCOPY}
    $<TARGET_OBJECTS:wrong_object>)
driver_fails(object_module_checks_the_defined_symbols
    "defined global symbols: expected [main T], got [extra" ${WRONG_OBJECT})
driver_fails(object_module_checks_the_undefined_symbols
    "undefined symbols: expected [printf U], got [" ${WRONG_OBJECT})
driver_fails(object_module_checks_the_strings "read-only data differs at offset 0 (line 1)" ${WRONG_OBJECT})
driver_fails(object_module_counts_the_calls "relocations naming printf: expected [2], got [1]" ${WRONG_OBJECT})
driver_fails(object_module_finds_a_reference_to_other_data
    "a relocation refers to .data (" ${WRONG_OBJECT})
driver_fails(object_module_counts_the_strings_referred_to
    "places in read-only data the code refers to: expected [2], got [1]" ${WRONG_OBJECT})
# One that differs from show_constants's by one reference to writable data
# alone, so that this check and no other fails it.
add_library(writable_reference OBJECT fixtures/writable_reference.cpp)
grunder_module(writable_reference)
driver_fails(object_module_fails_on_a_reference_to_writable_data_alone
    "a relocation refers to .data (" ${BASH} ${OBJECT_MODULE} ${CMAKE_NM} ${CMAKE_READELF} ${CMAKE_OBJCOPY}
    $<TARGET_OBJECTS:writable_reference>)

# --- syscalls.sh -------------------------------------------------------------
# Each bad run is just past one bound: two writes per copy (the bound is one
# and a half), and reads of 256 bytes (the bound is one per 512).
if(STRACE)
    set(COPIES ${BASH} ${SYSCALLS} ${STRACE} --count=1000 [=[--in=ab\n]=])
    driver_fails(syscalls_counts_writes "too many write calls: 2000, at most 1500"
        ${COPIES} [=[--out=ab\n]=] -- awk [=[{ printf "a" } { fflush() } { print "b" } { fflush() }]=])
    driver_fails(syscalls_counts_reads "too many read calls: 13, at most 7"
        ${COPIES} [=[--out=ab\n]=] -- dd bs=256 status=none)
    driver_fails(syscalls_compares_the_output
        [=[standard output of 1000 copies differs at offset 2 (line 1): expected "abababababababab", got "\nab\nab\nab\nab\nab\n"]=]
        ${COPIES} [=[--out=ab]=] -- cat)
    driver_fails(syscalls_wants_the_head_first
        [=[standard output of 1000 copies differs at offset 0 (line 1): expected "Hi\nab\nab\nab\nab\na", got "ab\nab\nab\nab\nab\na"]=]
        ${COPIES} [=[--head=Hi\n]=] [=[--out=ab\n]=] -- cat)
    driver_fails(syscalls_checks_the_exit_status "exit status: expected [0], got [1]"
        ${COPIES} [=[--out=ab\n]=] -- ${BASH} -c "cat && exit 1")
else()
    skipped_tests("${NO_STRACE}" drivers.syscalls_counts_writes drivers.syscalls_counts_reads
        drivers.syscalls_compares_the_output drivers.syscalls_wants_the_head_first
        drivers.syscalls_checks_the_exit_status)
endif()

# --- package.sh --------------------------------------------------------------
# Made once: trees, release folders, a zip and packages that each break one
# check of package.sh (see fixtures/packages.sh).
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
    set(BAD "${CMAKE_CURRENT_BINARY_DIR}/package-fixtures")
    add_test(NAME drivers.package_fixtures COMMAND ${BASH} ${FIXTURES}/packages.sh ${BAD})
    set_tests_properties(drivers.package_fixtures PROPERTIES FIXTURES_SETUP package_fixtures)
    function(package_ends name status message)
        driver_ends(package_${name} ${status} "${message}" ${BASH} ${PACKAGE} ${ARGN})
        set_tests_properties(drivers.package_${name} PROPERTIES FIXTURES_REQUIRED package_fixtures)
    endfunction()
    function(package_fails name message)
        package_ends(${name} 1 "${message}" ${ARGN})
    endfunction()
    package_fails(files_finds_one_too_many "not listed, but in ${BAD}/listed: doc/inner"
        files ${BAD}/listed top)
    package_fails(files_finds_one_too_few "missing from ${BAD}/listed: doc/more"
        files ${BAD}/listed top doc/inner doc/more)
    package_fails(release_wants_the_sums_as_sha256sum_writes_them
        "SHA256SUMS, against what sha256sum writes, differs at offset 65 (line 1)"
        release ${BAD}/one-blank p.deb p.zip)
    package_fails(release_wants_the_last_line_end
        [=[SHA256SUMS, against what sha256sum writes, differs at offset 143 (line 2): output missing at the end, expected 1 more: "\n"]=]
        release ${BAD}/no-line-end p.deb p.zip)
    package_fails(release_finds_an_artefact_missing_from_the_sums
        "artefacts named in SHA256SUMS: expected [p.deb p.zip], got [p.deb]"
        release ${BAD}/one-missing p.deb p.zip)
    package_fails(release_finds_an_artefact_named_twice
        "artefacts named in SHA256SUMS: expected [p.deb p.zip], got [p.deb p.deb p.zip]"
        release ${BAD}/one-twice p.deb p.zip)
    package_fails(zip_wants_the_readme "files in the zip: expected [README.txt round_tally.exe], got [round_tally.exe]"
        zip ${BAD}/no-readme.zip ${BAD}/round_tally.exe)
    package_fails(zip_wants_the_exe_that_was_built "round_tally.exe in the zip is not ${BAD}/round_tally.exe"
        zip ${BAD}/no-readme.zip ${BAD}/round_tally.exe)
    package_fails(zip_wants_cr_lf_in_the_readme "README.txt in the zip: line 2 does not end in CR LF"
        zip ${BAD}/lf-readme.zip ${BAD}/round_tally.exe)
    package_fails(same_tree_finds_one_byte "the trees ${BAD}/tree-a and ${BAD}/tree-b differ"
        same-tree ${BAD}/tree-a ${BAD}/tree-b)
    set(WRONG_DEB metadata ${BAD}/wrong.deb 1.0.0)
    package_fails(metadata_checks_the_name "Package: expected [grunder], got [other]" ${WRONG_DEB})
    package_fails(metadata_checks_the_version "Version: expected [1.0.0], got [0.1]" ${WRONG_DEB})
    package_fails(metadata_checks_the_architecture "Architecture: expected [amd64], got [all]" ${WRONG_DEB})
    package_fails(metadata_wants_the_c_library_alone
        "Depends: [libc6, libstdc++6], expected the C library only" ${WRONG_DEB})
    package_fails(metadata_wants_a_description "no Description" ${WRONG_DEB})
    package_fails(metadata_wants_a_maintainer "no Maintainer" ${WRONG_DEB})
    package_fails(metadata_wants_the_version_in_the_changelog
        "changelog's newest entry: expected [grunder (1.0.0)], got [other (0.1)]" ${WRONG_DEB})
    package_fails(lintian_finds_any_tag "lintian -I --pedantic finds the above in ${BAD}/wrong.deb"
        lintian ${BAD}/wrong.deb)
    package_fails(rebuild_finds_a_payload_that_depends_on_the_build_folder
        "the trees ${BAD}/rebuild/first and ${BAD}/rebuild/second differ"
        rebuild ${FIXTURES}/path_in_package ${BAD}/rebuild ${BAD}/path_in_package/packages/grunder_0.1_all.deb)
    # Packed a second or more after the first, with nothing to give cpack
    # the sources' time.
    driver_fails(package_rebuild_finds_a_package_stamped_with_the_clock
        "${BAD}/clock/packages/grunder_0.1_all.deb is not ${BAD}/clock_in_package/packages/grunder_0.1_all.deb: it differs at offset"
        ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${BASH} -c [=[sleep 1 && exec "$@"]=] rebuild
        ${BASH} ${PACKAGE} rebuild ${FIXTURES}/clock_in_package ${BAD}/clock ${BAD}/clock_in_package/packages/grunder_0.1_all.deb)
    set_tests_properties(drivers.package_rebuild_finds_a_package_stamped_with_the_clock
        PROPERTIES FIXTURES_REQUIRED package_fixtures)
    package_ends(release_needs_artefacts 2 "package.sh: release: no artefacts named" release ${BAD}/one-blank)
else()
    skipped_tests("dpkg-deb not found (Debian package dpkg)" drivers.package_fixtures)
endif()

# --- skipped_tests() ---------------------------------------------------------
# A project that only asks for a tool no machine has: under CI its configure
# must stop with the reason.
set(MISSING_TOOL "frobnicate not found, Debian package frobnicate")
driver_fails(skipped_tests_stop_the_configure_under_ci "${MISSING_TOOL}"
    ${CMAKE_COMMAND} -E env CI=true
    ${CMAKE_COMMAND} --fresh -S ${FIXTURES}/skipping -B ${CMAKE_CURRENT_BINARY_DIR}/skipping-ci)
# Elsewhere each test it names is reported as skipped, with the reason, and
# the configure warns of the reason once.
add_test(NAME drivers.skipped_tests_report_each_skip_and_warn_once
    COMMAND ${BASH} ${FIXTURES}/skipping/check.sh ${CMAKE_COMMAND} ${CMAKE_CTEST_COMMAND}
            ${FIXTURES}/skipping ${CMAKE_CURRENT_BINARY_DIR}/skipping "${MISSING_TOOL}")
set_tests_properties(drivers.skipped_tests_report_each_skip_and_warn_once PROPERTIES TIMEOUT 60)
