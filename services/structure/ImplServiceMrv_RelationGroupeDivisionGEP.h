/*
 * Declares the service that links groups to national divisions, from a whole row or from separate
 * numbers, and deletes those links one by one or by array.
 */
#pragma once

// The service of the national group-division links. Main thread only.

#include "services/structure/ServiceMrv_RelationGroupeDivisionGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationGroupeDivisionGEP : public TServiceMorvex,
                                          public virtual IServiceRelationGroupeDivisionGEP {
  CALVANE_CLASSE(TServiceRelationGroupeDivisionGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationGroupeDivisionGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP,
                      uint32_t& ANumeroCree) override;
  // ANumeroGroupe and ANumeroDivisionSiPasGroupe are alternatives: the genre picks one for the
  // row's NumeroGroupe and the other is dropped.
  void Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
             uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsGroupeDivisionGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Looked up in the base on each call; const covers the service, not the table, which callers do
  // modify.
  TXiRelationGroupeDivisionGEP& Relations() const;
};

}  // namespace calvane
