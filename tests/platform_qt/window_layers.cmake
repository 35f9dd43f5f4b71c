# The windows' files depend one way: the window rules at the bottom, the
# frame size over them, the window over that, the main window over the
# window, and the keys every window answers at the top. Fails, naming the
# file, when one of them includes the header of a file above it; an upper
# file reaches down by a call, a lower one up only through what the upper
# one hands it (a function passed or set as the program starts).
# Run as: cmake -DSRC=<platform/qt> -P window_layers.cmake
set(layers window_rules frame_size form mdi_form window_keys)
list(LENGTH layers count)
math(EXPR last "${count} - 1")
set(upward "")
foreach(i RANGE ${last})
  list(GET layers ${i} low)
  foreach(ext h cpp)
    file(STRINGS "${SRC}/${low}.${ext}" includes REGEX "^[ \t]*#[ \t]*include")
    if(i LESS last)
      math(EXPR above "${i} + 1")
      foreach(j RANGE ${above} ${last})
        list(GET layers ${j} high)
        foreach(line IN LISTS includes)
          if(line MATCHES "[\"/]${high}\\.h\"")
            list(APPEND upward "${low}.${ext} includes ${high}.h")
          endif()
        endforeach()
      endforeach()
    endif()
  endforeach()
endforeach()
if(upward)
  list(JOIN upward "\n  " text)
  message(FATAL_ERROR "An include against the windows' layers:\n  ${text}")
endif()
