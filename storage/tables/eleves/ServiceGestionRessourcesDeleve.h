#pragma once

// What the loading code asks of the service that manages a pupil's classes,
// parts and groups, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct IServiceGestionRessourcesDeleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E5AD70CC-FB47-4F05-9302-EAA6FEAFA9E4}");
  // Makes the pupil a member of the group from ADateEntree to ADateSortie;
  // raises on a refusal, among others when the pupil's timetable clashes
  // with the group's.
  virtual void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                   TDateTime ADateEntree, TDateTime ADateSortie,
                                                   bool AAccepterAjoutPartielPourPresenceClasse,
                                                   bool AAutoriserCreationParties,
                                                   bool AForcerSuppressionNotes,
                                                   bool ASubstitutsNonBloquants) = 0;
};

}  // namespace calvane
