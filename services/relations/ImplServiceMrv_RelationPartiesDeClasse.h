/*
 * Declares the service for links between two class parts, which can be created singly or with
 * their reverse, marked obligatory or not, and removed. The one-row writes share a private cache
 * reset, and the list methods rely on it through them.
 */
#pragma once

// The service of the links between class parts. The pupils' queries keep caches that depend
// on the links: while the base works in simulation, every write resets them. Main thread only.

#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "services/relations/ServiceLienMrv.h"
#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"

namespace calvane {

using TServiceLienRelationPartiesDeClasse =
    TServiceLienMrv<IServiceRelationPartiesDeClasse, TXiRelationPartiesDeClasse>;

class TServiceRelationPartiesDeClasse : public TServiceLienRelationPartiesDeClasse,
                                        public virtual IServiceRelationPartiesDeClasse {
  CALVANE_CLASSE(TServiceRelationPartiesDeClasse, TServiceLienRelationPartiesDeClasse)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPartiesDeClasse)

 public:
  using TServiceLienRelationPartiesDeClasse::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse,
                      uint32_t& ANumeroCree) override;
  // The link is directed, from ANumeroPartie1 to ANumeroPartie2. ACreerLienInverse adds the
  // opposite link with the same AObligatoire value, and ANumeroCree still gives the first one.
  void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
             bool ACreerLienInverse, uint32_t& ANumeroCree) override;
  // Changes the given link only: a reverse link is a row with its own number and keeps its flag.
  void ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) override;
  TRef<IResultat> ModifierObligatoireTableau(
      const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse, bool AObligatoire,
      TypeOptionOperationTableau AOption) override;
  // Likewise removes one direction; the opposite link, if there is one, needs a call of its own.
  void Supprimer(uint32_t ANumeroRelationPartiesDeClasse) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // Any new method that writes links without going through the existing one-row methods has to
  // call this after its write.
  void ReinitialiserCachesEnSimulation() const;
};

}  // namespace calvane
