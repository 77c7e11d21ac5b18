#pragma once

// Deleting a template (of SMS, of letters) first clears the references that other rows hold to
// it, each kind of row through its own service: one table of cascades per template service, one
// row per field that may name the template. Main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

struct TNettoyageReferences {
  // The rows of the base that name the template.
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t ANumero);
  // The call of their service that sets those rows' template to none; its result is not
  // examined.
  void (*Effacer)(const TServiceBase& AService, const std::vector<uint32_t>& ALignes);
};

// The rows of Table whose references to the Cible table name row ANumero; each of these tables
// declares its references, so their index answers.
template <class Cible, class Table>
std::vector<uint32_t> LignesReferencant(TBaseXi& ABase, uint32_t ANumero) {
  Table* table = TableDeBaseSiPresente<Table>(ABase);
  if (!table) return {};
  return TableDeBase<Cible>(ABase).ArticlesReferencantDepuisTable(ANumero, table);
}

// Among those, the rows whose field Champ holds ANumero, for a table that names the template
// through several fields.
template <class Cible, class Table, auto Champ>
std::vector<uint32_t> LignesReferencantPar(TBaseXi& ABase, uint32_t ANumero) {
  std::vector<uint32_t> lignes = LignesReferencant<Cible, Table>(ABase, ANumero);
  if (lignes.empty()) return lignes;
  Table& table = TableDeBase<Table>(ABase);
  std::erase_if(lignes, [&](uint32_t ALigne) { return table.Donnees(ALigne).*Champ != ANumero; });
  return lignes;
}

// Every cascade of the table, in its order, on the rows that name template ANumero.
inline void AppliquerNettoyages(const std::vector<TNettoyageReferences>& ANettoyages,
                                const TServiceBase& AService, uint32_t ANumero) {
  for (const TNettoyageReferences& nettoyage : ANettoyages) {
    const std::vector<uint32_t> lignes = nettoyage.Lignes(AService.Base(), ANumero);
    if (!lignes.empty()) nettoyage.Effacer(AService, lignes);
  }
}

}  // namespace calvane
