#pragma once

/// The number of `operator new` calls of the whole program so far. A benchmark that links the
/// `bench_allocation_counter` library counts every allocation, so a steady state that should allocate
/// nothing can be checked by the difference of two readings.
long AllocationCount();
