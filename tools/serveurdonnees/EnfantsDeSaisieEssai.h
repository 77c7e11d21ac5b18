#pragma once

// Whether the pupil an entry made in the parents' space is about is one of the connected
// parent's children: a parent enters things about his own children only.

#include <boost/json/object.hpp>
#include <cstdint>

#include "sessions/cryptage/CryptageXml.h"

namespace calvane {

class TBaseXiMrv;

// False when the entry's connected user ("InfosSaisie"'s "Utilisateur") is no parent of the base
// or AEleve is not one of his children.
bool EnfantDuParentDeSaisieEssai(const boost::json::object& ARacine, TBaseXiMrv& ABase,
                                 TCryptageXml* ACryptage, uint32_t AEleve);

}  // namespace calvane
