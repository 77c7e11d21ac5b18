#pragma once

// The hour contributions of national teacher records to national disciplines, under a local
// proxy only. Main thread only.

#include "services/relations/ServiceMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationProfesseurGEPDisciplineGEP
    : public TServiceMorvex,
      public virtual IServiceRelationProfesseurGEPDisciplineGEP {
  CALVANE_CLASSE(TServiceRelationProfesseurGEPDisciplineGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfesseurGEPDisciplineGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

  // With ACumulerApportSiExistant, an existing pair's contribution grows and keeps its row.
  void Creer(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDisciplineGEP, TypeDuree AApportHoraire,
             bool ACumulerApportSiExistant, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfesseurGEPDisciplineGEP) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsProfesseurGEPDisciplineGEP,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationProfesseurGEPDisciplineGEP();

}  // namespace calvane
