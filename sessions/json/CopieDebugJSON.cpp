/*
 * Produces a copy of a JSON object without its secret members. The copy is made first, then walked
 * recursively through objects and arrays, with EstMembreSecret judging members by name alone.
 */
#include "sessions/json/CopieDebugJSON.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cctype>
#include <string>

namespace calvane {

namespace {

void RetirerSecrets(boost::json::value& AValeur, int AProfondeur) {
  // The copy is of a request already read within the readers' bounds; the depth guard only
  // keeps a hostile nesting from turning into a deep recursion here.
  if (AProfondeur > 64) return;
  if (AValeur.is_object()) {
    boost::json::object& objet = AValeur.as_object();
    for (auto membre = objet.begin(); membre != objet.end();) {
      if (EstMembreSecret(membre->key())) {
        // Boost's erase moves the last member into the freed place and returns that place, so
        // advancing here would skip a member unchecked.
        membre = objet.erase(membre);
      } else {
        RetirerSecrets(membre->value(), AProfondeur + 1);
        ++membre;
      }
    }
  } else if (AValeur.is_array()) {
    for (boost::json::value& element : AValeur.as_array()) RetirerSecrets(element, AProfondeur + 1);
  }
}

}  // namespace

bool EstMembreSecret(std::string_view ANom) {
  std::string nom(ANom);
  std::transform(nom.begin(), nom.end(), nom.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::string_view, 5> KFragments = {"mdp", "motdepasse", "password",
                                                                 "passwd", "secret"};
  for (std::string_view fragment : KFragments)
    if (nom.find(fragment) != std::string::npos) return true;
  // These names are compared whole: as a fragment, "cle" would also remove a member such as
  // "article".
  return nom == "cle" || nom == "clesession" || nom == "cleactivation";
}

boost::json::object SansMembresSecrets(const boost::json::object& AObjet) {
  boost::json::value copie = AObjet;
  RetirerSecrets(copie, 0);
  return std::move(copie.as_object());
}

}  // namespace calvane
