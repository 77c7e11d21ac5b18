/*
 * Answers a teacher's request for the roll of one lesson on one day by writing a few settings and
 * then a pupil list into the response tree. The lesson number is resolved and checked against the
 * session's user before this method writes anything, so a refusal adds no partial content. The
 * date then serves two ends: its whole day drives the grid place and the pupil query, while the
 * untruncated value goes to the shared absence utility that writes each pupil.
 */
#include "web/viescolaire/RequeteHttpAbsenceMobileFeuilleAppel.h"

#include <cmath>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/AffichageListeAppelProf.h"
#include "web/viescolaire/LecteurParametresAppel.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

void TRequeteHttpAbsenceMobileFeuilleAppel::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  // A lesson's number is deciphered by its own table.
  TXmlUtilitaireXi utilitaireCours(TableDeBase<TXiCours>(base), nullptr);
  utilitaireCours.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  // Zero is taken as no lesson: it skips the check below and later ends the answer with an empty
  // pupil list instead of an exception.
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "Cours");
  // A teacher calls the roll of his own lessons only, whatever lesson the browser names.
  if (cours != 0 &&
      !TableDeBase<TXiRelationCoursRessource>(base).ProfesseursDeCours(cours).Contains(
          AParametres.FParametresSession.FNumeroUtilisateur))
    throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Cours");
  const TDateTime date = lecteur.Date("Date");
  // May be null when the base holds no absence parameters; the duration then falls back to 0 and
  // the deletion right to false.
  const auto* absences = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(base);
  TXmlNoeudsReponse::CreerCardinal(AParametres.FNoeud, "DureeRetard",
                                   absences ? absences->GetDureeRetardDefaut() : 0);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         ParametresDeBase<TParametresGrille>(base),
                         ParametresDeBase<TParametresAnnee>(base));
  // The sheet's grid starts at the start of the day.
  const TDateTime jour = std::floor(date);
  // For a date of 45000.35, jour is 45000.0, so the hour sent with the request does not shift this
  // place.
  TXmlNoeudsReponse::CreerCardinal(AParametres.FNoeud, "PlaceGrilleDebut",
                                   places.PlaceDeDateHeure(jour));
  TXmlNoeudsReponse::CreerBoolean(AParametres.FNoeud, "AvecSuppressionAutreAbsence",
                                  absences && absences->GetAutorisationProfASupprimerAbsenceVS());
  const TNoeudXml liste = TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "ListeEleves");
  auto* coursDEleve = base.Requetes<TRequetesCoursDEleve>();
  // The list node already exists here, so the client gets an empty ListeEleves, not a missing one.
  if (cours == 0 || !coursDEleve) return;
  // The mobile sheet has no columns: the pupils' lines stand on an empty display table.
  const TAffichageListeAppelProf vide(base);
  // The same day as both bounds keeps only the pupils the lesson has that day.
  for (uint32_t eleve : coursDEleve->ElevesDeCoursEntreDates(cours, {}, jour, jour))
    FUtilitaires.Absence().AjouterEleve(AffichageSaisieAbsences_Journee, AParametres, date, eleve,
                                        liste, nullptr, vide);
}

}  // namespace calvane
