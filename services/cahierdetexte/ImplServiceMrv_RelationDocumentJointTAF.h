#pragma once

// The service of the links between documents and elements. An element made only to carry its
// documents goes with its last link when asked. Main thread only.

#include "services/cahierdetexte/ServiceMrv_RelationDocumentJointTAF.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationDocumentJointTAF : public TServiceMorvex,
                                         public virtual IServiceRelationDocumentJointTAF {
  CALVANE_CLASSE(TServiceRelationDocumentJointTAF, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDocumentJointTAF)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
             uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationDocumentJointTAF,
                TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) override;
  void Supprimer(uint32_t ANumeroRelationDocumentJointTAF, bool ASuppressionElementCDT) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsDocumentJointTAF,
                                   bool ASuppressionElementCDT,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationDocumentJointTAF& Liens() const;
};

}  // namespace calvane
