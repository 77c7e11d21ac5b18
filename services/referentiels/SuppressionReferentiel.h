#pragma once

// The deletion of a referential's row: its test, then in one transaction each table that names
// the row hands its rows to the service that owns them, in the order of the cascade table,
// then the row goes. The first step that raises undoes them all.

#include <cstdint>
#include <span>
#include <vector>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// The rows of one table that name the deleted row, then what takes the name off them.
template <class S>
struct TEtapeSuppression {
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t ANumero);
  void (*Detacher)(const S& AService, const std::vector<uint32_t>& ALignes);
};

// The rows of table X that the question finds; none when the base has no such table.
template <class X, class Q>
std::vector<uint32_t> LignesDeTable(TBaseXi& ABase, Q&& AQuestion) {
  auto* table = TableDeBaseSiPresente<X>(ABase);
  return table ? AQuestion(*table) : std::vector<uint32_t>{};
}

// ASupprimable: the table's deletable test, else the plain existence test (0 refused).
template <class S>
void SupprimerReferentiel(const S& AService, TXiClientServeur_& ATable, uint32_t ANumero,
                          bool ASupprimable, std::span<const TEtapeSuppression<S>> AEtapes) {
  if (ASupprimable)
    VerifierArticleSupprimable(AService, ATable, ANumero);
  else
    ATable.VerifierArticleExiste(ANumero, false);
  AService.EnTransaction([&]() -> TRef<IResultat> {
    for (const TEtapeSuppression<S>& etape : AEtapes)
      if (const std::vector<uint32_t> lignes = etape.Lignes(AService.Base(), ANumero);
          !lignes.empty())
        etape.Detacher(AService, lignes);
    ATable.Supprimer(ANumero);
    return {};
  });
}

}  // namespace calvane
