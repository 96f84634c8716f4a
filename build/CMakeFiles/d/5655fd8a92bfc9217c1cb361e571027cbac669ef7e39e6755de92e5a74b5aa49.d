src/platform/platform_autogen/timestamp: \
  /work/main/src/platform/CMakeLists.txt \
  /work/main/src/platform/application.cpp \
  /work/main/src/platform/controls.cpp \
  /work/main/src/platform/fontdialog.cpp \
  /work/main/src/platform/form.cpp \
  /work/main/src/platform/glyphs.cpp \
  /work/main/src/platform/qtservices.cpp \
  /work/main/src/platform/services.cpp \
  /usr/bin/cmake
