src/platform/platform_core_autogen/timestamp: \
  /work/main/src/platform/CMakeLists.txt \
  /work/main/src/platform/bmp.cpp \
  /work/main/src/platform/canvas.cpp \
  /work/main/src/platform/htmltext.cpp \
  /work/main/src/platform/htmltext.h \
  /work/main/src/platform/ico.cpp \
  /work/main/src/platform/jpeg.cpp \
  /work/main/src/platform/runtime.cpp \
  /work/main/src/platform/runtime.h \
  /work/main/src/platform/savefile.cpp \
  /usr/bin/cmake
