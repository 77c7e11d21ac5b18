#pragma once

#include <cstdint>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/cahierdetexte/GenreElementCDT.h"

namespace calvane {

class TXmlUtilitaireXi;

// A homework-book element that a browser names: a lesson content or a homework item.
struct TElementCDTLu {
  TypeGenreElementCDT Genre = tGECDT_ContenuDeCours;
  uint32_t Numero = 0;
};

// The browser sends at most this many elements in one call; the rest are not read.
inline constexpr size_t KElementsCDTMax = 1000;

// The "ElementCDT" children of the parameters, each a row of the contents' table (genre 37) or
// of the homework table (genre 38) through its builder, in order; children of another genre,
// without a readable "N" or naming a missing row are skipped.
std::vector<TElementCDTLu> LireElementsCDT(const TNoeudXml& AParametres,
                                           const TXmlUtilitaireXi& AContenus,
                                           const TXmlUtilitaireXi& ATravaux);

}  // namespace calvane
