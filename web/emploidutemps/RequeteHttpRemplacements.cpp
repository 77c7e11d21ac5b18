/*
 * Finds a pupil's lessons that were cancelled while one of their teachers was absent, and nests
 * under each one the lessons that stand in for it. The request gives either a week set or one week
 * number, which becomes a range of year slots used to collect the pupil's lessons with their
 * weeks. Each lesson is then judged week by week through the timetable helper, and one lambda
 * writes the node of both the lost lesson and its substitutes. Durations are summed in slots along
 * the way and turned to text when written.
 */
#include "web/emploidutemps/RequeteHttpRemplacements.h"

#include <algorithm>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Cours.h"
#include "schooldata/visu/RequetesVisu_Places.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using NR = TXmlNoeudsReponse;
using RR = TypeHttpRessource;

// The display kinds of the page: a week grid or a table over a week set.
constexpr int64_t KAffichageTableau = 1;

}  // namespace

void TRequeteHttpRemplacements::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  TUtilitaireHttpEmploiDuTemps& emploiDuTemps = FUtilitaires.EmploiDuTemps();
  auto& tableCours = TableDeBase<TXiCours>(base);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(base);
  auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(base);
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  auto& grille = ParametresDeBase<TParametresGrille>(base);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         grille, annee);
  const TRequetesVisuCours* visuCours = base.Requetes<TRequetesVisuCours>();
  const TRequetesVisuPlaces* visuPlaces = base.Requetes<TRequetesVisuPlaces>();
  // Durations stay slot counts until here; without the display requests the bare number is
  // written, so 4 slots give "4".
  const auto duree = [&](uint32_t APlaces) {
    return visuPlaces ? visuPlaces->TexteDureeDePlaces(APlaces) : std::to_string(APlaces);
  };

  // The display kind, then the weeks asked.
  const TNoeudXml parametres = AParametres.FNoeudParametres;
  const TNoeudXml affichage = NR::Fils(parametres, "Affichage");
  int64_t genre = 0;
  if (affichage && affichage.AttributPresent("G"))
    genre = THttpChaine::StringToInteger(affichage.Attribut("G"));
  // Any other value folds to 0, so from here on the kind is 0 or 1. It chooses which week
  // parameter is read and also which publication option applies.
  if (genre != KAffichageTableau) genre = 0;
  TypeDomaine semaines;
  if (genre == KAffichageTableau) {
    if (const TNoeudXml domaine = NR::Fils(parametres, "Domaine"))
      semaines = THttpChaine::StringCourteToTypeDomaine(domaine.Texte());
  } else if (const TNoeudXml numero = NR::Fils(parametres, "NumeroSemaine")) {
    const int32_t semaine = THttpChaine::StringToInteger(numero.Texte());
    if (semaine > 0) semaines.AjouterSemaine(semaine);
  }
  // No usable week leaves the reply as it is, without even the totals.
  if (semaines.EstVide()) return;
  TDateTime premiereDate = 0;
  TDateTime derniereDate = 0;
  annee.BornesDomaine(semaines, premiereDate, derniereDate);
  const int32_t premiere = places.PremierePlaceDeDate(premiereDate);
  // Last slot of the last day, inclusive: with 20 slots a day and a last day that opens at slot
  // 100, the range ends at 119.
  const int32_t derniere = places.PremierePlaceDeDate(derniereDate) +
                           static_cast<int32_t>(grille.GetPlacesParJour()) - 1;
  if (premiere < 0 || derniere < premiere) return;
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  const bool avecNonRemplace = publication.AfficherNonRemplace(static_cast<uint32_t>(genre));

  TXmlUtilitaireXi coursXml(tableCours, nullptr);
  coursXml.SetXmlDonnee(&xml);
  const uint32_t eleve = AParametres.NumeroMembre;
  const TNoeudXml racine = AParametres.FNoeud;
  // Writes one lesson for one week and returns its node, so that the caller can hang the
  // substitutes and the duration not covered under it.
  const auto noeudCours = [&](const TNoeudXml& AParent, uint32_t ACours, int32_t ASemaine) {
    const TypeCours& ligne = tableCours.Donnees(ACours);
    TNoeudXml noeud = NR::CreerNoeudArticle(coursXml, AParent, "Cours", ACours, ligne.StatutCours);
    NR::CreerDateTime(
        noeud, "Date",
        places.DateHeureDePlace(places.PlaceAnnee(tableCours.PlaceReelle(ligne), ASemaine), false));
    if (visuCours) {
      NR::CreerString(noeud, "HeureDebut", visuCours->HeureCours(ACours, false));
      NR::CreerString(noeud, "HeureFin", visuCours->HeureCours(ACours, true));
      NR::CreerString(noeud, "Duree", visuCours->DureeCours(ACours));
    }
    const TypeDomaine semaine = [&] {
      TypeDomaine domaine;
      domaine.AjouterSemaine(ASemaine);
      return domaine;
    }();
    // The subject is the one this pupil has in the lesson, which can differ from the lesson's own;
    // 0 means none and writes no node.
    if (xml.FMatiere)
      if (const uint32_t matiere = emploiDuTemps.MatiereDuCoursPourRessource(
              ACours, eleve, semaine, RR::HttpRessource_Eleve))
        NR::CreerNoeudArticle(*xml.FMatiere, noeud, "Matiere", matiere);
    const TypeEnsemblesRessources ressources = liens.RessourcesDeCoursParGenre(ACours, semaine);
    if (xml.FProfesseur)
      for (uint32_t professeur : ressources[TypeGenreRessource::Professeur])
        NR::CreerNoeudArticle(*xml.FProfesseur, noeud, "Professeur", professeur);
    return noeud;
  };

  // The pupil's lessons with their weeks, those cancelled or given to substitutes among them.
  auto* coursDEleve = base.Requetes<TRequetesCoursDEleve>();
  if (!coursDEleve) return;
  MappingCardinalDomaine lecons;
  // The slot range is one unbroken span, so lessons of weeks nobody asked for can come back too;
  // the intersection below removes them. Weeks 3 and 7 asked give a span over 3 to 7, and weeks 4
  // to 6 drop out there.
  coursDEleve->CoursDEleveALaPlaceAvecDomaines(eleve, static_cast<uint32_t>(premiere), lecons, 0,
                                               TypeCausesAnnulationCours{},
                                               static_cast<uint32_t>(derniere));
  uint32_t remplacee = 0;
  uint32_t nonAssuree = 0;
  for (uint32_t cours : lecons.Keys()) {
    if (!tableCours.ArticleExiste(cours)) continue;
    const TypeDomaine semainesDuCours = lecons.GetValue(cours) * semaines;
    for (int32_t w = 1; w <= 55; ++w) {
      if (!semainesDuCours.Contient(w)) continue;
      // One week at a time, since the status, the teachers and the substitutes of a lesson can all
      // change from one week to the next.
      TypeDomaine semaine;
      semaine.AjouterSemaine(w);
      if (emploiDuTemps.StatutCoursEnSemaines(cours, semaine) != EnseignementAnnule) continue;
      bool professeurAbsent = false;
      const TypeEnsemblesRessources ressources = liens.RessourcesDeCoursParGenre(cours, semaine);
      // One absent teacher is enough when several share the lesson.
      for (uint32_t professeur : ressources[TypeGenreRessource::Professeur])
        professeurAbsent =
            professeurAbsent || emploiDuTemps.EstProfesseurAbsentAuCours(professeur, cours, w);
      if (!professeurAbsent) continue;
      const std::vector<uint32_t> remplacants =
          substituts.SubstitutsDeCoursDansDomaine(cours, semaine);
      // Decides whether the lesson appears when the school hides what was not replaced: a
      // supervision among the substitutes does not count as a replacement.
      const bool avecRemplacement =
          std::any_of(remplacants.begin(), remplacants.end(), [&](uint32_t ASubstitut) {
            return emploiDuTemps.StatutCoursEnSemaines(ASubstitut, semaine) ==
                   EnseignementRemplacement;
          });
      if (!avecNonRemplace && !avecRemplacement) continue;
      TNoeudXml noeud = noeudCours(racine, cours, w);
      // Slots of the lesson not yet given back, counted down by the replacements below.
      uint32_t reste = tableCours.Donnees(cours).Duree;
      for (uint32_t substitut : remplacants) {
        noeudCours(noeud, substitut, w);
        // Only a replacement gives the lesson back; a supervision or another change does not.
        if (tableCours.Donnees(substitut).StatutCours != EnseignementRemplacement) continue;
        const uint32_t longueur = tableCours.Donnees(substitut).Duree;
        remplacee += longueur;
        // The minimum keeps the unsigned count from wrapping below zero: a lesson of 4 slots with
        // replacements of 3 and 2 goes 4, 1, 0.
        reste -= std::min(reste, longueur);
      }
      nonAssuree += reste;
      if (avecNonRemplace) NR::CreerString(noeud, "DureeNonAssuree", duree(reste));
    }
  }
  // The totals cover the lessons written above and are sent even when they are zero.
  if (avecNonRemplace) NR::CreerString(racine, "DureeNonAssuree", duree(nonAssuree));
  NR::CreerString(racine, "DureeRemplacee", duree(remplacee));
}

}  // namespace calvane
