src/app/app_core_autogen/timestamp: \
  /work/main/src/app/CMakeLists.txt \
  /work/main/src/app/colourstate.cpp \
  /work/main/src/app/colourstate.h \
  /usr/bin/cmake
