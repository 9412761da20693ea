// libFuzzer entry: one input is one session of the window model, from start-up on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kesta::fuzz::Outcome outcome = kesta::fuzz::run(data, size);
  if (!outcome.ok) {
    std::fprintf(stderr, "kesta_fuzz: broken invariant %s\n", outcome.failure.c_str());
    std::abort();
  }
  return 0;
}
