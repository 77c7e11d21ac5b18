/*
 * Lists a pupil's correspondence book as "Observation" nodes in one shared list, built in two
 * passes. The first walks a display table filled for the pupil and adds text, viewing state and
 * author; the second asks the observation table for the missing-book entries of the school year
 * and gives them a date alone. The node's genre tells the two kinds apart.
 */
#include "web/viescolaire/RequeteHttpSaisieCarnetCorrespondance.h"

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/AffichageListeObservation.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// The author of an observation: named and identified when a teacher or a staff member.
void AjouterDemandeur(const TXmlDonnee& AXml, const TNoeudXml& AParent,
                      const TypeAffObservation& ALigne) {
  // Any other kind of author leaves the pointer null and takes the plain node at the end.
  const TXmlUtilitaireXi* utilitaire = ALigne.GenreIndividu == GIA_Professeur  ? AXml.FProfesseur
                                       : ALigne.GenreIndividu == GIA_Personnel ? AXml.FPersonnel
                                                                               : nullptr;
  // An author whose record no longer exists also falls through, so the name kept on the line is
  // still shown.
  if (utilitaire && utilitaire->Xi().ArticleExiste(ALigne.NumeroIndividu)) {
    X::CreerNoeudArticle(*utilitaire, AParent, "Demandeur", ALigne.NumeroIndividu,
                         ALigne.GenreIndividu, ALigne.Redacteur);
    return;
  }
  // Carries the genre and the name but no record number.
  TNoeudXml demandeur = X::CreerNoeud(AParent, "Demandeur", ALigne.GenreIndividu);
  demandeur.SetAttribut("L", ALigne.Redacteur);
}

}  // namespace

void TRequeteHttpSaisieCarnetCorrespondance::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const uint32_t eleve =
      TLecteurParametresAppel(AParametres.FNoeudParametres).Ligne(xml.FEleve, "Eleve");
  // Created before the pupil is tested, so a pupil number of 0 gives an empty list rather than no
  // list.
  const TNoeudXml liste = X::CreerNoeud(AParametres.FNoeud, "ListeObservations");
  if (eleve == 0) return;
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(base);
  TXmlUtilitaireXi utilitaire(observations, nullptr);
  utilitaire.SetXmlDonnee(&xml);
  // Built for this call only.
  TAffichageListeObservation table(base);
  table.Remplir(eleve);
  for (size_t rang = 1; rang <= table.Nombre(); ++rang) {
    const TypeAffObservation& ligne = table.Ligne(rang);
    const TNoeudXml element = X::CreerNoeudArticle(
        utilitaire, liste, "Observation", ligne.NumeroObservationIndElv, OVS_ObservationParent);
    X::CreerString(element, "Commentaire", ligne.Commentaire);
    X::CreerDateTime(element, "Date", ligne.Date);
    // Unseen, the date gives way to false.
    if (ligne.DTVisuWeb > 0)
      X::CreerDateTime(element, "VisuWeb", ligne.DTVisuWeb);
    else
      X::CreerBoolean(element, "VisuWeb", false);
    X::CreerBoolean(element, "estPubliee", ligne.PublieeWeb);
    AjouterDemandeur(xml, element, ligne);
  }
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // Both bounds are cut to whole days: a last date of 45500.75 is passed as 45500.
  for (uint32_t defaut : observations.ObservationsDeGenreDEleveEntreJours(
           eleve, OVS_DefautCarnet, std::floor(annee.GetPremiereDate()),
           std::floor(annee.GetDerniereDate()))) {
    const TNoeudXml element =
        X::CreerNoeudArticle(utilitaire, liste, "Observation", defaut, OVS_DefautCarnet);
    X::CreerDateTime(element, "Date", observations.Donnees(defaut).DTObservation);
  }
}

}  // namespace calvane
