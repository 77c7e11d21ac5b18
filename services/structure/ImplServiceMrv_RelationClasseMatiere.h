#pragma once

// The weighted links between classes and subjects, built again from the courses when asked.
// No operation opens a transaction. Main thread only.

#include <cstdint>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClasseMatiere : public TServiceMorvex,
                                      public virtual IServiceRelationClasseMatiere {
  CALVANE_CLASSE(TServiceRelationClasseMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClasseMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, int32_t APoids,
             uint32_t& ANumeroCree) override;
  void ModifierPoids(uint32_t ANumeroRelationClasseMatiere, int32_t APoids) override;
  void Construire(uint32_t ANumeroClasse, const std::vector<uint32_t>& ATableauMatieres) override;
  void NormaliserPoids() override;
  void Supprimer(uint32_t ANumeroRelationClasseMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
  void AffecterPoids(int32_t APoids, const std::vector<uint32_t>& AClasses,
                     const std::vector<uint32_t>& AMatieres) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseMatiere();

}  // namespace calvane
