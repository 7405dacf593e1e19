# rinkedit-bench honours the library's own flags: with --benchmark_format=json
# its standard output is one JSON document that names the benchmark it ran (the
# project's targets table goes to stderr). What the run measured is not looked at.
execute_process(
  COMMAND ${BENCH} --benchmark_filter=^BM_BuildRampEncoder$ --benchmark_min_time=0.001
          --benchmark_format=json
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
string(JSON name ERROR_VARIABLE problem GET "${output}" benchmarks 0 name)
if(problem OR NOT name STREQUAL "BM_BuildRampEncoder")
  message(FATAL_ERROR "standard output is not the library's JSON (${problem}):\n${output}")
endif()
