# Every conversion rounds to a double after each operation, in the order its formula
# is written, so that it gives the same digits on every processor. GCC contracts a * b + c
# into one fused multiply-add by default wherever the processor has one (arm64 always;
# amd64 from -march=x86-64-v3 or -mfma on), and Clang does within one expression: the
# fused form rounds once and gives other digits. Contraction is off for everything built
# here: the program, its module, the tests, the benchmarks and the fuzz targets.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffp-contract=off)
endif()

# Flags handed in from outside that let the compiler reorder, fuse or approximate
# floating-point operations would undo that; they stop the configuration instead.
set(flag_variables CMAKE_CXX_FLAGS)
foreach(config IN ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL ${CMAKE_BUILD_TYPE})
  string(TOUPPER "${config}" config)
  list(APPEND flag_variables CMAKE_CXX_FLAGS_${config})
endforeach()
list(REMOVE_DUPLICATES flag_variables)
foreach(variable IN LISTS flag_variables)
  string(REGEX MATCHALL
    "(^| )(-Ofast|-ffast-math|-funsafe-math-optimizations|-fassociative-math|-freciprocal-math|-ffp-contract=(fast|on)|-ffp-model=(fast|aggressive)|-mrecip[^ ]*)( |$)"
    unsafe "${${variable}}")
  if(unsafe)
    string(STRIP "${unsafe}" unsafe)
    message(FATAL_ERROR "${variable} has ${unsafe}: the conversions must round after each "
      "operation, in the order written, on every processor.")
  endif()
endforeach()
