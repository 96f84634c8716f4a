#pragma once
// The notice window: a small untitled box on which a long action writes one line.
#include "platform/form.h"

class TfoDMessage : public Form {
  Q_OBJECT
public:
  TfoDMessage();
  void FormCreate();
  // Shows the window and draws the line once at (5, 20); the window has no repaint of its own,
  // so the line is not drawn again if the window is covered meanwhile.
  void ShowNotice(const QString &line);
  void FormPaint() override {}

private:
  QString line_;
};

extern TfoDMessage *foDMessage;
