// Whether korc runs under AddressSanitizer, which keeps a heap of its own and checks for leaks.
#pragma once

namespace korc {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
inline constexpr bool address_sanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool address_sanitizer = false;
#endif

}  // namespace korc
