#include "web/listes/ListesProfesseurMiseEnPlaceEspaceHttp.h"

#include <boost/json.hpp>
#include <charconv>
#include <string>

#include "http/texte/HttpChaine.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

// A number attribute as a number; a text that is none stays a text.
boost::json::value NombreListesProfesseur(const std::string& ATexte) {
  int64_t nombre = 0;
  const char* fin = ATexte.data() + ATexte.size();
  const auto [position, erreur] = std::from_chars(ATexte.data(), fin, nombre);
  if (erreur == std::errc() && position == fin && !ATexte.empty()) return nombre;
  return boost::json::string(ATexte);
}

// The typed value of a value child, by its "T".
boost::json::value VariableListesProfesseur(const TNoeudXml& ANoeud) {
  const std::string texte = ANoeud.Texte();
  const std::string type = ANoeud.Attribut("T");
  if (type == std::to_string(static_cast<unsigned>(TypeHttpVariable::TypeHttpBoolean)))
    return texte == THttpChaine::BooleanToString(true);
  if (type == std::to_string(static_cast<unsigned>(TypeHttpVariable::TypeHttpCardinal)) ||
      type == std::to_string(static_cast<unsigned>(TypeHttpVariable::TypeHttpInteger)))
    return NombreListesProfesseur(texte);
  return boost::json::string(texte);
}

// The JSON form of a reply node and its children into AObjet.
void NoeudEnObjetListesProfesseur(const TNoeudXml& ANoeud, boost::json::object& AObjet) {
  for (const char* attribut : {"G", "N", "L", "P"}) {
    if (!ANoeud.AttributPresent(attribut)) continue;
    const std::string valeur = ANoeud.Attribut(attribut);
    AObjet[attribut] = (attribut[0] == 'G' || attribut[0] == 'P') ? NombreListesProfesseur(valeur)
                                                                  : boost::json::string(valeur);
  }
  for (const TNoeudXml& fils : ANoeud.Fils()) {
    if (fils.Type() != TypeNoeudXml::Element) continue;
    const std::string nom = fils.Nom();
    if (fils.AttributPresent("T")) {
      AObjet[nom] = VariableListesProfesseur(fils);
      continue;
    }
    boost::json::value& liste = AObjet[nom];
    if (!liste.is_array()) liste = boost::json::array();
    boost::json::object objet;
    NoeudEnObjetListesProfesseur(fils, objet);
    liste.get_array().push_back(std::move(objet));
  }
}

}  // namespace

TListesProfesseurMiseEnPlaceEspaceHttp::TListesProfesseurMiseEnPlaceEspaceHttp(
    TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee)
    : FDivers(Creer<TUtilitaireDivers>(ABaseXi, AXmlDonnee)),
      FListe(Creer<TUtilitaireHttpListe>(ABaseXi, *FDivers, AXmlDonnee)),
      FPeriodes(Creer<TUtilitaireHttpListePeriodesNotation>(ABaseXi, *FDivers, AXmlDonnee)),
      FListesProfesseur(
          Creer<TUtilitaireListeDeProfesseur>(ABaseXi, *FListe, *FPeriodes, AXmlDonnee)) {}

TListesProfesseurMiseEnPlaceEspaceHttp::~TListesProfesseurMiseEnPlaceEspaceHttp() = default;

void TListesProfesseurMiseEnPlaceEspaceHttp::RemplirListesProfesseur(
    uint32_t AProfesseur, boost::json::object& ARessource, TypeEnsembleOngletsInternet& AOnglets,
    TypeGenreEspace AEspace) {
  // The nodes are written into a scratch element, which is dropped once copied.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Ressource");
  document.SetElementDocument(racine);
  TypeEnsembleCardinal periodes;
  FPeriodes->ToutesLesPeriodes(periodes);
  FPeriodes->AjouterListePeriodes(
      racine, {}, {}, KFlagPeriodesTrimestres | KFlagPeriodesSemestres | KFlagPeriodesAnnuelle, 0,
      periodes, -1);
  FListesProfesseur->RemplirListesProfesseur(AProfesseur, racine, AOnglets, AEspace);
  NoeudEnObjetListesProfesseur(racine, ARessource);
}

void TListesProfesseurMiseEnPlaceEspaceHttp::AjouterListesMatieresNiveaux(
    uint32_t AProfesseur, boost::json::object& AReponse) {
  FListesProfesseur->AjouterListeMatieres(AReponse, AProfesseur, true, true);
  FListesProfesseur->AjouterListeNiveaux(AReponse, AProfesseur, true, true);
}

void EnregistrerListesProfesseurMiseEnPlaceEspace() {
  TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur(
      [](TBaseXi& ABase,
         TXmlDonnee& AXmlDonnee) -> std::unique_ptr<IListesProfesseurMiseEnPlaceEspace> {
        auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
        if (!base) return nullptr;
        return std::make_unique<TListesProfesseurMiseEnPlaceEspaceHttp>(*base, AXmlDonnee);
      });
}

}  // namespace calvane
