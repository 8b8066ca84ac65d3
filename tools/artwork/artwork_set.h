#pragma once

#include <string>

namespace melorin::artwork {

// Writes every picture the game ships below outDir, creating folders as needed: the faces and
// the card back under the names the game reads them by (ravu/1.bmp ... ravu/18.bmp,
// ravu/def.bmp), data/icons/melorin.bmp, the icon theme's
// data/icons/hicolor/<N>x<N>/apps/<application id>.png, the web app's icons
// data/icons/web/melorin-<N>.png and the Windows icon data/icons/melorin.ico.
// Throws std::runtime_error naming the file that could not be written.
void WriteArtwork(const std::string& outDir);

}  // namespace melorin::artwork
