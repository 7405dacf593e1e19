# cmake/CheckLayers.cmake on a small tree of its own: it refuses each include
# that runs against the direction of the layers, naming the file, the line and
# the include, and passes every include the table allows.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<folder> -P layers_test.cmake
cmake_minimum_required(VERSION 3.25)
set(tree ${WORK_DIR}/layers_fixture)
file(REMOVE_RECURSE ${tree})
macro(source path)
  string(JOIN "\n" text ${ARGN})
  file(WRITE ${tree}/${path} "${text}\n")
endmacro()

source(rom/loader.cpp
       "#include \"rom/loader.h\""
       "// The loader."
       "#include <vector>"
       "#include \"base/result.h\""
       "#include \"data/slot_table.h\""
       "#include \"values/values_reader.h\""
       "// #include \"ui/window.h\" (a comment is not an include)"
       "int Loaded() { return 1; }"
       "  #  include \"values/csv_table.h\"")
source(data/slot_table.h "#include \"rom/layout.h\"")
source(base/result.h "#include <string>" "#include <QString>")
source(values/reader.cpp "#include \"rom/loader.h\"" "#include \"ui/edit/field_text.h\"")
source(save/rom_save.cpp "#include \"patch/bps.h\"" "#include \"cli/files.h\"")
source(ui/window.cpp "#include <QWidget>" "#include \"values/reader.h\"" "#include \"cli/run.h\"")
source(cli/run.cpp "#include \"ui/window.h\"" "#include \"sample/sample_rom.h\"" "#include \"tests/support/x.h\"")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(expected
    "base/result.h:2: #include <QString>: base/ may include base/ only"
    "cli/run.cpp:1: #include \"ui/window.h\": cli/ may include base/, data/, rom/, values/, patch/, save/, rules/, sample/, cli/ only"
    "rom/loader.cpp:6: #include \"values/values_reader.h\": rom/ may include base/, data/, rom/ only"
    "rom/loader.cpp:10: #  include \"values/csv_table.h\": rom/ may include base/, data/, rom/ only"
    "save/rom_save.cpp:2: #include \"cli/files.h\": save/ may include base/, data/, rom/, patch/, save/ only"
    "ui/window.cpp:3: #include \"cli/run.h\": ui/ may include base/, data/, rom/, values/, edit/, patch/, save/, rules/, ui/, Qt only"
    "values/reader.cpp:2: #include \"ui/edit/field_text.h\": values/ may include base/, data/, rom/, values/ only")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with includes against the layers:\n${output}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say\n  ${line}\nIt said:\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "[a-z_/]+\\.(cpp|h):[0-9]+:" named "${output}")
list(LENGTH named count)
list(LENGTH expected expected_count)
if(NOT count EQUAL expected_count)
  message(FATAL_ERROR "the check refused ${count} includes, not ${expected_count}:\n${output}")
endif()

# The same tree without the refused includes passes.
source(rom/loader.cpp "#include \"rom/loader.h\"" "#include \"data/slot_table.h\"")
source(base/result.h "#include <string>")
source(values/reader.cpp "#include \"rom/loader.h\"")
source(save/rom_save.cpp "#include \"patch/bps.h\"")
source(ui/window.cpp "#include <QWidget>" "#include \"values/reader.h\"")
source(cli/run.cpp "#include \"sample/sample_rom.h\"")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check refused allowed includes:\n${output}")
endif()
