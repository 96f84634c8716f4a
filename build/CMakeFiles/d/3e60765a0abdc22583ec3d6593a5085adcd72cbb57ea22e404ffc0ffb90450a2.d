src/app/app_autogen/timestamp: \
  /work/main/src/app/CMakeLists.txt \
  /work/main/src/app/jpegselect.cpp \
  /work/main/src/app/message.cpp \
  /work/main/src/app/startform.cpp \
  /usr/bin/cmake
