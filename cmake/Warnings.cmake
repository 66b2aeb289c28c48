# Warnings for our own targets only; outside headers come in as SYSTEM includes.
add_library(spindle_warnings INTERFACE)
# A dropped engine::Result (or any [[nodiscard]] value) is an error: a failure must not pass for success.
target_compile_options(spindle_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror=unused-result)
