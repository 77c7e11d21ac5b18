/*
 * Declares the service that creates and deletes group-component rows, one at a time or by array,
 * over the table that Composantes() finds in the base.
 */
#pragma once

// The service of the groups' component rows. Main thread only.

#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// A forward declaration is enough, since only a reference is returned here; the .cpp includes the
// full type.
class TXiRelationGroupeComposante;

class TServiceRelationGroupeComposante : public TServiceMorvex,
                                         public virtual IServiceRelationGroupeComposante {
  CALVANE_CLASSE(TServiceRelationGroupeComposante, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationGroupeComposante)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
             TypeGenreRessource AGenreComposante, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationGroupeComposante) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsGroupeComposante,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Asks the base on each call, so the service keeps no table pointer of its own.
  TXiRelationGroupeComposante& Composantes() const;
};

}  // namespace calvane
