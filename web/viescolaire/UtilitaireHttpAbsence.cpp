#include "web/viescolaire/UtilitaireHttpAbsence.h"

#include <algorithm>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

// A school-life file object is shown under its label.
class TXmlUtilitaireXiObjetDossier : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXiObjetDossier(TXiObjetDossier& AObjets, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(AObjets, nullptr), FObjets(AObjets) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    return FObjets.ArticleExiste(ANumero) ? FObjets.Donnees(ANumero).Libelle : std::string();
  }

 private:
  TXiObjetDossier& FObjets;
};

}  // namespace

TNoeudXml TUtilitaireHttpAbsence::AjouterExclusion(const TNoeudXml& AParent,
                                                   uint32_t APunition) const {
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  if (APunition == 0 || !punitions.ArticleExiste(APunition)) return {};
  const TypePunition& punition = punitions.Donnees(APunition);
  TXmlUtilitaireXi utilitaire(punitions, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element = TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Absence", APunition,
                                                       HttpRessource_Exclusion);
  // A punishment without duration covers its requested place.
  const uint32_t placeFin =
      punition.PlaceDemandee + std::max<uint32_t>(punition.DureePunition, 1) - 1;
  TNoeuds::CreerCardinal(element, "PlaceDebut", punition.PlaceDemandee);
  TNoeuds::CreerCardinal(element, "PlaceFin", placeFin);
  auto& objets = TableDeBase<TXiObjetDossier>(FBaseXi);
  if (objets.ArticleExiste(punition.NumeroObjetDossier)) {
    const TXmlUtilitaireXiObjetDossier utilitaireObjets(objets, FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitaireObjets, element, "Motif", punition.NumeroObjetDossier);
  }
  if (!punition.Circonstance.empty())
    TNoeuds::CreerString(element, "Circonstance", punition.Circonstance);
  if (!punition.CommentaireDemande.empty())
    TNoeuds::CreerString(element, "Commentaire", punition.CommentaireDemande);
  TNoeuds::CreerBoolean(element, "EstPubliee", punition.PublicationWeb);
  TRequetesPlaces places(
      TableDeBase<TXiJourFerie>(FBaseXi), TableDeBase<TXiLibelleHoraire>(FBaseXi),
      ParametresDeBase<TParametresGrille>(FBaseXi), ParametresDeBase<TParametresAnnee>(FBaseXi));
  TNoeuds::CreerDateTime(element, "DateDebut",
                         places.DateHeureDePlace(punition.PlaceDemandee, false));
  TNoeuds::CreerDateTime(element, "DateFin", places.DateHeureDePlace(placeFin, true));
  return element;
}

void TUtilitaireHttpAbsence::MarquerVerrou(const TNoeudXml& AEvenement, bool AVerrouille) {
  if (AEvenement && AVerrouille) TNoeudXml(AEvenement).SetAttribut("A", "1");
}

}  // namespace calvane
