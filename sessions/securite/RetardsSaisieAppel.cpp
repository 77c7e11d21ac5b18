/*
 * Searches the "donnees" of a call's parameters, depth first, for a member that enters a lateness,
 * and stops at the first one found. Nothing is changed or kept.
 */
#include "sessions/securite/RetardsSaisieAppel.h"

#include <boost/json.hpp>

#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"

namespace calvane {

namespace {

// As deep as the parameters XML may nest.
constexpr int KProfondeurMaxAppel = TParametresHttpRequeteCP::KProfondeurMaxXmlParametres;

bool AvecRetards(const boost::json::value& AValeur, int AProfondeur) {
  // The root value has depth 0 and each array or object adds one. The limit also bounds the
  // recursion, whatever the input.
  if (AProfondeur > KProfondeurMaxAppel) return true;
  if (const boost::json::array* liste = AValeur.if_array()) {
    for (const boost::json::value& element : *liste)
      if (AvecRetards(element, AProfondeur + 1)) return true;
    return false;
  }
  const boost::json::object* objet = AValeur.if_object();
  if (!objet) return false;
  for (const auto& membre : *objet) {
    // The name alone decides, before the value is looked at, so a null or zero duration counts
    // too.
    if (TLecteurParametresHttp::NomsEquivalents(membre.key(), "Retard") ||
        TLecteurParametresHttp::NomsEquivalents(membre.key(), "DureeRetard"))
      return true;
    if (AvecRetards(membre.value(), AProfondeur + 1)) return true;
  }
  return false;
}

}  // namespace

bool SaisieAppelAvecRetards(const TParametresHttpConsultation& AParametres) {
  // A call without "donnees" enters no lateness.
  const boost::json::value* donnees = AParametres.FJSONRacineParametres.if_contains("donnees");
  return donnees && AvecRetards(*donnees, 0);
}

}  // namespace calvane
