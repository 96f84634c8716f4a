resources/makepictures_autogen/timestamp: \
  /usr/lib/x86_64-linux-gnu/cmake/Qt6Core/Qt6CoreConfigureFileTemplate.in \
  /work/main/resources/CMakeLists.txt \
  /work/main/tools/makepictures.cpp \
  /usr/bin/cmake
