# expect_elf_machine(<file> <Debian architecture>): stops the check unless the ELF file
# is built for the processor of that architecture, read from its header: the class
# (byte 4: 1 for 32-bit, 2 for 64-bit) and the machine (bytes 18 and 19, little-endian
# on the architectures listed).
set(elf_machines
  "amd64 02 3e00" "arm64 02 b700" "i386 01 0300" "armhf 01 2800" "armel 01 2800"
  "ppc64el 02 1500" "riscv64 02 f300" "mips64el 02 0800" "loong64 02 0201")

function(expect_elf_machine file architecture)
  set(expected "")
  foreach(entry IN LISTS elf_machines)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 name)
    if(name STREQUAL architecture)
      list(GET entry 1 expected_class)
      list(GET entry 2 expected_machine)
      set(expected "${expected_class} ${expected_machine}")
    endif()
  endforeach()
  if(NOT expected)
    message(FATAL_ERROR "No ELF machine is known here for the architecture ${architecture}")
  endif()
  file(READ ${file} magic HEX LIMIT 4)
  file(READ ${file} class HEX OFFSET 4 LIMIT 1)
  file(READ ${file} machine HEX OFFSET 18 LIMIT 2)
  if(NOT magic STREQUAL "7f454c46" OR NOT "${class} ${machine}" STREQUAL expected)
    message(FATAL_ERROR "${file} is not a program for ${architecture}: class and machine "
      "\"${class} ${machine}\", not \"${expected}\" (magic ${magic})")
  endif()
endfunction()
