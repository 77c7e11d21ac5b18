#pragma once

// The relaxed diagnostics per resource and subject: made on their table, deleted when the
// table allows it, never counted as successes by an array. Main thread only.

#include "services/structure/ServiceMrv_RelationAssouplissementMatiereRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationAssouplissementMatiereRessource
    : public TServiceMorvex,
      public virtual IServiceRelationAssouplissementMatiereRessource {
  CALVANE_CLASSE(TServiceRelationAssouplissementMatiereRessource, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationAssouplissementMatiereRessource)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelation,
                      uint32_t& ANumeroCree) override;
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
             TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationAssouplissementMatiereRessource) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsAssoupMatRessources,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
