#pragma once

// The base's copies of the users base's groups: renaming, deletion that first takes the group's
// users to no group and its rights precisions away, and the alignment with the users base (a
// renamed group renames its copy, a group gone leaves its copy with number 0, a new group takes
// over an orphan copy of its name), the users' copies aligned in the same transaction when
// asked. Main thread only.

#include "services/contacts/SourceUtilisateursCopies.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCopieGroupeUtilisateur : public TServiceMorvex,
                                       public virtual IServiceCopieGroupeUtilisateur {
  CALVANE_CLASSE(TServiceCopieGroupeUtilisateur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCopieGroupeUtilisateur)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const std::string& ANom) override;
  void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;
  void Synchroniser(bool AEtCopieUtilisateur) override;

  void SetSource(TSourceUtilisateursCopies ASource) { FSource = std::move(ASource); }

 protected:
  void DeclarerProxies() override;

 private:
  TSourceUtilisateursCopies FSource = TSourceUtilisateursCopies::ParDefaut();
};

}  // namespace calvane
