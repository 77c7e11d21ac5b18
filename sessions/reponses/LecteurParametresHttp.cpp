#include "sessions/reponses/LecteurParametresHttp.h"

#include <boost/json.hpp>
#include <utility>

#include "sessions/dialogue/ParametresHttpRequeteCP.h"

namespace calvane {

namespace {

char MinusculeAscii(char ACaractere) {
  return ACaractere >= 'A' && ACaractere <= 'Z' ? static_cast<char>(ACaractere - 'A' + 'a')
                                                : ACaractere;
}

// The next element after ANoeud in document order below ARacine; with ASansFils, ANoeud's own
// descendants are skipped.
TNoeudXml ElementSuivant(const TNoeudXml& ARacine, const TNoeudXml& ANoeud, bool ASansFils) {
  TNoeudXml courant = ANoeud;
  if (!ASansFils)
    for (TNoeudXml fils = courant.PremierFils(); fils; fils = fils.Suivant())
      if (fils.Type() == TypeNoeudXml::Element) return fils;
  while (courant && !(courant == ARacine)) {
    for (TNoeudXml frere = courant.Suivant(); frere; frere = frere.Suivant())
      if (frere.Type() == TypeNoeudXml::Element) return frere;
    courant = courant.Parent();
  }
  return {};
}

// Calls AVisiter on every element below ARacine; AVisiter answers whether to skip the
// element's descendants.
template <class F>
void ParcourirXml(const TNoeudXml& ARacine, F AVisiter) {
  if (!ARacine) return;
  TNoeudXml noeud = ElementSuivant(ARacine, ARacine, false);
  while (noeud) {
    const bool sansFils = AVisiter(noeud);
    noeud = ElementSuivant(ARacine, noeud, sansFils);
  }
}

void ParcourirJSON(const boost::json::object& ARacine,
                   const TLecteurParametresHttp::TVisiteur& AVisiteur) {
  // A value still to walk and the key that holds it.
  std::vector<std::pair<std::string_view, const boost::json::value*>> pile;
  auto empilerObjet = [&pile](const boost::json::object& AObjet) {
    for (auto it = AObjet.end(); it != AObjet.begin();) {
      --it;
      pile.emplace_back(it->key(), &it->value());
    }
  };
  empilerObjet(ARacine);
  while (!pile.empty()) {
    const auto [nom, valeur] = pile.back();
    pile.pop_back();
    if (const boost::json::object* objet = valeur->if_object()) {
      AVisiteur(nom, TElementParametreHttp{{}, objet});
      empilerObjet(*objet);
    } else if (const boost::json::array* tableau = valeur->if_array()) {
      // The items of an array are named by the array's key.
      for (auto it = tableau->end(); it != tableau->begin();) {
        --it;
        pile.emplace_back(nom, &*it);
      }
    }
  }
}

}  // namespace

TLecteurParametresHttp::TLecteurParametresHttp(const TNoeudXml& ANoeudParametres,
                                               const boost::json::object* AJSONParametres)
    : FNoeudParametres(ANoeudParametres), FJSONParametres(AJSONParametres) {}

TLecteurParametresHttp::TLecteurParametresHttp(const TParametresHttpRequeteCP& AParametres)
    : TLecteurParametresHttp(AParametres.FNoeudParametres, AParametres.FJSONParametres) {}

bool TLecteurParametresHttp::NomsEquivalents(std::string_view ANomLu, std::string_view ANom) {
  if (ANomLu.size() != ANom.size()) return false;
  for (size_t i = 0; i < ANom.size(); ++i)
    if (MinusculeAscii(ANomLu[i]) != MinusculeAscii(ANom[i])) return false;
  return true;
}

void TLecteurParametresHttp::Parcourir(const TVisiteur& AVisiteur) const {
  ParcourirXml(FNoeudParametres, [&AVisiteur](const TNoeudXml& ANoeud) {
    AVisiteur(ANoeud.NomLocal(), TElementParametreHttp{ANoeud, nullptr});
    return false;
  });
  if (FJSONParametres) ParcourirJSON(*FJSONParametres, AVisiteur);
}

std::vector<TElementParametreHttp> TLecteurParametresHttp::Elements(std::string_view ANom) const {
  std::vector<TElementParametreHttp> elements;
  Parcourir([&](std::string_view ANomLu, const TElementParametreHttp& AElement) {
    if (NomsEquivalents(ANomLu, ANom)) elements.push_back(AElement);
  });
  return elements;
}

size_t TLecteurParametresHttp::RetirerElementsXml(std::string_view ANom) const {
  std::vector<TNoeudXml> retires;
  ParcourirXml(FNoeudParametres, [&](const TNoeudXml& ANoeud) {
    if (!NomsEquivalents(ANoeud.NomLocal(), ANom)) return false;
    retires.push_back(ANoeud);
    return true;
  });
  for (const TNoeudXml& noeud : retires) noeud.Parent().RetirerFils(noeud);
  return retires.size();
}

TNoeudXml TLecteurParametresHttp::Fils(const TNoeudXml& AParent, std::string_view ANom) {
  if (!AParent) return {};
  for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.NomLocal() == ANom) return fils;
  return {};
}

}  // namespace calvane
