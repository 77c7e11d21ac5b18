#include "http/compression/FormatCompressionHttp.h"

#include <strings.h>

#include <algorithm>

namespace calvane {

bool TListeFormatsCompressionHttp::Contient(std::string_view ANom) const {
  return std::any_of(FItems.begin(), FItems.end(), [&](const TFormatCompressionHttp& AFormat) {
    return AFormat.Nom.size() == ANom.size() &&
           strncasecmp(AFormat.Nom.data(), ANom.data(), ANom.size()) == 0;
  });
}

void TListeFormatsCompressionHttp::Inserer(TFormatCompressionHttp AFormat) {
  auto position = std::find_if(FItems.begin(), FItems.end(), [&](const TFormatCompressionHttp& A) {
    return A.Poids < AFormat.Poids;
  });
  FItems.insert(position, std::move(AFormat));
}

}  // namespace calvane
