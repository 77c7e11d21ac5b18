#pragma once

#include <cstdint>
#include <string_view>

#include "platform/xml/DocumentXml.h"

namespace calvane {

class TXmlUtilitaireXi;

// The row that the "N" of the child ANom of a parameters node designates, by the builder of its
// table; 0 when the child, its "N" or the row is missing. AGenre receives the child's "G" (-1
// without one, or when it is not a decimal number of at most nine digits).
uint32_t NumeroDuFilsParametresHttp(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud,
                                    std::string_view ANom, int64_t* AGenre = nullptr);

// The row that the "N" of the node designates, by the builder of its table; 0 when the "N" or
// the row is missing.
uint32_t NumeroDuNoeudParametresHttp(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud);

// The boolean child ANom written "true" or "false"; ADefaut when absent or anything else.
bool BooleenDuFilsParametresHttp(const TNoeudXml& ANoeud, std::string_view ANom,
                                 bool ADefaut = false);

}  // namespace calvane
