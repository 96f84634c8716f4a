#pragma once
// The start window's "View Images": the user chooses image files, the program writes a page that
// shows each of them with its name, width, height and size in bytes into its private temporary
// folder, and opens the page in the browser. The page is deleted before the next one is written
// and when the program ends (DeleteTempPage).
#include <QString>

class QWidget;

// The open dialog's settings.
inline const QString ViewImagesTitle = QStringLiteral("Select image files to display");
inline const QString ViewImagesFilter = QStringLiteral(
    "All images (*.bmp,*.gif, *.jpg, *.jpeg, *.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|BMP's (*.bmp)|*.bmp|GIF's ( *.gif "
    ")|*.gif|JPEG's ( *.jpg, *.jpeg )|*.jpg;*.jpeg|PNG's ( *.png )|*.png");

// Chooses the files (messages owned by `owner`), writes the viewing page and opens it. Sets
// ImagePageName, TempPageName and TempPageMade.
void DisplayImagesPage(QWidget *owner);
