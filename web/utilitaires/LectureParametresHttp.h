#pragma once

#include <cstdint>
#include <string_view>

#include "platform/xml/DocumentXml.h"

namespace calvane {

class TParametresHttpSession;
class TXmlDonnee;
class TXmlUtilitaireXi;

// The row that the "N" of the child ANom of a parameters node designates, by the builder of its
// table; 0 when the child, its "N" or the row is missing. AGenre receives the child's "G" (-1
// without one, or when it is not a decimal number of at most nine digits).
uint32_t NumeroDuFilsParametresHttp(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud,
                                    std::string_view ANom, int64_t* AGenre = nullptr);

// The row that the "N" of the node designates, by the builder of its table; 0 when the "N" or
// the row is missing.
uint32_t NumeroDuNoeudParametresHttp(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud);

// The row and kind of an element node of the parameters ("N", "G"), as the reply builders name
// rows: a person by the person reader of the dialogue, any other kind by the builder of its
// table, which knows how the session names that table's rows. False without a kind, without a
// builder for the kind or without the row.
bool LireElementParGenreHttp(TParametresHttpSession& ASession, const TXmlDonnee& AXmlDonnee,
                             const TNoeudXml& ANoeud, uint32_t& ANumero, uint8_t& AGenre);

// The boolean child ANom written "true" or "false"; ADefaut when absent or anything else.
bool BooleenDuFilsParametresHttp(const TNoeudXml& ANoeud, std::string_view ANom,
                                 bool ADefaut = false);

}  // namespace calvane
