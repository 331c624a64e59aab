# Language level, warnings and sanitizers for everything written in C++.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")

add_compile_options(-Wall -Wextra -Wshadow)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # g++ 12 sees overlaps in "text" + std::string
endif()
if(KORVEX_WERROR)
  add_compile_options(-Werror)
endif()

# What cl and link must add, so that compiled programs match the run-time library.
set(KORVEX_PROGRAM_FLAGS "")
if(KORVEX_SANITIZE)
  set(KORVEX_PROGRAM_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${KORVEX_PROGRAM_FLAGS} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${KORVEX_PROGRAM_FLAGS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized) # instrumented, <regex> sets it off
  endif()
endif()
