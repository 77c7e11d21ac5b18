#pragma once

// The stored form of a row stored as it stands: the record is the row, each
// reference it declares holds the Ident of its target in the field itself.
// A table stored so needs no header in storage: its domain's row is enough.
// Its class is named after the row's table (TXiX, TRuzX), as the stored
// layouts are listed by it.

#include <string>
#include <string_view>

#include "storage/tables/ConversionReferences.h"

namespace calvane {

// "TXiBourse" gives "TRuzBourse".
inline std::string NomRuzDeTable(std::string_view ANomTable) {
  constexpr std::string_view prefixe = "TXi";
  if (ANomTable.starts_with(prefixe)) ANomTable.remove_prefix(prefixe.size());
  return "TRuz" + std::string(ANomTable);
}

template <class TXi>
class TRuzXiMrvDeLigne : public TRuzXiMrvGenerique<TXi, typename TXi::TypeArticle> {
 public:
  using TRuzXiMrvGenerique<TXi, typename TXi::TypeArticle>::TRuzXiMrvGenerique;

  static const TClasse& ClasseStatique() {
    static const std::string nom = NomRuzDeTable(TXi::ClasseStatique().Nom);
    static const TClasse classe{nom, &TRuzXiMrv::ClasseStatique()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }
};

}  // namespace calvane
