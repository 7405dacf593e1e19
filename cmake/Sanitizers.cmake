# RINKEDIT_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target,
# with UB reports fatal so that a test run fails on the first one.
if(RINKEDIT_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
endif()
