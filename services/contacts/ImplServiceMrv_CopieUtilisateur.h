#pragma once

// The base's copies of the users base's users: identity, hand-over of their rights precisions,
// deletion with those precisions, and the alignment with the users base, which keeps a copy
// matched by number or else by name and marks a copy whose user went with number 0. Main
// thread only.

#include "services/contacts/SourceUtilisateursCopies.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCopieUtilisateur : public TServiceMorvex, public virtual IServiceCopieUtilisateur {
  CALVANE_CLASSE(TServiceCopieUtilisateur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCopieUtilisateur)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const std::string& ANom,
                        const std::string& APrenom) override;
  void TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) override;
  void AffecterCopieGroupeParDefautANumero(uint32_t ANumeroCopieUtilisateur) override;
  void Supprimer(uint32_t ANumeroCopieUtilisateur) override;
  void Synchroniser() override;

  void SetSource(TSourceUtilisateursCopies ASource) { FSource = std::move(ASource); }

 protected:
  void DeclarerProxies() override;

 private:
  TSourceUtilisateursCopies FSource = TSourceUtilisateursCopies::ParDefaut();
};

}  // namespace calvane
