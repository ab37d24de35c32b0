# QUORVANTA_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# QUORVANTA_FUZZ adds the libFuzzer programs of fuzz/ (clang only, target fuzzers) and implies it.
option(QUORVANTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUORVANTA_FUZZ "Build the libFuzzer programs in fuzz/ (needs clang)" OFF)

if(QUORVANTA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVANTA_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
endif()

if(QUORVANTA_SANITIZE OR QUORVANTA_FUZZ)
  set(sanitizer_flags -fsanitize=address,undefined -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot emit its function-type check for coroutines ("Cannot represent a difference
    # across sections"); gcc has no such check either.
    list(APPEND sanitizer_flags -fno-sanitize=function)
  endif()
  if(QUORVANTA_FUZZ)
    # Coverage for the fuzzers in every library they reach; only fuzz/ links libFuzzer's main.
    list(APPEND sanitizer_flags -fsanitize=fuzzer-no-link)
  endif()
  # Line tables are all a sanitizer report needs; full debug information made this build 21 GB.
  list(APPEND sanitizer_flags -g1)
  add_compile_options(${sanitizer_flags})
  add_link_options(-fsanitize=address,undefined)
  # Code that tunes glibc's allocator leaves it alone: the sanitizer owns the heap.
  add_compile_definitions(QUORVANTA_SANITIZED_HEAP)
endif()
