// The artwork tool: draws every picture the game ships (melorin_artwork OUTDIR).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawings.h"
#include "form1.h"
#include "icon_file.h"

namespace melorin::artwork {
namespace {

// The desktop's icon theme's sizes, from a menu's to a software centre's; the packages install
// every one drawn.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes Windows asks a program's icon for: its small and large icons, the taskbar's and
// the file manager's.
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 256};
// The sizes a web app's manifest names, for the phone's home screen and the install prompt.
constexpr int kWebIconSizes[] = {192, 512};

// 96 dots per inch, stated rather than left to the library's default so that the
// header bytes stay the same whatever Qt version writes them.
constexpr int kDotsPerMeter = 3780;

void Save(QImage image, const QString& path, const char* format) {
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, format)) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

void SaveBytes(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
      file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

// Writes every picture the game ships below outDir, creating folders as needed: the faces and
// the card back under the names the game reads them by (ravu/1.bmp ... ravu/18.bmp,
// ravu/def.bmp), data/icons/melorin.bmp, the icon theme's
// data/icons/hicolor/<N>x<N>/apps/<application id>.png, the web app's icons
// data/icons/web/melorin-<N>.png and the Windows icon data/icons/melorin.ico.
// Throws std::runtime_error naming the file that could not be written.
void WriteArtwork(const std::string& outDir) {
  const QDir root(QString::fromStdString(outDir));
  const auto file = [&root](const std::string& path) {
    return root.filePath(QString::fromStdString(path));
  };
  for (int pair = 1; pair <= kFaceCount; ++pair) {
    Save(DrawCardFace(pair), file(TForm1::FaceFile(pair)), "BMP");
  }
  Save(DrawCardBack(), file(TForm1::CoverFile()), "BMP");
  Save(DrawFlowerIcon(50), root.filePath("data/icons/melorin.bmp"), "BMP");
  for (int size : kIconSizes) {
    const QString path =
        QString("data/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(MELORIN_APP_ID);
    Save(DrawFlowerIcon(size), root.filePath(path), "PNG");
  }
  for (int size : kWebIconSizes) {
    Save(DrawFlowerIcon(size), root.filePath(QString("data/icons/web/melorin-%1.png").arg(size)),
         "PNG");
    Save(DrawMaskableFlowerIcon(size),
         root.filePath(QString("data/icons/web/melorin-maskable-%1.png").arg(size)), "PNG");
  }
  std::vector<QImage> windowsIcons;
  for (int size : kWindowsIconSizes) windowsIcons.push_back(DrawFlowerIcon(size));
  SaveBytes(IconFile(windowsIcons), root.filePath("data/icons/melorin.ico"));
}

}  // namespace
}  // namespace melorin::artwork

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: melorin_artwork OUTDIR\n"
                 "Writes OUTDIR/ravu/{1..18,def}.bmp and the application icon under "
                 "OUTDIR/data/icons.\n";
    return 2;
  }
  try {
    melorin::artwork::WriteArtwork(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "melorin_artwork: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
