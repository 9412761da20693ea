#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTA_HEAP_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KESTA_HEAP_ASAN 1
#endif

#if defined(KESTA_HEAP_ASAN)
// The sanitizer runtime's own count; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace kesta::testing {

// Bytes the program holds on the heap now. Resident memory would hide growth in
// pages already touched and, under AddressSanitizer, count its quarantine.
[[nodiscard]] inline std::size_t heapInUse() {
#if defined(KESTA_HEAP_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

}  // namespace kesta::testing
