src/colours/colours_core_autogen/timestamp: \
  /work/main/src/colours/CMakeLists.txt \
  /work/main/src/colours/chart24.cpp \
  /work/main/src/colours/htmlnames.cpp \
  /work/main/src/colours/palettes.cpp \
  /work/main/src/colours/spectrum.cpp \
  /usr/bin/cmake
