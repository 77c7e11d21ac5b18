#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"

namespace calvane {

// The filter of the resources offered to the user by the free-slot search.
struct TypeFiltreRessourcesDroit {
  uint8_t Genre = 0;
  uint32_t Numero = 0;
};

// How the school code shared by the products asks whether the current user holds a right.
// Each product registers its own answer in the extension dictionary under this identifier.
// A right kind is a number from 0 to 30; a kind that an operation does not list is refused.
struct IDroitDeMRV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{15FAB81D-2093-48B3-AB5A-7FEC8968431E}");
  virtual bool DroitGeneral(uint8_t AGenre) = 0;
  virtual bool DroitSurRessource(uint8_t AGenre, uint32_t ANumeroRessource) = 0;
  virtual bool DroitGeneralBis(uint8_t AGenre) = 0;
  virtual bool DroitModification(uint8_t AGenre) = 0;
  virtual bool DroitModificationSurRessource(uint8_t AGenre, uint32_t ANumeroRessource) = 0;
  virtual bool DroitModificationBis(uint8_t AGenre) = 0;
  virtual bool DroitFonctionnalite(uint8_t AGenre) = 0;
  virtual bool DroitParGenreUtilisateur(uint8_t AGenreUtilisateur, uint32_t ANumero) = 0;
  // Access 0 asks the general right, 1 the modification right; any other access is allowed.
  virtual bool DroitSelonAcces(uint8_t AAcces, uint8_t AGenre) = 0;
  virtual uint32_t NumeroProfesseurConnecte() = 0;
  // The filter of the resources the user may see; true when it names a resource and the
  // restriction applies.
  virtual bool RestrictionRessources(IInterface* ABase, TypeFiltreRessourcesDroit& AFiltre,
                                     bool AAvecRestriction) = 0;

 protected:
  ~IDroitDeMRV() = default;
};

}  // namespace calvane
