#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dessin/PageEnregistree.h"

namespace calvane {

// One page of a PDF: a recorded page drawn on a page of ALargeurPoints x AHauteurPoints
// points (1/72 inch), the recording taken at AResolutionX x AResolutionY pixels per inch.
struct TypePagePdf {
  const TPageEnregistree* Page = nullptr;
  double LargeurPoints = 0;
  double HauteurPoints = 0;
  double ResolutionX = 600;
  double ResolutionY = 600;
};

enum class TypeImpressionPdf : uint8_t { ipAucune, ipBasseResolution, ipHauteResolution };

// The protection of a PDF (AES-256, revision 6). The owner password is required; an empty
// user password opens the file without asking.
struct TypeProtectionPdf {
  std::string MotDePasseProprietaire;
  std::string MotDePasseUtilisateur;
  TypeImpressionPdf Impression = TypeImpressionPdf::ipHauteResolution;
};

struct TypeClesPdfR6;
class TFlotsDeflatesRetenus;

struct TypeInfosPdf {
  std::string Producteur;
  std::string Auteur;
  std::string Titre;
};

// The pages as one PDF held in memory: vector drawing, fonts embedded as subsets, JPEG
// pictures kept as DCT streams. AFlots, when given, keeps the streams deflated for the
// documents of a run and gives them again to a later one (FlotsDeflatesRetenus.h): the bytes
// are the same with or without. Raises EErreurPlateforme when the writer fails.
std::vector<uint8_t> EcrirePdf(const std::vector<TypePagePdf>& APages,
                               TFlotsDeflatesRetenus* AFlots = nullptr);

// The PDF with its document information set and, when AProtection is given, enciphered:
// every right but printing (as asked) and the accessibility extraction, which revision 6
// always grants, is withheld. Raises EErreurPlateforme when the bytes are not a PDF.
std::vector<uint8_t> FinaliserPdf(const std::vector<uint8_t>& APdf, const TypeInfosPdf& AInfos,
                                  const TypeProtectionPdf* AProtection);
// As above, the keys of AProtection already derived (ClesPdfR6.h): keys derived for another
// protection make a file that no password opens.
std::vector<uint8_t> FinaliserPdfProtege(const std::vector<uint8_t>& APdf,
                                         const TypeInfosPdf& AInfos,
                                         const TypeProtectionPdf& AProtection,
                                         const TypeClesPdfR6& ACles);

}  // namespace calvane
