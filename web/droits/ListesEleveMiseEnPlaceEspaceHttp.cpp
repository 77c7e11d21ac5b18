/*
 * Fills the JSON resource of a pupil or a staff member by letting the web list helpers write nodes
 * into a throwaway XML document, whose root is then turned into members of the caller's object.
 * One object serves one base: its constructor builds the helpers and the filling methods reuse
 * them. The factory registered at the end hands such an object to the set-up of a space.
 */
#include "web/droits/ListesEleveMiseEnPlaceEspaceHttp.h"

#include <boost/json.hpp>

#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/NoeudsReponseJSONMiseEnPlace.h"
#include "web/listes/UtilitaireHttpListeDEleve.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/listes/UtilitaireHttpPiliersDePersonnel.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

// FDivers has to exist before the two list helpers, which are built on it. That order comes from
// the declaration of the members in the class, not from this list.
TListesEleveMiseEnPlaceEspaceHttp::TListesEleveMiseEnPlaceEspaceHttp(
    TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee, const THorlogeSessions& AHorloge)
    : FBaseXi(ABaseXi),
      FXmlDonnee(AXmlDonnee),
      FDivers(Creer<TUtilitaireDivers>(ABaseXi, AXmlDonnee, AHorloge)),
      FListeDEleve(Creer<TUtilitaireHttpListeDEleve>(ABaseXi, *FDivers, AXmlDonnee)),
      FPeriodes(
          Creer<TUtilitaireHttpListePeriodesNotation>(ABaseXi, *FDivers, AXmlDonnee, AHorloge)) {}

TListesEleveMiseEnPlaceEspaceHttp::~TListesEleveMiseEnPlaceEspaceHttp() = default;

void TListesEleveMiseEnPlaceEspaceHttp::RemplirListesEleve(uint32_t AEleve,
                                                           boost::json::object& ARessource,
                                                           TypeGenreEspace AEspace) {
  // Classes and groups go straight into the caller's object; only the tabs need the detour through
  // nodes.
  FListeDEleve->AjouterClassesEtGroupesDEleve(AEleve, ARessource);
  // The grade tabs, and the competences tab with the pupil's pillars, each with its stage and
  // service, that the families' competence page asks about, are written into a scratch element,
  // which is dropped once copied.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Ressource");
  document.SetElementDocument(racine);
  FPeriodes->AjouterOngletsNotes(AEleve, racine, AEspace);
  if (AEspace != Espace_Entreprise)
    FListeDEleve->AjouterPiliersDEleve(AEleve, racine,
                                       TypeGenreOngletInternet::Onglet_Competences_Releve);
  NoeudReponseVersJSON(racine, ARessource);
}

void TListesEleveMiseEnPlaceEspaceHttp::RemplirPeriodesNotation(boost::json::object& ARessource) {
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Ressource");
  document.SetElementDocument(racine);
  TypeEnsembleCardinal periodes;
  // The set has to be filled first, because the next call receives it together with the kinds of
  // period to write.
  FPeriodes->ToutesLesPeriodes(periodes);
  FPeriodes->AjouterListePeriodes(
      racine, {}, {}, KFlagPeriodesTrimestres | KFlagPeriodesSemestres | KFlagPeriodesAnnuelle, 0,
      periodes, -1);
  NoeudReponseVersJSON(racine, ARessource);
}

bool TListesEleveMiseEnPlaceEspaceHttp::RemplirPiliersPersonnel(
    uint32_t APersonnel, const std::vector<TypeClassePersonnelEspace>& AClasses,
    boost::json::object& ARessource) {
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Ressource");
  document.SetElementDocument(racine);
  // On failure the caller's object is left as it was: the conversion comes after this test, and
  // nodes already written disappear with the document.
  if (!AjouterPiliersDePersonnel(FBaseXi, FXmlDonnee, APersonnel, AClasses, racine)) return false;
  NoeudReponseVersJSON(racine, ARessource);
  return true;
}

void EnregistrerListesEleveMiseEnPlaceEspace() {
  TMiseEnPlaceEspace::EnregistrerFabriqueListesEleve(
      [](TBaseXi& ABase, TXmlDonnee& AXmlDonnee,
         const THorlogeSessions& AHorloge) -> std::unique_ptr<IListesEleveMiseEnPlaceEspace> {
        // A base of another class gives a null pointer instead of lists, so the receiver of the
        // factory's result has to expect null.
        auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
        if (!base) return nullptr;
        return std::make_unique<TListesEleveMiseEnPlaceEspaceHttp>(*base, AXmlDonnee, AHorloge);
      });
}

}  // namespace calvane
