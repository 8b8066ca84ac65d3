#include <exception>
#include <iostream>

#include "artwork_set.h"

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
