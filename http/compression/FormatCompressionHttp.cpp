/*
 * Keeps the codings sorted by falling weight and looks them up by name without regard to case.
 */
#include "http/compression/FormatCompressionHttp.h"

#include <algorithm>

#include "foundation/texte/CasseAscii.h"

namespace calvane {

bool TListeFormatsCompressionHttp::Contient(std::string_view ANom) const {
  return std::any_of(FItems.begin(), FItems.end(), [&](const TFormatCompressionHttp& AFormat) {
    return EgalesSansCasseAscii(AFormat.Nom, ANom);
  });
}

void TListeFormatsCompressionHttp::Inserer(TFormatCompressionHttp AFormat) {
  auto position = std::find_if(FItems.begin(), FItems.end(), [&](const TFormatCompressionHttp& A) {
    // Strictly less, so equal weights keep their order of insertion: a second 0.5 goes after the
    // first.
    return A.Poids < AFormat.Poids;
  });
  FItems.insert(position, std::move(AFormat));
}

}  // namespace calvane
