# The folders of the game form a stack: each may include only the folders below it, so no include
# runs back up and no two folders include each other. The pet asks the rest of the game through
# its own pet/world.h, which game/ implements; the other windows and the mini-game reach the pet
# through its public interface; the save file knows no window; only the view, the program's
# desktop side and the tools see Qt. Checks every #include of a project header, and of a Qt one,
# in every folder of the code against the folders each may use. SOURCE is the project's root.
cmake_minimum_required(VERSION 3.25)

# From the bottom up: a folder may use only itself and folders named before it, which keeps the
# stack free of loops whatever is added to it.
set(folders runtime runtime/qt persist pet windows basket game tools app)
set(may_use_runtime runtime)
set(may_use_runtime/qt runtime runtime/qt Qt)
set(may_use_persist runtime persist)
set(may_use_pet runtime persist pet)
set(may_use_windows runtime persist pet windows)
set(may_use_basket runtime pet basket)
set(may_use_game runtime persist pet windows basket game)
set(may_use_tools runtime persist game tools Qt)
set(may_use_app runtime runtime/qt persist game app Qt)

set(problems "")
set(below "")
foreach(folder ${folders})
  foreach(used ${may_use_${folder}})
    if(NOT used IN_LIST below AND NOT used STREQUAL folder AND NOT used STREQUAL "Qt")
      string(APPEND problems "${folder}/ may use ${used}/, which is not below it\n")
    endif()
  endforeach()
  list(APPEND below ${folder})
endforeach()

foreach(folder ${folders})
  # runtime/qt is a folder of its own, not a part of runtime/.
  if(folder STREQUAL "runtime")
    file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  else()
    file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  endif()
  foreach(source ${sources})
    file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^/\"]+/|<Q)")
    foreach(include ${includes})
      if(include MATCHES "<Q")
        set(used Qt)
      elseif(include MATCHES "\"runtime/qt/")
        set(used runtime/qt)
      else()
        string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*" "\\1" used "${include}")
      endif()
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
