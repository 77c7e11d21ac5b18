#pragma once

// The meta-subjects of a school base: the groupings of subjects of the report cards. The
// "non désignée" one is found, adopted from a user row of its label, or made; a deleted one
// gives its subjects to it. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "services/cours/NumeroArticleParametre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMetaMatiere : public TServiceMorvex, public virtual IServiceMetaMatiere {
  CALVANE_CLASSE(TServiceMetaMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMetaMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, const std::string& ALibelleLong,
             uint32_t ANumeroPilierDeCompetence, uint32_t& ANumeroCree) override;
  void ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere,
                bool AForcerModification) override;
  void ModifierLibelle(uint32_t ANumeroMetaMatiere, const std::string& ALibelle) override;
  void ModifierCouleur(uint32_t ANumeroMetaMatiere, TColor ACouleur) override;
  TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauMetaMatieres,
                                         TColor ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierPilierDeCompetence(uint32_t ANumeroMetaMatiere,
                                  uint32_t ANumeroPilierDeCompetence) override;
  void Supprimer(uint32_t ANumeroMetaMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMetaMatieres,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerInutilisees(TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMetaMatiere();

}  // namespace calvane
