/*
 * Answers questions about homework books: whether a book counts and may be seen, which pupils a
 * piece of homework concerns, what a content is called and where a joined document has been used.
 * Most answers follow links from row to row: a piece of homework or a document relation leads to
 * its book, the book to a course and a week, and these to a date. The document searches first
 * reduce each use to a set of criteria (resources, classes, subject, date) and then compare it
 * with the criteria of the current book or course. Rows are reached through FSources, and a
 * missing row generally gives false, 0 or an empty result instead of an error. Validity and
 * visibility are separate tests, so callers that need both must ask for both.
 */
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresConfiguration.h"

namespace calvane {

namespace {

// The homework book is the timetable's second use.
constexpr int32_t kContexteCahierDeTexte = 2;

}  // namespace

TRequetesCahierDeTexte::TRequetesCahierDeTexte(const TSourcesRequetesCahierDeTexte& ASources)
    : FSources(ASources) {}

bool TRequetesCahierDeTexte::EstCahierValide(uint32_t ACahier) {
  auto& cahiers = FSources.Cahiers;
  // A detached book is refused here, before its course is read: this test is about books held by a
  // course.
  if (ACahier == 0 || !cahiers.ArticleExiste(ACahier) || cahiers.EstDetache(ACahier)) return false;
  const uint32_t cours = cahiers.Donnees(ACahier).NumeroCours;
  if (cours == 0 || !FSources.Cours.ArticleExiste(cours)) return false;
  const TypeDomaine semaines = FSources.Cours.Donnees(cours).DomaineCours;
  // Weeks that the substitution queries return for cacSubstitut are taken off the course's own
  // weeks. With a course on weeks 3, 4 and 5 and week 4 returned, weeks 3 and 5 remain, so the
  // book of week 4 is not valid.
  const TypeDomaine horsSubstitutions =
      semaines - FSources.Substituts.DomaineAnnuleCours(cours, semaines, {cacSubstitut});
  const int32_t semaine = cahiers.Semaine(ACahier);
  // The week was already tested against the remaining weeks, so the timetable is asked not to
  // verify it again (the false argument).
  return horsSubstitutions.Contient(semaine) &&
         FSources.EmploiDuTemps.EstCoursUtilisable(cours, semaine, false, kContexteCahierDeTexte);
}

// Visible means published, or the course has ended. Validity is not looked at here, and a book
// whose course row is missing is never visible.
bool TRequetesCahierDeTexte::EstCahierVisible(uint32_t ACahier) {
  auto& cahiers = FSources.Cahiers;
  if (!cahiers.ArticleExiste(ACahier)) return false;
  const TypeCahierDeTexte& cahier = cahiers.Donnees(ACahier);
  if (!FSources.Cours.ArticleExiste(cahier.NumeroCours)) return false;
  const TypePlaceEtDuree placeEtDuree = FSources.Cours.PlaceEtDuree(cahier.NumeroCours);
  // The last place the course occupies gives its end: a course at place 10 lasting 4 places ends
  // with place 13. Without the -1 the book would open one place too late.
  const uint32_t dernierePlace = FSources.Places.PlaceAnnee(
      placeEtDuree.Place + placeEtDuree.Duree - 1, cahiers.Semaine(ACahier));
  const TDateTime fin = FSources.Places.DateHeureDePlace(dernierePlace, true);
  // FMaintenant replaces the system clock when it is set, which lets the current moment be fixed.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // The comparison includes the end itself: an unpublished book becomes visible at the very moment
  // the course finishes.
  return cahier.Publie || maintenant >= fin;
}

// The date of the book's course in the book's week. It is 0 when the book or its course is
// missing, so a caller that needs a real date should establish validity first.
TDateTime TRequetesCahierDeTexte::DateDuCahier(uint32_t ACahier) {
  auto& cahiers = FSources.Cahiers;
  if (ACahier == 0 || !cahiers.ArticleExiste(ACahier)) return 0;
  const uint32_t cours = cahiers.Donnees(ACahier).NumeroCours;
  if (cours == 0 || !FSources.Cours.ArticleExiste(cours)) return 0;
  return FSources.RequetesCours.DateHeureDeCoursEnSemaine(cours, cahiers.Semaine(ACahier), false,
                                                          false);
}

uint32_t TRequetesCahierDeTexte::CahierDeTravail(uint32_t ATravail) {
  return FSources.RelationsElements.CahierDeTexteDElement(tGECDT_TravailAFaire, ATravail);
}

// Despite the name, the Publie flag is not required: an unpublished book also counts once its
// course is over, because the test goes through EstCahierVisible.
bool TRequetesCahierDeTexte::AvecCahierPublie(uint32_t ACours, int32_t ASemaine) {
  const uint32_t cahier = FSources.Cahiers.CahierDeCoursEtSemaine(ACours, ASemaine);
  return cahier != 0 && EstCahierValide(cahier) && EstCahierVisible(cahier);
}

bool TRequetesCahierDeTexte::EstCategorieSupprimable(uint32_t ACategorie) {
  // The table's own condition is not enough: a category that a lesson content still uses must
  // stay, or that content would refer to a missing row.
  return FSources.Categories.EstSupprimable(ACategorie) &&
         FSources.Contenus.ContenusDeCategorie(ACategorie).empty();
}

bool TRequetesCahierDeTexte::TravailConcerneEleve(uint32_t ATravail, uint32_t AEleve) {
  if (!FSources.Travaux.ArticleExiste(ATravail)) return false;
  const uint32_t cahier = CahierDeTravail(ATravail);
  if (!FSources.Cahiers.ArticleExiste(cahier)) return false;
  const uint32_t cours = FSources.Cahiers.Donnees(cahier).NumeroCours;
  const TDateTime date = DateDuCahier(cahier);
  // Attending the course on the book's date is required even of a pupil named for the homework, so
  // a relation kept after the pupil left the course does not count by itself.
  if (!FSources.CoursDEleve.EleveSuitCoursALaDate(AEleve, cours, 0, date)) return false;
  return FSources.RelationsEleves.EstPourTousLesEleves(ATravail) ||
         FSources.RelationsEleves.RelationDeTravailAFaireEtEleve(ATravail, AEleve) != 0;
}

// The pupils a piece of homework is for; empty when its book is not valid. Pupils named one by one
// are returned as recorded, without the attendance test that TravailConcerneEleve makes.
std::vector<uint32_t> TRequetesCahierDeTexte::ElevesDeTravail(uint32_t ATravail) {
  const uint32_t cahier = CahierDeTravail(ATravail);
  if (!EstCahierValide(cahier)) return {};
  if (!FSources.RelationsEleves.EstPourTousLesEleves(ATravail))
    return FSources.RelationsEleves.ElevesDeTravailAFaire(ATravail);
  const TDateTime date = DateDuCahier(cahier);
  // The same date serves as start and end, so only the pupils of the course on that day are taken,
  // not those of the whole year. The validity test above ensures that the book and course rows
  // exist.
  return FSources.CoursDEleve
      .ElevesDeCoursEntreDates(FSources.Cahiers.Donnees(cahier).NumeroCours, 0, date, date)
      .Items();
}

bool TRequetesCahierDeTexte::TravailConcerneClasse(uint32_t AClasse, uint32_t ATravail) {
  // Homework given to all pupils is accepted at once, without looking at the class or its pupils.
  if (FSources.RelationsEleves.EstPourTousLesEleves(ATravail)) return true;
  if (!FSources.Travaux.ArticleExiste(ATravail)) return false;
  // The class is taken as it stands on the homework's own date, not on the date of the book that
  // gave it. One named pupil in the class on that day is enough.
  const TDateTime date = FSources.Travaux.Donnees(ATravail).Date;
  for (uint32_t eleve : FSources.Eleves.ElevesDeClasse(AClasse, false, date, date).Items())
    if (FSources.RelationsEleves.RelationDeTravailAFaireEtEleve(ATravail, eleve) != 0) return true;
  return false;
}

bool TRequetesCahierDeTexte::EstCoursSaisissable(uint32_t ACours, int32_t ASemaine,
                                                 bool AVerifierSemaine) {
  if (ACours == 0 || !FSources.EmploiDuTemps.EstCoursUtilisable(ACours, ASemaine, AVerifierSemaine,
                                                                kContexteCahierDeTexte))
    return false;
  const uint32_t cahier = FSources.Cahiers.CahierDeCoursEtSemaine(ACours, ASemaine);
  // A usable course without a book can be filled in. With a book, entry is refused only when both
  // conditions hold: the configuration locks visaed books and this one has a visa.
  return cahier == 0 || !FSources.Configuration.GetVerrouillerCDTVises() ||
         !FSources.Visas.EstVise(cahier);
}

std::vector<uint32_t> TRequetesCahierDeTexte::TravauxDEleveEntreDates(uint32_t AEleve,
                                                                      TDateTime ADebut,
                                                                      TDateTime AFin) {
  std::vector<uint32_t> travaux;
  for (uint32_t travail : FSources.Travaux.TravauxEntreDates(ADebut, AFin)) {
    const uint32_t cahier = CahierDeTravail(travail);
    // Both tests are needed: a published book may belong to a cancelled week, and a valid one may
    // not be open yet. They also filter out homework without a valid book before the pupil test,
    // which reads the course.
    if (EstCahierVisible(cahier) && EstCahierValide(cahier) &&
        TravailConcerneEleve(travail, AEleve))
      travaux.push_back(travail);
  }
  // The order is by row number, not by date; callers that show homework by day have to sort again.
  std::sort(travaux.begin(), travaux.end());
  return travaux;
}

std::vector<uint32_t> TRequetesCahierDeTexte::TravauxDEleveDeMatierePourDate(uint32_t AEleve,
                                                                             uint32_t AMatiere,
                                                                             TDateTime ADate) {
  std::vector<uint32_t> travaux;
  for (uint32_t travail : TravauxDEleveEntreDates(AEleve, ADate, ADate)) {
    // The book and course are read without checks because TravauxDEleveEntreDates kept only
    // homework whose book is valid, which implies that both rows exist. Its ascending order is
    // kept too.
    const uint32_t cours = FSources.Cahiers.Donnees(CahierDeTravail(travail)).NumeroCours;
    if (FSources.Cours.NumeroMatiere(cours) == AMatiere) travaux.push_back(travail);
  }
  return travaux;
}

// Builds the label from the inside out: the title, then the folder in front, then the parent
// folder in front of both. Title "Vectors" in folder "Geometry" under "Term 1" gives "Term 1 -
// Geometry : Vectors". If "Geometry" had no title, the result would be "Term 1 - Vectors". A
// missing content gives an empty label.
std::string TRequetesCahierDeTexte::LibelleContenu(uint32_t AContenu,
                                                   TypeOptionTitreContenu AOption) {
  const TypeContenuDeCours* contenu =
      AContenu == 0 ? nullptr : FSources.Contenus.Article(AContenu, 0);
  if (!contenu) return {};
  std::string libelle = contenu->Titre;
  if (AOption == tOTC_Titre) return libelle;
  auto titreDossier = [this](uint32_t ADossier) -> std::string {
    const TypeDossierProgression* dossier =
        ADossier == 0 ? nullptr : FSources.Dossiers.Article(ADossier, 0);
    return dossier ? dossier->Titre : std::string();
  };
  const uint32_t dossier =
      FSources.ElementsDossiers.DossierDElement(AContenu, tGECDT_ContenuDeCours);
  const std::string titre = titreDossier(dossier);
  if (!titre.empty()) libelle = titre + " : " + libelle;
  // An untitled sub-folder still names its titled parent.
  if (AOption == tOTC_DossierSousDossierTitre && dossier != 0) {
    const std::string titrePere = titreDossier(FSources.RelationsDossiers.DossierPere(dossier));
    if (!titrePere.empty()) libelle = titrePere + " - " + libelle;
  }
  return libelle;
}

TDateTime TRequetesCahierDeTexte::DateHeureDeDetachementEnSemaine(uint32_t ADetachement,
                                                                  int32_t ASemaine, bool AFin,
                                                                  bool AAvecHeure) {
  const TypeDetachementCDT* detachement =
      ADetachement == 0 ? nullptr : FSources.Detachements.Article(ADetachement, 0);
  if (!detachement) return 0;
  // For the end, the last slot is used: place 20 with a duration of 3 gives 22. A zero duration
  // keeps the place itself, since the subtraction would otherwise step back to the slot before.
  const uint32_t creneau = AFin && detachement->Duree > 0
                               ? detachement->Place + detachement->Duree - 1
                               : detachement->Place;
  const uint32_t place = FSources.Places.PlaceAnnee(creneau, ASemaine);
  // AFin also chooses which edge of the slot the time is taken from; without the time, only the
  // day of the chosen slot matters.
  return AAvecHeure ? FSources.Places.DateHeureDePlace(place, AFin)
                    : FSources.Places.DateDePlace(place);
}

TypeEnsembleCardinal TRequetesCahierDeTexte::CahiersDetachesDeRessource(TypeGenreRessource AGenre,
                                                                        uint32_t ARessource,
                                                                        const TypeDomaine& ADomaine,
                                                                        bool ATousDomaines) {
  TypeEnsembleCardinal cahiers;
  for (uint32_t detachement : FSources.RessourcesDetachements.DetachementsDeRessource(
           AGenre, ARessource, ATousDomaines, ADomaine))
    for (uint32_t cahier : FSources.Cahiers.CahiersDeDetachement(detachement)) cahiers.Add(cahier);
  return cahiers;
}

TypeCriteresRechercheDJCahier TRequetesCahierDeTexte::CriteresDeCours(uint32_t ACours,
                                                                      int32_t ASemaine,
                                                                      uint32_t ARessource) {
  TypeCriteresRechercheDJCahier criteres;
  // Without a course or a positive week, the criteria stay at their defaults.
  // DocumentUtiliseAilleurs still compares such criteria, so they act as an empty public and no
  // subject rather than as an error.
  if (ACours == 0 || !FSources.Cours.ArticleExiste(ACours) || ASemaine <= 0) return criteres;
  // A domain of this single week limits the resources to those the course has in that week.
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  criteres.Ressources = FSources.RelationsCours.RessourcesDeCoursParGenre(ACours, semaine);
  criteres.Classes = criteres.Ressources[TypeGenreRessource::Classe];
  // A course may hold only parts of a class. Adding the class of each part lets the public be
  // compared by class as well; a part whose row is gone is passed over.
  for (uint32_t partie : criteres.Ressources[PartieDivision])
    if (FSources.Parties.ArticleExiste(partie))
      criteres.Classes.Add(FSources.Parties.NumeroClasse(partie));
  // The whole year.
  static const TypeDateEffet kAnneeCahierDeTexte{};
  criteres.NumeroMatiere = FSources.CoursDeRessource.MatiereDeCoursPourRessource(
      kAnneeCahierDeTexte, ACours, semaine, ARessource, Professeur);
  // The subject taught by the given teacher comes first, and the course's own subject is used only
  // when that search gives 0.
  if (criteres.NumeroMatiere == 0) criteres.NumeroMatiere = FSources.Cours.NumeroMatiere(ACours);
  criteres.Date = FSources.RequetesCours.DateHeureDeCoursEnSemaine(ACours, ASemaine, false, false);
  return criteres;
}

// The counterpart of CriteresDeCours for a detachment. The subject is read from the detachment
// row, so the resource in the last parameter has no effect and is left unnamed.
TypeCriteresRechercheDJCahier TRequetesCahierDeTexte::CriteresDeDetachement(uint32_t ADetachement,
                                                                            int32_t ASemaine,
                                                                            uint32_t) {
  TypeCriteresRechercheDJCahier criteres;
  const TypeDetachementCDT* detachement =
      ADetachement == 0 ? nullptr : FSources.Detachements.Article(ADetachement, 0);
  if (!detachement || ASemaine <= 0) return criteres;
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  criteres.Ressources =
      FSources.RessourcesDetachements.RessourcesDeDetachementParGenre(ADetachement, semaine);
  criteres.Classes = criteres.Ressources[TypeGenreRessource::Classe];
  for (uint32_t partie : criteres.Ressources[PartieDivision])
    if (FSources.Parties.ArticleExiste(partie))
      criteres.Classes.Add(FSources.Parties.NumeroClasse(partie));
  criteres.NumeroMatiere = detachement->NumeroMatiere;
  criteres.Date = DateHeureDeDetachementEnSemaine(ADetachement, ASemaine, false, false);
  return criteres;
}

TypeCriteresRechercheDJCahier TRequetesCahierDeTexte::CriteresDeCahier(uint32_t ACahier,
                                                                       uint32_t ARessource) {
  const TypeCahierDeTexte* cahier = ACahier == 0 ? nullptr : FSources.Cahiers.Article(ACahier, 0);
  if (!cahier) return {};
  uint32_t detachement = 0;
  const int32_t semaine = FSources.Cahiers.Semaine(ACahier);
  // A detached book takes its resources, subject and date from its detachment; other books take
  // them from their course. The week comes from the book in both cases.
  if (FSources.Cahiers.DetachementDeCahier(ACahier, detachement))
    return CriteresDeDetachement(detachement, semaine, ARessource);
  return CriteresDeCours(cahier->NumeroCours, semaine, ARessource);
}

// Only the subject is filled in: a progression has no public or date here, which is why the
// document searches treat its uses apart.
TypeCriteresRechercheDJCahier TRequetesCahierDeTexte::CriteresDeProgression(uint32_t AProgression) {
  TypeCriteresRechercheDJCahier criteres;
  const TypeProgression* progression =
      AProgression == 0 ? nullptr : FSources.Progressions.Article(AProgression, 0);
  if (progression) criteres.NumeroMatiere = progression->NumeroMatiere;
  return criteres;
}

uint32_t TRequetesCahierDeTexte::CahierDeRelationDocument(uint32_t ARelation) {
  const TypeRelationDocumentJointTAF* relation =
      ARelation == 0 ? nullptr : FSources.RelationsDocuments.Article(ARelation, 0);
  if (!relation) return 0;
  // The kind and number together designate the element, since a content and a piece of homework
  // can have the same number. The two tables take them in opposite orders: kind first here, number
  // first in ProgressionDeRelationDocument.
  return FSources.RelationsElements.CahierDeTexteDElement(relation->GenreElementCDT,
                                                          relation->NumeroElementCDT);
}

uint32_t TRequetesCahierDeTexte::ProgressionDeRelationDocument(uint32_t ARelation) {
  const TypeRelationDocumentJointTAF* relation =
      ARelation == 0 ? nullptr : FSources.RelationsDocuments.Article(ARelation, 0);
  if (!relation) return 0;
  return FSources.ElementsDossiers.ProgressionDElement(relation->NumeroElementCDT,
                                                       relation->GenreElementCDT);
}

TypeCriteresRechercheDJCahier TRequetesCahierDeTexte::CriteresCourants(uint32_t ARessource,
                                                                       uint32_t ACahier,
                                                                       uint32_t ACours,
                                                                       int32_t ASemaine) {
  // A book, when given, decides alone: the course and week are then ignored. They serve when no
  // book exists yet.
  return ACahier != 0 ? CriteresDeCahier(ACahier, ARessource)
                      : CriteresDeCours(ACours, ASemaine, ARessource);
}

bool TRequetesCahierDeTexte::DocumentUtiliseAilleurs(uint32_t ADocument, uint32_t ARessource,
                                                     uint32_t ACahier, uint32_t ACours,
                                                     int32_t ASemaine, bool AMemeMatiere,
                                                     bool AMemePublic, TDateTime APremiereDate,
                                                     TDateTime ADerniereDate) {
  if (ADocument == 0 || !FSources.Documents.ArticleExiste(ADocument)) return false;
  const TypeCriteresRechercheDJCahier courant =
      CriteresCourants(ARessource, ACahier, ACours, ASemaine);
  for (uint32_t relation : FSources.RelationsDocuments.RelationsDeDocument(ADocument)) {
    bool testPublic = AMemePublic;
    bool testDate = true;
    TypeCriteresRechercheDJCahier utilisation;
    if (const uint32_t cahier = CahierDeRelationDocument(relation); cahier != 0) {
      utilisation = CriteresDeCahier(cahier, ARessource);
    } else {
      const uint32_t progression = ProgressionDeRelationDocument(relation);
      utilisation = CriteresDeProgression(progression);
      // For a progression, only the subject can still rule the use out. If AMemeMatiere is false,
      // a single use in a progression therefore makes the answer true, whatever public and dates
      // were asked for.
      if (progression != 0) testPublic = testDate = false;
    }
    const bool memeMatiere = courant.NumeroMatiere == utilisation.NumeroMatiere;
    bool correspond = true;
    if (AMemeMatiere) correspond = memeMatiere;
    if (correspond && testPublic)
      correspond = FSources.EmploiDuTemps.MemePublic(courant.Ressources, courant.Classes,
                                                     utilisation.Ressources);
    // Both bounds are included, so a use dated exactly on the first or last date matches.
    if (correspond && testDate)
      correspond = APremiereDate <= utilisation.Date && utilisation.Date <= ADerniereDate;
    if (correspond) return true;
  }
  return false;
}

TDateTime TRequetesCahierDeTexte::DateDerniereUtilisationDocument(uint32_t ADocument,
                                                                  uint32_t ARessource,
                                                                  uint32_t ACahier, uint32_t ACours,
                                                                  int32_t ASemaine) {
  if (ADocument == 0 || !FSources.Documents.ArticleExiste(ADocument)) return 0;
  const TDateTime courante = CriteresCourants(ARessource, ACahier, ACours, ASemaine).Date;
  TDateTime derniere = 0;
  for (uint32_t relation : FSources.RelationsDocuments.RelationsDeDocument(ADocument)) {
    TDateTime date = 0;
    if (const uint32_t cahier = CahierDeRelationDocument(relation); cahier != 0)
      date = CriteresDeCahier(cahier, ARessource).Date;
    else if (ProgressionDeRelationDocument(relation) != 0)
      date = courante;
    // Keeps the latest date that does not pass the current one. For uses at 100, 120 and 150 with
    // a current date of 130, the result is 120; it is 0 when no use qualifies.
    if (date > derniere && date <= courante) derniere = date;
  }
  return derniere;
}

bool TRequetesCahierDeTexte::EstProgressionSansDossier(uint32_t AProgression) {
  // A progression that does not exist answers false, so true means that the row is there and has
  // no root folder.
  return AProgression != 0 && FSources.Progressions.ArticleExiste(AProgression) &&
         FSources.Dossiers.DossiersRacines(AProgression).empty();
}

}  // namespace calvane
