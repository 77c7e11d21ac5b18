#pragma once

// The subjects of the national exams over the base's table. Main thread only.

#include "services/notation/ServiceMrv_RelationExamenScolaireMetaMatiere.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationExamenScolaireMetaMatiere
    : public TServiceMorvex,
      public virtual IServiceRelationExamenScolaireMetaMatiere {
  CALVANE_CLASSE(TServiceRelationExamenScolaireMetaMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationExamenScolaireMetaMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere,
                      uint32_t& ANumeroCree) override;
  // An existing link of the pair is rewritten only when one of its five values differs;
  // ANumeroCree then stays 0.
  void AjouterMetaMatiereALExamenScolaire(uint32_t ANumeroMetaMatiere,
                                          uint32_t ANumeroExamenScolaire, uint32_t AOrdre,
                                          const std::string& ACodeEpreuve, uint16_t ACoefficient,
                                          bool ANonCalculee, bool AFacultatif,
                                          uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationExamenScolaireMetaMatiere,
                TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) override;
  void Supprimer(uint32_t ANumeroRelationExamenScolaireMetaMatiere) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationExamenScolaireMetaMatiere& Relations() const;
};

}  // namespace calvane
