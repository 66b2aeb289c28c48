# Warnings for our own targets only; outside headers come in as SYSTEM includes.
add_library(spindle_warnings INTERFACE)
target_compile_options(spindle_warnings INTERFACE -Wall -Wextra -Wpedantic)
