src/images/images_autogen/timestamp: \
  /work/main/src/images/CMakeLists.txt \
  /work/main/src/images/picturefiles.cpp \
  /work/main/src/images/viewimages.cpp \
  /usr/bin/cmake
