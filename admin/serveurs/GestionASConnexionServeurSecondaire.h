#pragma once

#include "admin/serveurs/GestionServeurAdministre.h"
#include "shared/administration/I_ServiceASConnexionServeurSecondaire.h"

namespace calvane {

// The cached connection of one administered server to its data server, refreshed before the
// screens that read it, and the connect and disconnect commands. Main thread.
class TGestionASConnexionServeurSecondaire : public TObjetInterfacable,
                                             public virtual IActualisable {
  CALVANE_CLASSE(TGestionASConnexionServeurSecondaire, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  explicit TGestionASConnexionServeurSecondaire(TGestionServeurAdministre& AGestion)
      : FGestion(AGestion) {}

  // Reads the state, then the settings; without a connection the caches keep their values.
  void Actualiser() override;
  // After the super-user's authentication, the data server's super-user password goes to the
  // server, which connects with it.
  void SeConnecter();
  // After the super-user's authentication, the server leaves its data server.
  void SeDeconnecter();
  // The data server's super-user password entry; false when cancelled.
  void SetSaisieMotDePasse(TypeSaisieMotDePasseSPR ASaisie) {
    FSaisieMotDePasse = std::move(ASaisie);
  }

  const TypeInfosEtatConnexionServeur& InfosEtatConnexionServeur() const {
    return FInfosEtatConnexionServeur;
  }
  const TypeParametresConnexion& ParametresConnexion() const { return FParametresConnexion; }

 private:
  TGestionServeurAdministre& FGestion;
  TypeInfosEtatConnexionServeur FInfosEtatConnexionServeur;
  TypeParametresConnexion FParametresConnexion;
  TypeSaisieMotDePasseSPR FSaisieMotDePasse;
};

}  // namespace calvane
