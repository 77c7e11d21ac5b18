#pragma once

// The course facade as the grid conversion's re-placer uses it, over the base's course table:
// deletions remove the rows (or the whole list is refused), un-placing puts the courses in
// failure on every week, failure reasons are recorded; the compaction lock and run do nothing.

#include <cstdint>
#include <utility>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tests/ServiceCoursEssai.h"

namespace calvane::essai {

class TFacadeCoursConversionEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TFacadeCoursConversionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  TFacadeCoursConversionEssai(TBaseXi& ABase, bool ARefuserSuppressions)
      : FBase(ABase), FRefuser(ARefuserSuppressions) {}
  TypeRefusMultiple Supprimer(const TypeDateEffet&, const std::vector<uint32_t>& AListeCours,
                              TypeOptionsSuppressionCours) override {
    if (FRefuser) return {TypeItemRefusMultiple{CODE_REFUS_COURS_CLOTURE, {0}}};
    for (const uint32_t cours : AListeCours) TableDeBase<TXiCours>(FBase).Supprimer(cours);
    return {};
  }
  TypeRefusMultiple Deposer(const TypeDateEffet&, const std::vector<uint32_t>& AListeCours,
                            const TypeDomaine&, TypeOptionsDeposeCours) override {
    auto& table = TableDeBase<TXiCours>(FBase);
    for (const uint32_t numero : AListeCours) {
      TypeCours cours = table.Donnees(numero);
      cours.Etat = EnEchec;
      cours.Place = ParametresDeBase<TParametresGrille>(FBase).GetPlacesParSemaine();
      table.Modifier(numero, cours);
    }
    return {};
  }
  TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                        TypeRaisonEchec ARaison) override {
    for (const uint32_t numero : AListeCours) Raisons.emplace_back(numero, ARaison);
    return {};
  }
  void VerrouillerCompactage() override {}
  void DeverrouillerCompactage() override {}
  void CompacterTousCours(bool) override {}

  std::vector<std::pair<uint32_t, TypeRaisonEchec>> Raisons;

 private:
  TBaseXi& FBase;
  bool FRefuser;
};

}  // namespace calvane::essai
