/*
 * Declares a link service whose methods are fixed by its interface and whose rules sit in a
 * descriptor rather than in the class. No field is declared here: the methods work from their
 * arguments and the shared descriptor.
 */
#pragma once

// The service of the links between forecast teaching services and the subject–curriculum
// relations they are made from. Main thread only.

#include "services/previsionnel/ServiceMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationServicePrevisionnelMatiereMEF =
    TServiceLienMrv<IServiceRelationServicePrevisionnelMatiereMEF,
                    TXiRelationServicePrevisionnelMatiereMEF>;

class TServiceRelationServicePrevisionnelMatiereMEF
    : public TServiceLienRelationServicePrevisionnelMatiereMEF,
      public virtual IServiceRelationServicePrevisionnelMatiereMEF {
  CALVANE_CLASSE(TServiceRelationServicePrevisionnelMatiereMEF,
                 TServiceLienRelationServicePrevisionnelMatiereMEF)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationServicePrevisionnelMatiereMEF)

 public:
  using TServiceLienRelationServicePrevisionnelMatiereMEF::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Hands out the static descriptor, so code that holds only a base class reaches the same object
  // as code that names this class.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // ANumeroCree is an output and receives the number of the new link.
  void Creer(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF,
             uint32_t& ANumeroCree) override;
  void ModifierServicePrev(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF,
                           uint32_t ANumeroService) override;
  void ModifierRelationMatiereMEF(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF,
                                  uint32_t ANumeroRelationMatiereMEF) override;
  void Supprimer(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
