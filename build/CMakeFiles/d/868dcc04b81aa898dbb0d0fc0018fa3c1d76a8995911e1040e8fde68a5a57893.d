src/text/text_autogen/timestamp: \
  /work/main/src/text/CMakeLists.txt \
  /work/main/src/text/colouredfont.cpp \
  /work/main/src/text/convert.cpp \
  /work/main/src/text/special.cpp \
  /usr/bin/cmake
