/*
 * Declares the service that puts the yearly appraisals interface over the base's table, with calls
 * coming in through the interface and their proxy description set up in DeclarerProxies.
 */
#pragma once

// The yearly appraisals of pupils per meta-subject and level. Main thread only.

#include "services/notation/ServiceMrv_Appreciation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Adds no field to TServiceMorvex and inherits its constructors, so an instance carries no
// appraisal data of its own between calls.
class TServiceAppreciationAnnuelle : public TServiceMorvex,
                                     public virtual IServiceAppreciationAnnuelle {
  CALVANE_CLASSE(TServiceAppreciationAnnuelle, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAppreciationAnnuelle)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                      uint32_t& ANumeroCree) override;
  // ANumeroCree is an output, assigned only once the row has been created.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
             uint32_t ANumeroService, const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroAppreciationAnnuelle,
                TypeAppreciationAnnuelle& AAppreciationAnnuelle) override;
  void ModifierLibelle(uint32_t ANumeroAppreciationAnnuelle, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroAppreciationAnnuelle) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
