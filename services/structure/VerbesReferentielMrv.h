#pragma once

// The verbs of the small referential services, shared over their tables: a row made from the
// table's default row, and a deletion whose cascades are an ordered table of steps run in
// one transaction before the row goes.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

class TBaseXi;
class TRuzBase;

// One step of a deletion's cascade: the rows that point to the deleted row, taken whole before
// the first call (the calls change the lookups), then what detaches or deletes them; a step
// with no rows calls nothing.
struct TEtapeCascade {
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t ANumero);
  void (*Traiter)(const TServiceBase& AService, const std::vector<uint32_t>& ALignes);
};

// The table's default row, given its fields by AChamps, added; answers its number.
template <class TTable, class F>
uint32_t CreerDepuisDefaut(TTable& ATable, F&& AChamps) {
  auto article = ATable.NouvelArticle();
  AChamps(article);
  return ATable.Creer(article);
}

// Each step of AEtapes in order, for the row ANumero that is going away.
void ExecuterEtapes(const TServiceBase& AService, uint32_t ANumero,
                    std::span<const TEtapeCascade> AEtapes);

// The row checked (existence, then the table's protection unless AExistenceSeule), then in one
// transaction each step of AEtapes in order and the row itself.
void SupprimerAvecEtapes(const TServiceBaseTransactionnel& AService, TXiClientServeur_& ATable,
                         uint32_t ANumero, std::span<const TEtapeCascade> AEtapes,
                         bool AExistenceSeule = false);

// A referential's declarations: its row numbers in ATable, and each parameter of
// AParametresArticles (method, parameter) as a whole row of ATable.
void DeclarerReferentiel(IInfoServiceInvocable& ADescription,
                         const std::vector<TNumeroArticleParametre>& ANumeros,
                         std::initializer_list<std::pair<const char*, const char*>> AArticles,
                         TRuzBase& ARuzBase, const TXiClientServeur_& ATable);

}  // namespace calvane
