# Two layers, low beneath high, for the include rule's own test: low's
# header includes one of high's, and low is allowed one that nothing includes.
set(ROOT ${CMAKE_CURRENT_LIST_DIR})
list(APPEND LAYERS low)
set(LAYER_low_DIRS src/low)
set(LAYER_low_ALLOW_INCLUDES high/gone.h)
list(APPEND LAYERS high)
set(LAYER_high_DIRS src/high)
set(LAYER_high_LINKS low)
