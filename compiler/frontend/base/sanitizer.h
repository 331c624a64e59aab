// Whether korc runs under AddressSanitizer, which keeps a heap of its own and checks for leaks.
#pragma once

namespace korc {

#if defined(__SANITIZE_ADDRESS__)
#define KORC_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORC_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef KORC_ADDRESS_SANITIZER
#define KORC_ADDRESS_SANITIZER 0
#endif

inline constexpr bool address_sanitizer = KORC_ADDRESS_SANITIZER;

}  // namespace korc
