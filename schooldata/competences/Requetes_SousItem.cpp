/*
 * Finds the sub-items of a pillar element through its competences, since a sub-item row carries a
 * competence number. Both public lists share one traversal and differ in their final order.
 * Nothing is stored between calls, so each list reflects the tables as they stand at that moment.
 */
#include "schooldata/competences/Requetes_SousItem.h"

#include <algorithm>
#include <utility>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"

namespace calvane {

namespace {

// The sub-items of one competence by (order, number), as the sub-item table
// sorts them.
std::vector<uint32_t> SousItemsDeCompetenceParOrdre(const TXiSousItem& ASousItems,
                                                    uint32_t ACompetence) {
  // Pairs compare by order first, then by number: (2, 7), (1, 9), (1, 4) come out as 4, 9, 7.
  std::vector<std::pair<int32_t, uint32_t>> trouves;
  for (uint32_t numero : ASousItems.ListeNumeros())
    if (ASousItems.ArticleExiste(numero) &&
        ASousItems.Donnees(numero).NumeroCompetence == ACompetence)
      trouves.emplace_back(ASousItems.Donnees(numero).Ordre, numero);
  std::sort(trouves.begin(), trouves.end());
  std::vector<uint32_t> resultat;
  for (const auto& [ordre, numero] : trouves) resultat.push_back(numero);
  return resultat;
}

}  // namespace

std::string TRequetesSousItem::ProchainCodeSousItem(uint32_t APilier) const {
  TypePilierDeCompetence pilier;
  FPiliers.LireArticle(APilier, pilier);
  // The counter belongs to the whole sub-item table, not to the pillar: with code "D1" and last
  // ident 41 the result is "D1.42". Nothing is reserved here.
  return pilier.Code + "." + std::to_string(FSousItems.DernierIdent() + 1);
}

std::vector<uint32_t> TRequetesSousItem::ListeSousItemsDElement(uint32_t AElement) const {
  std::vector<uint32_t> resultat;
  // Competences follow the table's listing order, and an element without any yields an empty list.
  for (uint32_t competence : FCompetences.ListeNumeros()) {
    if (!FCompetences.ArticleExiste(competence) ||
        FCompetences.Donnees(competence).NumeroElementPilierDeCompetence != AElement)
      continue;
    for (uint32_t sousItem : SousItemsDeCompetenceParOrdre(FSousItems, competence))
      resultat.push_back(sousItem);
  }
  return resultat;
}

std::vector<uint32_t> TRequetesSousItem::SousItemsDElement(uint32_t AElement) const {
  std::vector<uint32_t> resultat = ListeSousItemsDElement(AElement);
  // Orders 1, 3 then 1, 2 for sub-items 10, 12, 8, 11 become 8, 10, 11, 12.
  std::stable_sort(resultat.begin(), resultat.end(), [this](uint32_t A, uint32_t B) {
    const int32_t ordreA = FSousItems.Donnees(A).Ordre;
    const int32_t ordreB = FSousItems.Donnees(B).Ordre;
    return ordreA != ordreB ? ordreA < ordreB : A < B;
  });
  return resultat;
}

}  // namespace calvane
