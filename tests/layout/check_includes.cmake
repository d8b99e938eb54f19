# The folders of the game depend one way: the other windows and the mini-game on the pet, never
# the pet on them (it reaches them through game/), and the save file on no window at all. Checks every #include of a project header in
# these folders against the folders each may use. SOURCE is the project's root.
cmake_minimum_required(VERSION 3.25)
set(may_use_persist runtime persist)
set(may_use_pet runtime persist game pet)
set(may_use_windows runtime persist game pet windows)
set(may_use_basket runtime game pet basket)

set(problems "")
foreach(folder persist pet windows basket)
  file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${SOURCE}/${source} includes REGEX "^#include \"[^/\"]+/")
    foreach(include ${includes})
      string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" used "${include}")
      if(NOT used IN_LIST may_use_${folder})
        string(JOIN ", " allowed ${may_use_${folder}})
        string(APPEND problems "${source}: ${include}: ${folder}/ may use only ${allowed}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(NOTICE "${problems}")
  message(FATAL_ERROR "a folder includes a header it may not use")
endif()
