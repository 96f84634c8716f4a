#pragma once
class QWidget;
// The start window's "View Images": choose files, write the viewing page, open it.
void DisplayImagesPage(QWidget *owner);
