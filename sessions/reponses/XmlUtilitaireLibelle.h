#pragma once

#include <cstdint>
#include <string>

#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

// A builder of a table whose label is read from the row by a function; no label for row 0 or a
// row that does not exist.
template <class X, class F>
class TXmlUtilitaireLibelleLu : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireLibelleLu(X& ATable, F ALibelle, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(ATable, nullptr), FTable(ATable), FLibelle(ALibelle) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    if (ANumero == 0 || !FTable.ArticleExiste(ANumero)) return {};
    return FLibelle(FTable.Donnees(ANumero));
  }

 private:
  X& FTable;
  F FLibelle;
};

template <class X, class F>
TXmlUtilitaireLibelleLu<X, F> UtilitaireLibelle(X& ATable, F ALibelle,
                                                const TXmlDonnee& AXmlDonnee) {
  return TXmlUtilitaireLibelleLu<X, F>(ATable, ALibelle, AXmlDonnee);
}

template <auto Champ>
struct TLectureChamp {
  template <class T>
  std::string operator()(const T& ALigne) const {
    return ALigne.*Champ;
  }
};

// A builder of a table whose label is one text field of its rows.
template <class X, auto Champ>
class TXmlUtilitaireLibelle : public TXmlUtilitaireLibelleLu<X, TLectureChamp<Champ>> {
 public:
  TXmlUtilitaireLibelle(X& ATable, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireLibelleLu<X, TLectureChamp<Champ>>(ATable, {}, AXmlDonnee) {}
};

}  // namespace calvane
