#pragma once
// The JPEG quality dialog that every JPEG save asks before it writes.
#include "platform/controls.h"
#include "platform/form.h"

class TfoRJPEG : public Form {
  Q_OBJECT
public:
  TfoRJPEG();
  Label *laRSize, *laRLow, *laRHigh, *laRQuality, *laQPercent;
  ScrollBar *sbRCompression;
  Edit *edRPercent;
  Button *buROK, *buRCancel;
  void sbRCompressionChange();
};

extern TfoRJPEG *foRJPEG;

// Presets the dialog to 70, runs it and gives the quality to write with: the scroll bar's
// position after OK, 70 after any other ending. The caller writes its file either way.
int AskJpegQuality();
