#pragma once

#include <string>

namespace melorin::artwork {

// Writes every picture the game ships below outDir, creating folders as needed:
// ravu/1.bmp ... ravu/18.bmp, ravu/def.bmp, data/icons/melorin.bmp,
// data/icons/hicolor/<N>x<N>/apps/net.melorin.Melorin.png, the web app's icons
// data/icons/web/melorin-<N>.png and the Windows icon data/icons/melorin.ico.
// Throws std::runtime_error naming the file that could not be written.
void WriteArtwork(const std::string& outDir);

}  // namespace melorin::artwork
