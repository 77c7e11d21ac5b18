/*
 * Stores course memos and finds them by course, then by week. Both week lookups start from the
 * course's full list and test each memo's week set.
 */
#include "schooldata/cours/TableMrv_MemoCours.h"

#include <algorithm>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMemoCours::TXiMemoCours(TXiCours& ACours) : FCours(ACours) {
  // Week sets of one course may overlap as long as they differ, so several memos can cover the
  // same week.
  FIndexCoursDomaine = CreerIndex(true, {"NumeroCours", "Domaine"});
  FIndexCoursLibelle = CreerIndex(false, {"NumeroCours", "Libelle"});
}

void TXiMemoCours::DeclarerReferencements() {
  DeclarerReferencement("NumeroCours", &FCours, false);
}

std::unique_ptr<TXiMemoCours> TXiMemoCours::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMemoCours>(TableDeBase<TXiCours>(ABase));
}

std::vector<uint32_t> TXiMemoCours::MemosDeCours(uint32_t ACours) {
  TypeMemoCours cle;
  cle.NumeroCours = ACours;
  return FIndexCoursDomaine->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMemoCours::MemosDeCoursDansDomaine(uint32_t ACours,
                                                            const TypeDomaine& ADomaine) {
  std::vector<uint32_t> memos;
  for (const uint32_t memo : MemosDeCours(ACours))
    if (!Donnees(memo).Domaine.EstDisjoint(ADomaine)) memos.push_back(memo);
  // The index gives week-set order; sorting by number gives the sorted set callers are promised.
  std::sort(memos.begin(), memos.end());
  return memos;
}

void TXiMemoCours::LibelleMemoSemaine(uint32_t ACours, int32_t ASemaine, std::string& ALibelle) {
  for (const uint32_t memo : MemosDeCours(ACours)) {
    const TypeMemoCours& article = Donnees(memo);
    // The first match wins, so index order settles overlaps.
    if (article.Domaine.Contient(ASemaine)) {
      ALibelle = article.Libelle;
      return;
    }
  }
}

}  // namespace calvane
