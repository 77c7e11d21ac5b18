#include "web/listes/ListesProfesseurMiseEnPlaceEspaceHttp.h"

#include <boost/json.hpp>
#include <string>

#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/NoeudsReponseJSONMiseEnPlace.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

TListesProfesseurMiseEnPlaceEspaceHttp::TListesProfesseurMiseEnPlaceEspaceHttp(
    TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee, const THorlogeSessions& AHorloge)
    : FDivers(Creer<TUtilitaireDivers>(ABaseXi, AXmlDonnee, AHorloge)),
      FListe(Creer<TUtilitaireHttpListe>(ABaseXi, *FDivers, AXmlDonnee)),
      FPeriodes(
          Creer<TUtilitaireHttpListePeriodesNotation>(ABaseXi, *FDivers, AXmlDonnee, AHorloge)),
      FListesProfesseur(
          Creer<TUtilitaireListeDeProfesseur>(ABaseXi, *FListe, *FPeriodes, AXmlDonnee)) {}

TListesProfesseurMiseEnPlaceEspaceHttp::~TListesProfesseurMiseEnPlaceEspaceHttp() = default;

void TListesProfesseurMiseEnPlaceEspaceHttp::RemplirListesProfesseur(
    uint32_t AProfesseur, boost::json::object& ARessource,
    TypeEnsembleOngletsInternet& AOngletsSansRessource, TypeGenreEspace AEspace) {
  // The nodes are written into a scratch element, which is dropped once copied.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Ressource");
  document.SetElementDocument(racine);
  TypeEnsembleCardinal periodes;
  FPeriodes->ToutesLesPeriodes(periodes);
  FPeriodes->AjouterListePeriodes(
      racine, {}, {}, KFlagPeriodesTrimestres | KFlagPeriodesSemestres | KFlagPeriodesAnnuelle, 0,
      periodes, -1);
  TypeEnsembleOngletsInternet avecRessource;
  FListesProfesseur->RemplirListesProfesseur(AProfesseur, racine, avecRessource, AEspace);
  AOngletsSansRessource = TUtilitaireListeDeProfesseur::OngletsAvecListes() - avecRessource;
  NoeudReponseVersJSON(racine, ARessource);
}

void TListesProfesseurMiseEnPlaceEspaceHttp::AjouterListesMatieresNiveaux(
    uint32_t AProfesseur, boost::json::object& AReponse) {
  FListesProfesseur->AjouterListeMatieres(AReponse, AProfesseur, true, true);
  FListesProfesseur->AjouterListeNiveaux(AReponse, AProfesseur, true, true);
}

void EnregistrerListesProfesseurMiseEnPlaceEspace() {
  TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur(
      [](TBaseXi& ABase, TXmlDonnee& AXmlDonnee,
         const THorlogeSessions& AHorloge) -> std::unique_ptr<IListesProfesseurMiseEnPlaceEspace> {
        auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
        if (!base) return nullptr;
        return std::make_unique<TListesProfesseurMiseEnPlaceEspaceHttp>(*base, AXmlDonnee,
                                                                        AHorloge);
      });
}

}  // namespace calvane
