#pragma once

// What the loading code asks of the service of the base's copies of the users
// base's groups, found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceCopieGroupeUtilisateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}");
  // Brings the base's copies of the user groups (and of the users with
  // AEtCopieUtilisateur) in line with the users base.
  virtual void Synchroniser(bool AEtCopieUtilisateur) = 0;
};

}  // namespace calvane
