#pragma once
class QWidget;
// Creates the image-size dialog owned by `owner`, runs it once and frees it.
void RunImageSizeDialog(QWidget *owner);
