# The test build runs under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer.
# Applied globally so that every object, the Qt glue included, is instrumented alike.
if(GRAPHEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
