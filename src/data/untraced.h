// SPDX-License-Identifier: MIT
// Loops over every byte of a file's tables that decide nothing themselves (reading a column,
// comparing two images block by block) are built without coverage tracing when the build traces
// coverage for the fuzzer: tracing each of their comparisons costs most of a run and steers
// nothing. The decisions about what the bytes mean stay traced.
#pragma once

#if defined(__clang__)
#define VK_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define VK_UNTRACED
#endif
