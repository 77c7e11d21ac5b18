#pragma once

#include <boost/json/fwd.hpp>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/xml/DocumentXml.h"

namespace calvane {

class TParametresHttpRequeteCP;

// One element of a call's parameters that may name a row: an XML element of the parameters
// document, or a JSON object of "donnees" (a value of an object's key, or an item of an array
// held by that key). Exactly one of the two forms is set.
struct TElementParametreHttp {
  TNoeudXml FNoeud;
  const boost::json::object* FObjet = nullptr;
};

// The one reader of a call's parameters, for the security controls and the handlers alike, so
// that a node a handler reads is a node a control has seen:
// - XML elements are named by their local name, whatever their namespace or prefix;
// - JSON objects are named by the key that holds them, in any object or array under "donnees";
// - the controls compare names without regard to ASCII case ("Eleve" in XML is "eleve" in
//   JSON), so what they see holds every element that a handler finds by Fils or by its key.
// The parameters it reads are bounded by the call's reading (XML depth and size, JSON depth);
// the walks here use an explicit stack all the same. Main thread only.
class TLecteurParametresHttp {
 public:
  // The name of an element and the element.
  using TVisiteur = std::function<void(std::string_view ANom, const TElementParametreHttp&)>;

  TLecteurParametresHttp(const TNoeudXml& ANoeudParametres,
                         const boost::json::object* AJSONParametres);
  explicit TLecteurParametresHttp(const TParametresHttpRequeteCP& AParametres);

  // Every element below the XML root (the root left out) in document order, then every
  // object under "donnees" (its root left out), depth first.
  void Parcourir(const TVisiteur& AVisiteur) const;
  // The elements whose name is ANom, ASCII case ignored; XML ones first.
  std::vector<TElementParametreHttp> Elements(std::string_view ANom) const;
  // Detaches every XML element named ANom (ASCII case ignored) with what it holds; answers how
  // many. The JSON form is read-only here.
  size_t RetirerElementsXml(std::string_view ANom) const;

  // The first child element of AParent whose local name is ANom: how the handlers read a
  // child. Null when none.
  static TNoeudXml Fils(const TNoeudXml& AParent, std::string_view ANom);
  static bool NomsEquivalents(std::string_view ANomLu, std::string_view ANom);

 private:
  TNoeudXml FNoeudParametres;
  const boost::json::object* FJSONParametres;
};

}  // namespace calvane
