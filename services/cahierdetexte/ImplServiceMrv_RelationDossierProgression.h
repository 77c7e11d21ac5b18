#pragma once

// The service of the links between progression folders and their sub-folders. A folder has
// one father at most; a move that would make a cycle is not done. Main thread only.

#include "services/cahierdetexte/ServiceMrv_RelationDossierProgression.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationDossierProgression : public TServiceMorvex,
                                           public virtual IServiceRelationDossierProgression {
  CALVANE_CLASSE(TServiceRelationDossierProgression, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDossierProgression)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
  void ModifierOrdre(uint32_t ANumeroRelationDossierProgression, int32_t AOrdre,
                     bool AGestionContinuiteOrdre) override;
  void ChangerNumeroPere(uint32_t ANumeroRelationDossierProgression,
                         uint32_t ANumeroNouveauPere) override;
  void EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) override;
  // The sub-folder stays, without father.
  void Supprimer(uint32_t ANumeroRelationDossierProgression) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsDossierProgression,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationDossierProgression& Liens() const;
  void FermerTrou(uint32_t APere, int32_t AOrdre);
};

}  // namespace calvane
