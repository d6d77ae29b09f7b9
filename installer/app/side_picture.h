// The picture beside every page: the title on black.
#pragma once

class QImage;

namespace installer {

void DrawSidePicture(QImage& picture);

}  // namespace installer
