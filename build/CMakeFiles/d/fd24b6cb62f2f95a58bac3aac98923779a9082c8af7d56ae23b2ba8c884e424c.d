src/text/text_core_autogen/timestamp: \
  /work/main/src/text/CMakeLists.txt \
  /work/main/src/text/colouredhtml.cpp \
  /work/main/src/text/colourstops.cpp \
  /work/main/src/text/specialchars.cpp \
  /work/main/src/text/valueconvert.cpp \
  /usr/bin/cmake
