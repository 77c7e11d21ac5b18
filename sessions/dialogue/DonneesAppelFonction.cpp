/*
 * Looks up one shared key in a root object: the request side leaves its root unchanged, while the
 * reply side inserts what it lacks.
 */
#include "sessions/dialogue/DonneesAppelFonction.h"

#include <boost/json/value.hpp>

namespace calvane {

namespace {

constexpr const char* KCleDonneesAppel = "donnees";

}  // namespace

const boost::json::object& JSONParametresAppel(const boost::json::object& ARacine) {
  // Static because a reference to it is returned and must outlive the call.
  static const boost::json::object aucun;
  const boost::json::value* donnees = ARacine.if_contains(KCleDonneesAppel);
  return donnees && donnees->is_object() ? donnees->get_object() : aucun;
}

boost::json::object& JSONReponseAppel(boost::json::object& ARacineReponse) {
  // An absent key is inserted here as null, which the next test then turns into an object.
  boost::json::value& donnees = ARacineReponse[KCleDonneesAppel];
  if (!donnees.is_object()) donnees = boost::json::object();
  return donnees.get_object();
}

}  // namespace calvane
