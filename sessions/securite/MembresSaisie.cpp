/*
 * Looks up members by name in a write's JSON "donnees": SaisieAvecMembre searches the whole tree
 * for a yes or no, while MembresDonneesSaisie gathers the matches at the top level alone. Both
 * compare names through NomsEquivalents and treat an absent "donnees" as holding no match.
 */
#include "sessions/securite/MembresSaisie.h"

#include <algorithm>
#include <boost/json.hpp>

#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"

namespace calvane {

namespace {

// As deep as the parameters XML may nest.
constexpr int KProfondeurMaxMembres = TParametresHttpRequeteCP::KProfondeurMaxXmlParametres;

// Depth-first search that stops at the first match. Each array or object level adds one to
// AProfondeur: in {"ListeEleves": [{"retard": 0}]} the match for "Retard" is found at depth 2.
bool AvecMembre(const boost::json::value& AValeur, std::initializer_list<std::string_view> ANoms,
                int AProfondeur) {
  if (AProfondeur > KProfondeurMaxMembres) return true;
  if (const boost::json::array* liste = AValeur.if_array()) {
    for (const boost::json::value& element : *liste)
      if (AvecMembre(element, ANoms, AProfondeur + 1)) return true;
    return false;
  }
  const boost::json::object* objet = AValeur.if_object();
  if (!objet) return false;
  for (const auto& membre : *objet) {
    if (std::any_of(ANoms.begin(), ANoms.end(), [&](std::string_view ANom) {
          return TLecteurParametresHttp::NomsEquivalents(membre.key(), ANom);
        }))
      return true;
    if (AvecMembre(membre.value(), ANoms, AProfondeur + 1)) return true;
  }
  return false;
}

}  // namespace

bool SaisieAvecMembre(const TParametresHttpConsultation& AParametres,
                      std::initializer_list<std::string_view> ANoms) {
  const boost::json::value* donnees = AParametres.FJSONRacineParametres.if_contains("donnees");
  return donnees && AvecMembre(*donnees, ANoms, 0);
}

std::vector<const boost::json::key_value_pair*> MembresDonneesSaisie(
    const TParametresHttpConsultation& AParametres, std::string_view ANom) {
  // These pointers lead into the JSON tree of AParametres, so they are valid only while it lives
  // and is not modified.
  std::vector<const boost::json::key_value_pair*> membres;
  const boost::json::value* donnees = AParametres.FJSONRacineParametres.if_contains("donnees");
  if (const boost::json::object* objet = donnees ? donnees->if_object() : nullptr)
    for (const auto& membre : *objet)
      if (TLecteurParametresHttp::NomsEquivalents(membre.key(), ANom)) membres.push_back(&membre);
  return membres;
}

}  // namespace calvane
