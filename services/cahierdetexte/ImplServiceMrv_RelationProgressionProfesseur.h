/*
 * Declares a service, built on TServiceMorvex, that creates links one at a time or for a list of
 * teachers, and changes the ownership flag of links in the same two ways. The single verbs return
 * nothing, while the list verbs take a TypeOptionOperationTableau and hand back an IResultat.
 */
#pragma once

// The service of the links between progressions and their teachers. Main thread only.

#include "services/cahierdetexte/ServiceMrv_RelationProgressionProfesseur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationProgressionProfesseur : public TServiceMorvex,
                                              public virtual IServiceRelationProgressionProfesseur {
  CALVANE_CLASSE(TServiceRelationProgressionProfesseur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProgressionProfesseur)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The method returns nothing, so the number of the new link comes back through ANumeroCree.
  void Creer(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur, bool AProprietaire,
             uint32_t& ANumeroCree) override;
  // One progression and one AProprietaire value serve the whole list; only the teacher varies.
  TRef<IResultat> CreerTableau(uint32_t ANumeroProgression,
                               const std::vector<uint32_t>& ATableauProfesseurs, bool AProprietaire,
                               TypeOptionOperationTableau AOption) override;
  void ModifierPropriete(uint32_t ANumeroRelationProgressionProfesseur,
                         bool AProprietaire) override;
  // The list holds link numbers here, not teacher numbers as in CreerTableau.
  TRef<IResultat> ModifierProprieteTableau(const std::vector<uint32_t>& ATableauRelations,
                                           bool AProprietaire,
                                           TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationProgressionProfesseur& Liens() const;
};

}  // namespace calvane
