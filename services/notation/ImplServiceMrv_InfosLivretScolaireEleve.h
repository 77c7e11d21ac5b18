#pragma once

// The pupils' booklet details per level over the base's table. Main thread only.

#include "services/interfaces/notation/ServiceInfosLivretScolaireEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiInfosLivretScolaireEleve;

class TServiceInfosLivretScolaireEleve : public TServiceMorvex,
                                         public virtual IServiceInfosLivretScolaireEleve {
  CALVANE_CLASSE(TServiceInfosLivretScolaireEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInfosLivretScolaireEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroNiveau, uint32_t ANumeroAvisChefDEtablissement,
             const std::string& ACommentaire, uint32_t& ANumeroCree) override;
  void ModifierAvisChefDEtablissement(uint32_t ANumeroInfosLivretScolaireEleve,
                                      uint32_t ANumeroAvisChefDEtablissement) override;
  TRef<IResultat> ModifierAvisChefDEtablissementTableau(
      const std::vector<uint32_t>& ATableauInfosLivretScolaireEleve,
      uint32_t ANumeroAvisChefDEtablissement, TypeOptionOperationTableau AOption) override;
  void ModifierCommentaire(uint32_t ANumeroInfosLivretScolaireEleve,
                           const std::string& ACommentaire) override;
  void Supprimer(uint32_t ANumeroInfosLivretScolaireEleve) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauInfosLivretScolaireEleve,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiInfosLivretScolaireEleve& Infos() const;
};

}  // namespace calvane
