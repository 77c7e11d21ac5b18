#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/serialisation/InfoType.h"
#include "platform/xml/DocumentXml.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

class TXmlUtilitaireXi;

// The XML form of the reply builders, for the pages that still read an XML reply. Every call
// adds a new child element (names may repeat). Texts lose the characters XML forbids. Main
// thread only; nothing here raises for a null parent, which gets nothing.
class TXmlNoeudsReponse {
 public:
  // A bare node: "G" when the kind is 0 or more.
  static TNoeudXml CreerNoeud(const TNoeudXml& AParent, std::string_view ANom, int64_t AGenre = -1);
  // The node of a row as the table's builder writes it: "G" when the kind is 0 or more, "N" the
  // row's identifier (enciphered while a cipher is lent), "L" the given label or else the
  // row's own, "P" when a position of 0 or more is given.
  static TNoeudXml CreerNoeudArticle(const TXmlUtilitaireXi& AUtilitaire, const TNoeudXml& AParent,
                                     std::string_view ANom, uint32_t ANumero, int64_t AGenre = -1,
                                     std::string_view ALibelle = {}, int64_t APosition = -1);

  // A value child: its text, with the type attribute "T" (the number of the variable kind).
  static TNoeudXml CreerVariable(const TNoeudXml& AParent, std::string_view ANom,
                                 TypeHttpVariable AType, std::string_view AValeur);
  static TNoeudXml CreerCardinal(const TNoeudXml& AParent, std::string_view ANom, uint32_t AValeur);
  static TNoeudXml CreerInteger(const TNoeudXml& AParent, std::string_view ANom, int32_t AValeur);
  static TNoeudXml CreerBoolean(const TNoeudXml& AParent, std::string_view ANom, bool AValeur);
  static TNoeudXml CreerString(const TNoeudXml& AParent, std::string_view ANom,
                               std::string_view AValeur);
  // Nothing (a null node) for a date of 0 or less.
  static TNoeudXml CreerDateTime(const TNoeudXml& AParent, std::string_view ANom, TDateTime ADate,
                                 bool AAvecHeure = true);

  // The child element of that name; null when none.
  static TNoeudXml Fils(const TNoeudXml& AParent, std::string_view ANom);
};

}  // namespace calvane
