src/colours/colours_autogen/timestamp: \
  /work/main/src/colours/CMakeLists.txt \
  /work/main/src/colours/all.cpp \
  /work/main/src/colours/colourwindow.cpp \
  /work/main/src/colours/namespage.cpp \
  /work/main/src/colours/netscape.cpp \
  /work/main/src/colours/picker.cpp \
  /usr/bin/cmake
