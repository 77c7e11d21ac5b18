#pragma once

#include <boost/json/fwd.hpp>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace calvane {

class TParametresHttpConsultation;

// Whether a write carries one of the members named (ASCII case ignored, as a reader that ignores
// case would find it) in any object of "donnees", what is forwarded to the data server, whatever
// it holds: a roll call's "Retard", a correspondence book's "DefautCarnet". Parameters that nest
// deeper than a reader may follow count as carrying them: they are not looked through.
bool SaisieAvecMembre(const TParametresHttpConsultation& AParametres,
                      std::initializer_list<std::string_view> ANoms);

// The members of "donnees" itself named ANom (ASCII case ignored): every one of them is what a
// handler might read under that name. Empty when "donnees" is no object.
std::vector<const boost::json::key_value_pair*> MembresDonneesSaisie(
    const TParametresHttpConsultation& AParametres, std::string_view ANom);

}  // namespace calvane
