#pragma once

// The civilities: creation, renaming behind the modifiability test, and a deletion that first
// takes every person of the civility to none, one array call per kind of person, all or
// nothing. Main thread only.

#include "storage/tables/contacts/ServiceCivilite.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCivilite : public TServiceMorvex, public virtual IServiceCivilite {
  CALVANE_CLASSE(TServiceCivilite, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCivilite)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANomCivilite, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) override;
  void ModifierOrigineCreation(uint32_t ANumeroCivilite,
                               TypeOrigineCreationCivilite AOrigineCreation) override;
  void Supprimer(uint32_t ANumeroCivilite) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
