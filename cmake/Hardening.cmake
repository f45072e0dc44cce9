# The hardening Debian builds its packages with: checked string and memory
# functions, a stack protector, a position-independent executable, and
# relocations resolved at start-up, then made read-only. The sanitizer build
# has its own checks, and the fortified functions need the optimiser.
if(MOS_SANITIZE)
  return()
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
                    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
