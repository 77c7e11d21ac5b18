/*
 * Fills the answer in two stages that read the same base. The JSON part goes out whatever the
 * space: the two settings taken from the absence parameters, then the list of exclusion motives
 * built from the behaviour subjects. The XML part follows for a teacher whose punishment right is
 * set, after two early returns, and lists punishment natures under one node. Both lists go through
 * a row writer made for the call and tied to the shared XML data before its first use.
 */
#include "web/viescolaire/RequeteHttpAbsenceSaisie_General.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpAbsenceSaisie_General::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  boost::json::object* reponse = &AParametres.FJSONReponse;
  // The pointer is null when the base has no such parameters; the answer then carries 0 minutes'
  // worth of setting and a false right, so both keys are present in either case.
  const auto* absences = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(base);
  TJSONUtilitaire::SetCardinal(reponse, "DureeRetardDefaut",
                               absences ? absences->GetDureeRetardDefaut() : 0);
  TJSONUtilitaire::SetBoolean(reponse, "AutorisationProfASupprimerAbsenceVS",
                              absences && absences->GetAutorisationProfASupprimerAbsenceVS());

  auto& objets = TableDeBase<TXiObjetDossier>(base);
  TXmlUtilitaireXi utilitaireObjets(objets, nullptr);
  utilitaireObjets.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  boost::json::array motifs;
  // First the choice of no motive at all.
  boost::json::object sansMotif;
  sansMotif["L"] = "Motif non précisé";
  motifs.push_back(std::move(sansMotif));
  // The two flags below are added only when true, so the reader of the answer must take a missing
  // key as false.
  for (uint32_t objet : objets.ObjetsDeCategorie(CD_Comportement)) {
    const TypeObjetDossier& ligne = objets.Donnees(objet);
    boost::json::object motif = utilitaireObjets.ArticleToJSON(objet, ligne.Libelle, -1, -1, true);
    if (ligne.DossierObligatoire) motif["dossierObligatoire"] = true;
    if (ligne.PublicationWeb) motif["publication"] = true;
    motifs.push_back(std::move(motif));
  }
  AParametres.FJSONReponse["ListeMotifsExclusion"] = std::move(motifs);

  // What is written above stays in the answer; these returns leave out just the nature list, whose
  // node is not even created.
  if (AParametres.GenreEspace() != Espace_Professeur) return;
  if (!TableDeBase<TXiProfesseur>(base)
           .AutorisationDeProfesseur(AParametres.FParametresSession.FNumeroUtilisateur)
           .AutInternet.AutPunition.SaisiePunitions)
    return;
  auto& natures = TableDeBase<TXiNaturePunition>(base);
  TXmlUtilitaireXi utilitaireNatures(natures, nullptr);
  utilitaireNatures.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  const TNoeudXml liste = TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "ListeNaturePunition");
  // The exclusion from a lesson has a column of its own.
  const uint32_t reservee = natures.GetNatureExclusionCours();
  for (uint32_t nature : natures) {
    if (nature == reservee) continue;
    const TypeNaturePunition& ligne = natures.Donnees(nature);
    TXmlNoeudsReponse::CreerNoeudArticle(utilitaireNatures, liste, "Nature", nature,
                                         static_cast<int64_t>(ligne.GenrePunition),
                                         natures.Libelle(nature, false));
  }
}

}  // namespace calvane
