#pragma once
// PIXEL_LOOP marks a function that only copies or converts pixels one after another, with no
// decision in it but those that are the same for every pixel of the picture (its depth, its
// masks) or that weigh a pixel's colour (a transparent key). The fuzz build leaves such a
// function out of its coverage instrumentation: there a compare traced for every pixel costs
// more than decoding the picture, and tells the fuzzer nothing. The sanitizers still check every
// access it makes. Keep the functions so marked free of other branches on the data, and out of
// line, so that no caller's decisions lose their instrumentation with them.
#if defined(__clang__)
#define PIXEL_LOOP [[gnu::noinline]] __attribute__((no_sanitize("coverage")))
#else
#define PIXEL_LOOP [[gnu::noinline]]
#endif
