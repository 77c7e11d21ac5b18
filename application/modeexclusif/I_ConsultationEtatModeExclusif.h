#pragma once

// What the server reads of the data server's exclusive mode and of the one its
// own connection holds.

#include <cstdint>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

struct TypeInfosAncienVerrou {
  int32_t IdentConnexion = 0;
  bool Verrou = false;
};
using TypeTableauInfosAnciensVerrous = std::vector<TypeInfosAncienVerrou>;

struct IConsultationEtatModeExclusif : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
  virtual bool GetModeExclusif() = 0;
  virtual bool GetReserve1() = 0;
  virtual bool GetModeExclusifClient() = 0;
  virtual bool GetVerrou() = 0;
  virtual bool GetReserve2() = 0;
  virtual bool GetVerrouClient() = 0;
  virtual uint8_t GetAction() = 0;
  virtual bool GetValider() = 0;
  virtual int32_t GetIdentClientDemandeur() = 0;
  virtual int32_t GetIdentUtilisateurDemandeur() = 0;
  virtual void LibererAbonnes() = 0;
  virtual void GetAnciensVerrous(TypeTableauInfosAnciensVerrous& AVerrous) = 0;
  // Notifications flow again; true when the base loaded meanwhile is still valid.
  virtual bool ReprendreNotifications() = 0;
};

inline TRef<IConsultationEtatModeExclusif> ConsultationEtatModeExclusif() {
  return TSingletonDictionnaireExtensions::Extension<IConsultationEtatModeExclusif>();
}

// The same for code that cannot go on without it: none registered is an
// internal error.
inline TRef<IConsultationEtatModeExclusif> ConsultationEtatModeExclusifExigee() {
  TRef<IConsultationEtatModeExclusif> consultation = ConsultationEtatModeExclusif();
  if (!consultation)
    throw Exception("Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée");
  return consultation;
}

inline bool ConsultationEtatModeExclusifRecensee() {
  return ConsultationEtatModeExclusif() != nullptr;
}

// The state of the exclusive mode that a kind asks about: 0, a consultation is registered;
// 1, the server's own connection holds the mode; 2, the mode is on and held by another
// connection, which is when the server leaves the base's files alone. None registered, or
// another kind, answers false.
inline bool EtatModeExclusif(int32_t AGenre) {
  const TRef<IConsultationEtatModeExclusif> consultation = ConsultationEtatModeExclusif();
  if (!consultation) return false;
  switch (AGenre) {
    case 0:
      return true;
    case 1:
      return consultation->GetModeExclusifClient();
    case 2:
      return consultation->GetModeExclusif() && !consultation->GetModeExclusifClient();
    default:
      return false;
  }
}

}  // namespace calvane
