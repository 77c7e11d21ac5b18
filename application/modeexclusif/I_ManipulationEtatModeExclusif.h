#pragma once

// What changes the exclusive-mode states that the server follows.

#include <cstdint>

#include "foundation/objet/DictionnaireExtensions.h"
#include "transport/communication/TypesCommunication.h"

namespace calvane {

struct IManipulationEtatModeExclusif : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FE9833B7-E6DB-4998-92D9-3CCF50C0B12D}");
  virtual bool ChangerModeExclusif(bool AValeur, TypeGenreProcess AOrigine,
                                   int32_t AIdentifiant) = 0;
  virtual bool ChangerVerrou(bool AValeur, TypeGenreProcess AOrigine, int32_t AIdentifiant) = 0;
  virtual void SetAction(uint8_t AAction) = 0;
  virtual void SetValider(bool AValider) = 0;
  virtual void SetIdentClientDemandeur(int32_t AIdent) = 0;
  virtual void SetIdentUtilisateurDemandeur(int32_t AIdent) = 0;
  virtual void Reserve1() = 0;
  virtual void Reserve2() = 0;
};

// The registered manager; false (and null) when none is or off the main thread.
inline bool GetManipulationEtatModeExclusif(TRef<IManipulationEtatModeExclusif>& AManipulation) {
  AManipulation = TSingletonDictionnaireExtensions::Extension<IManipulationEtatModeExclusif>();
  return static_cast<bool>(AManipulation);
}

}  // namespace calvane
