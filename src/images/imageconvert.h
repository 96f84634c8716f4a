#pragma once
// The image file converter: BMP files to JPEG at a chosen quality, JPEG files to 24-bit BMP.
// The conversions themselves are the widget-free core's (conversions.h); this window asks for
// the files, checks the output name and reports what failed.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

class QMenuBar;

// Shows the message box that refuses an output name with more than one "." in the file's name
// (folders may hold any), owned by `owner`; OK is false then.
void CheckOneDot(const QString &name, bool &OK, QWidget *owner);

class TfoBConvertImage : public Form {
  Q_OBJECT
public:
  TfoBConvertImage();
  void FormCreate();
  void FormActivate() override;

  QMenuBar *mbBMenuBar;
  QMenu *mbBFile;
  QAction *mbBBMPtoJPEG, *mbBJPEGtoBMP, *mbBExit;
  StatusBar *sbBStatus;
  // The four file dialogs, as the services run them.
  FileDialogOptions odBInBMP, odBOutJPEG, odBInJPEG, odBOutBMP;

  void mbBBMPtoJPEGClick();
  void mbBJPEGtoBMPClick();
  void mbBExitClick();
  void ConvertShowHint();
};

extern TfoBConvertImage *foBConvertImage;
