#pragma once

#include "foundation/utilisateurs/XiUtilisateurs.h"

namespace calvane {

// Creates rows of the users base where that base is kept (the data server's users-base
// services); the new row reaches the local copy through the base's change notices. Raises when
// the creation is refused.
struct ICreationArticlesBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E2C91F40-7B35-4A8D-B6E1-0D94F3A2C757}");
  virtual void CreerServeurDonnees(const TypeServeurDonnees& AServeur) = 0;
  virtual void CreerUtilisateur(const TypeUtilisateur& AUtilisateur) = 0;
  virtual void CreerGroupeUtilisateurs(const TypeGroupeUtilisateurs& AGroupe) = 0;
  virtual void CreerAffectationUtilisateur(const TypeAffectationUtilisateur& AAffectation) = 0;
  virtual void ModifierOptionsDeconnexionAutomatique(uint32_t AGroupe, bool AActive,
                                                     uint32_t ADelai) = 0;

 protected:
  ~ICreationArticlesBaseUtilisateurs() = default;
};

}  // namespace calvane
