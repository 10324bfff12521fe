# The test build runs under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer.
# Applied globally so that every object, the Qt glue included, is instrumented alike.
if(GRAPHEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Each check site of the sanitizers holds pointers to its source location and types: a program
  # at a random address relocates some hundred thousand of them at every start, nearly half of a
  # short run. The tests start their programs thousands of times (a process per test case,
  # graphen-cli per call), so the test build links them at a fixed address.
  add_link_options(-no-pie)
endif()
