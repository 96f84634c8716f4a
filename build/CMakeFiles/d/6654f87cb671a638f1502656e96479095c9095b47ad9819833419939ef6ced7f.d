src/images/images_core_autogen/timestamp: \
  /work/main/src/images/CMakeLists.txt \
  /work/main/src/images/imagefiles.cpp \
  /work/main/src/images/imagepage.cpp \
  /work/main/src/images/wmf.cpp \
  /usr/bin/cmake
