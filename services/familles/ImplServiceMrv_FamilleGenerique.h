#pragma once

// The families of ready-made appraisal texts over the base's table; deleting one takes its texts.
// Main thread only.

#include "services/familles/ServiceMrv_FamilleGenerique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceFamilleGenerique : public TServiceMorvex, public virtual IServiceFamilleGenerique {
  CALVANE_CLASSE(TServiceFamilleGenerique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceFamilleGenerique)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeFamilleGenerique& AFamilleGenerique, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreFamilleGenerique AGenre, const std::string& ALibelle,
             uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroFamilleGenerique, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroFamilleGenerique) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiFamilleGenerique& Familles() const;
};

}  // namespace calvane
