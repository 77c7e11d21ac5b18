#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <memory>

#include "sessions/scolaire/Type_HttpNotificationDonnes.h"

namespace calvane {

class TBaseXi;
class THorlogeSessions;
class TParametresHttpSessionMrv;
class TXmlDonnee;

// The rights object ("autorisations") that the set-up of a teacher's or a staff member's space
// sends with the first page. The web layer writes it over its own helpers; one per school base.
// Main thread only.
class IAutorisationsMiseEnPlaceEspace {
 public:
  virtual ~IAutorisationsMiseEnPlaceEspace() = default;

  // Writes "autorisations" of that kind (teacher or staff rights) for the user into ACible and
  // marks the kind sent in the session; nothing, and false, when the session already has it.
  virtual bool AjouterAutorisations(TParametresHttpSessionMrv& ASession,
                                    TypeHttpNotificationDonnes AGenre, uint32_t AUtilisateur,
                                    boost::json::object& ACible) = 0;
};

// Makes the rights object's writer of a loaded base, whose days of the roll call are counted
// from AHorloge's today (the registry's clock, which outlives the writer); null when it cannot
// serve that base.
using TFabriqueAutorisationsMiseEnPlaceEspace =
    std::function<std::unique_ptr<IAutorisationsMiseEnPlaceEspace>(
        TBaseXi& ABase, TXmlDonnee& AXmlDonnee, const THorlogeSessions& AHorloge)>;

}  // namespace calvane
