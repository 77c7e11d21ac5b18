#include "printing/tests/fuzz/EntreesFuzzImpression.h"

#include <vector>

#include "platform/dessin/PageEnregistree.h"
#include "platform/pdf/ChiffrementPdf.h"
#include "platform/pdf/DocumentPdf.h"

namespace calvane::fuzz {

namespace {

// JPEG bytes drawn on a page, which is then written as a PDF (the bytes kept as they are)
// and as an image: only the size in the picture's header is read.
void Jpeg(std::span<const uint8_t> AOctets) {
  const std::vector<uint8_t> octets(AOctets.begin(), AOctets.end());
  TPageEnregistree page({64, 64}, {271, 271});
  {
    auto canvas = page.CreerCanvas();
    canvas->DessinerJpeg(octets, {0, 0, 64, 64});
  }
  Essayer([&page] { EcrirePdf({{&page, 8, 8, 600, 600}}); });
  Essayer([&page] { page.EnPng(8, 8); });
}

// PNG bytes decoded, turned grey and drawn on a page, which is then drawn as an image.
void Png(std::span<const uint8_t> AOctets) {
  const std::vector<uint8_t> octets(AOctets.begin(), AOctets.end());
  TPageEnregistree page({64, 64}, {271, 271});
  {
    auto canvas = page.CreerCanvas();
    canvas->DessinerPng(octets, {0, 0, 64, 64}, true, clWhite);
  }
  Essayer([&page] { page.EnPng(8, 8); });
}

// PDF bytes given to the quick writer of protected files: read through their table, or
// left to the general writer.
void PdfChiffre(std::span<const uint8_t> AOctets) {
  const std::vector<uint8_t> octets(AOctets.begin(), AOctets.end());
  const TypeClesPdfR6 cles;
  Essayer([&] { ChiffrerPdfR6(octets, {"Producteur", "Auteur", "Titre"}, cles); });
}

constexpr TEntreeFuzz KEntrees[] = {
    {"printing_jpeg", &Jpeg},
    {"printing_png", &Png},
    {"printing_pdf_chiffre", &PdfChiffre},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzImpression() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzImpression(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
