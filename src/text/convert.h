#pragma once
// The value converter: one 32-bit signed value in binary, octal, decimal and hex fields. Typing
// in any field fills the other three at every change; the key filters keep each field readable
// and drop refused keys silently; Enter does nothing. The window empties itself whenever it is
// activated and whenever it is left. The arithmetic is the widget-free core in valueconvert.h.
#include "platform/controls.h"
#include "platform/form.h"

class TfoUConvert : public Form {
  Q_OBJECT
public:
  TfoUConvert();
  void FormCreate();

  void FormActivate() override;
  void FormClose(CloseAction &action) override;

  // Empties the four fields: binary, octal, decimal, hex.
  void ClearAll();
  // ClearAll, then hides the window.
  void Finish();

  void edUDecimalChange();
  void edUHexChange();
  void edUOctalChange();
  void edUBinaryChange();
  void edUDecimalKeyPress(QChar &key);
  void edUHexKeyPress(QChar &key);
  void edUOctalKeyPress(QChar &key);
  void edUBinaryKeyPress(QChar &key);
  void buUClearClick();
  void buUOKClick();
  void buUCalculatorClick();

  Label *laUBinary, *laUOctal, *Label1, *Label2;
  Edit *edUBinary, *edUOctal, *edUDecimal, *edUHex;
  Button *buUClear, *buUOK, *buUCalculator;

  // The desktop calculator found at creation; empty when there is none (the button is hidden).
  QString CalculatorPath;
};

extern TfoUConvert *foUConvert;
