/*
 * Finds the agenda events a user sees over a period. EvenementsDeRessource is the entry for a
 * user: it applies the agenda rights, then gathers events by addressee, by class and by author.
 * The finders meet in EvenementDansPeriode, which takes its days from DatesEvenement, so an event
 * of a placed council is filtered on the council's date and not on its own. Gathered lists may
 * hold an event several times until TrierSansDoublonsAgenda is called at the end.
 */
#include "schooldata/internet/Requetes_Agenda.h"

#include <algorithm>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"

namespace calvane {

namespace {

// The sort has to come first, as std::unique removes adjacent equals only: 7, 3, 7 becomes 3, 7, 7
// and then 3, 7.
void TrierSansDoublonsAgenda(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// Keeps duplicates and order; the caller sorts once after the last addition.
void AjouterEvenementsAgenda(std::vector<uint32_t>& AListe, const std::vector<uint32_t>& AAutres) {
  AListe.insert(AListe.end(), AAutres.begin(), AAutres.end());
}

}  // namespace

// The order of the tests matters: the resource number stands for a council only when
// EstEvenementConseil holds, so DateHeureConseil comes last and is not asked about another kind of
// resource. A council whose date and time are 0 counts as not placed.
bool TRequetesAgenda::EstEvenementDeConseilPlace(uint32_t AEvenement) {
  const uint32_t conseil = FSources.Evenements.RessourceAgenda(AEvenement);
  return conseil != 0 && FSources.Evenements.EstEvenementConseil(AEvenement) &&
         FSources.Conseils.DateHeureConseil(conseil) != 0;
}

uint32_t TRequetesAgenda::ConseilDEvenement(uint32_t AEvenement) {
  return EstEvenementDeConseilPlace(AEvenement) ? FSources.Evenements.RessourceAgenda(AEvenement)
                                                : 0;
}

// A placed council wins over the dates in the event's row, which are then not read at all. A
// council event that is not placed falls back on its own row like any other event.
bool TRequetesAgenda::DatesEvenement(uint32_t AEvenement, TDateTime& APremierJour,
                                     TDateTime& ADernierJour, TDateTime& AHeureDebut,
                                     TDateTime& AHeureFin) {
  // Reset before any lookup, so that values left by the caller do not survive when no row is
  // found.
  APremierJour = ADernierJour = AHeureDebut = AHeureFin = 0;
  if (const uint32_t conseil = ConseilDEvenement(AEvenement); conseil != 0) {
    APremierJour = ADernierJour = FSources.Conseils.DateConseil(conseil);
    AHeureDebut = FSources.Conseils.HeureDebutConseil(conseil);
    AHeureFin = FSources.Conseils.HeureFinConseil(conseil);
  } else if (const TypeInternetEvenement* evenement =
                 AEvenement == 0 ? nullptr : FSources.Evenements.Article(AEvenement, 0)) {
    APremierJour = evenement->DateDeDebut;
    ADernierJour = evenement->DateDeFin;
    AHeureDebut = evenement->HeureDeDebut;
    AHeureFin = evenement->HeureDeFin;
  }
  // The hours do not count: an event with both days but hours at 0 still answers true.
  return APremierJour > 0 && ADernierJour > 0;
}

// The event must have both days and they must be in order; the hours are fetched because
// DatesEvenement gives them, but are not compared.
bool TRequetesAgenda::EvenementDansPeriode(uint32_t AEvenement, TDateTime APremierJour,
                                           TDateTime ADernierJour) {
  TDateTime debut = 0, fin = 0, heureDebut = 0, heureFin = 0;
  if (!DatesEvenement(AEvenement, debut, fin, heureDebut, heureFin) || debut > fin) return false;
  // The first two tests catch an event with an end inside the period; the others catch an event
  // that surrounds it. With an event on days 10 to 20 and a period of 12 to 15, neither 10 nor 20
  // is inside, but 10 <= 12 <= 20 holds. A period of 20 to 25 matches too, through the shared day
  // 20.
  return (APremierJour <= debut && debut <= ADernierJour) ||
         (APremierJour <= fin && fin <= ADernierJour) ||
         (debut <= APremierJour && APremierJour <= fin) ||
         (debut <= ADernierJour && ADernierJour <= fin);
}

std::vector<uint32_t> TRequetesAgenda::EvenementsDePeriode(TDateTime APremierJour,
                                                           TDateTime ADernierJour) {
  std::vector<uint32_t> evenements;
  // Goes through the whole table and works out the dates of each event, so the cost grows with the
  // table and not with the period.
  for (uint32_t evenement : FSources.Evenements)
    if (EvenementDansPeriode(evenement, APremierJour, ADernierJour))
      evenements.push_back(evenement);
  return evenements;
}

// The number alone does not identify an author: AGenreIndividu goes with it, as a teacher and a
// staff member are looked up under different kinds.
std::vector<uint32_t> TRequetesAgenda::EvenementsDAuteurDansPeriode(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu, TDateTime APremierJour,
    TDateTime ADernierJour) {
  std::vector<uint32_t> evenements;
  for (uint32_t evenement : FSources.Evenements.EvenementsDAuteur(ANumeroIndividu, AGenreIndividu))
    if (EvenementDansPeriode(evenement, APremierJour, ADernierJour))
      evenements.push_back(evenement);
  TrierSansDoublonsAgenda(evenements);
  return evenements;
}

std::vector<uint32_t> TRequetesAgenda::EvenementsDePublic(uint32_t APublic,
                                                          TypeGenreInternetPublic AGenre,
                                                          TDateTime APremierJour,
                                                          TDateTime ADernierJour) {
  std::vector<uint32_t> evenements;
  // A relation row only carries the event's number; the event itself is dated through
  // EvenementDansPeriode, which refuses 0 and events without a row.
  for (uint32_t relation : FSources.Publics.RelationsDePublic(APublic, AGenre)) {
    const uint32_t evenement = FSources.Publics.Donnees(relation).NumeroInternetEvenement;
    if (EvenementDansPeriode(evenement, APremierJour, ADernierJour))
      evenements.push_back(evenement);
  }
  // A class sees the events of its councils without being addressed.
  if (AGenre == InternetPublic_Classe)
    for (uint32_t conseil : FSources.Conseils.ConseilsDeClasse(APublic))
      for (uint32_t evenement :
           FSources.Evenements.EvenementsDeRessource(conseil, GIE_ConseilDeClasse))
        if (EvenementDansPeriode(evenement, APremierJour, ADernierJour))
          evenements.push_back(evenement);
  // An event addressed to a class and also tied to one of its councils was added twice above.
  TrierSansDoublonsAgenda(evenements);
  return evenements;
}

// Works in two stages: the classes and groups are those of the whole period, then each event is
// checked against the membership on its own days. A pupil who changes class during the period can
// thus have both classes searched, without getting all the events of each.
std::vector<uint32_t> TRequetesAgenda::EvenementsDEleve(uint32_t AEleve,
                                                        TypeGenreInternetPublic AGenre,
                                                        TDateTime APremierJour,
                                                        TDateTime ADernierJour) {
  std::vector<uint32_t> evenements;
  // Each event of the resource that is meant for AGenre, while the pupil belonged to it.
  auto retenir = [&](uint32_t ARessource, TypeGenreInternetPublic APublic, auto AEstMembre) {
    for (uint32_t evenement : EvenementsDePublic(ARessource, APublic, APremierJour, ADernierJour)) {
      // EvenementsDePublic selects by class or group only, so the row is needed to see whether the
      // event is meant for AGenre. This also applies to council events, which a class gets without
      // a relation.
      const TypeInternetEvenement* article = FSources.Evenements.Article(evenement, 0);
      TDateTime debut = 0, fin = 0, heureDebut = 0, heureFin = 0;
      if (!article || !article->ListePublics.Contient(AGenre) ||
          !DatesEvenement(evenement, debut, fin, heureDebut, heureFin))
        continue;
      // The days passed are those of DatesEvenement, so for a placed council the membership is
      // judged on the council's date.
      if (AEstMembre(ARessource, debut, fin)) evenements.push_back(evenement);
    }
  };
  for (uint32_t classe : FSources.Eleves.ClassesDEleve(AEleve, APremierJour, ADernierJour))
    retenir(classe, InternetPublic_Classe, [&](uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
      return FSources.Eleves.EleveDansClasse(AEleve, AClasse, 0, ADebut, AFin);
    });
  for (uint32_t groupe : FSources.Eleves.GroupesDEleve(AEleve, 0, APremierJour, ADernierJour))
    retenir(groupe, InternetPublic_Groupe, [&](uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) {
      return FSources.Eleves.EleveDansGroupe(AEleve, AGroupe, 0, ADebut, AFin);
    });
  // The same event can come through a class and through a group.
  TrierSansDoublonsAgenda(evenements);
  return evenements;
}

// The kind of public decides both the meaning of AUtilisateur and the rights asked. Teachers and
// staff have two rights: one opens the agenda, the other narrows it to their own events. Without
// the first the answer is empty.
std::vector<uint32_t> TRequetesAgenda::EvenementsDeRessource(uint32_t AUtilisateur,
                                                             TypeGenreInternetPublic AGenre,
                                                             TDateTime APremierJour,
                                                             TDateTime ADernierJour,
                                                             uint8_t AModeAcces) {
  std::vector<uint32_t> evenements;
  switch (AGenre) {
    case InternetPublic_Professeur: {
      if (!FSources.Autorisations.ProfAccesAgenda(AUtilisateur)) break;
      // An unrestricted teacher gets the whole agenda of the period, in table order, since this
      // return skips the final sort.
      if (!FSources.Autorisations.ProfUniquementMesEvenements(AUtilisateur, AModeAcces))
        return EvenementsDePeriode(APremierJour, ADernierJour);
      evenements = EvenementsDePublic(AUtilisateur, AGenre, APremierJour, ADernierJour);
      // No dates are passed, so the classes do not depend on the period asked. The sets also let
      // in lessons in state APoser or with status EnseignementAnnule.
      const TypeEnsembleCardinal classes = FSources.Equipes.ClassesDeProfesseur(
          AUtilisateur, false, TypeEnsembleEtatsCours{EnEchec, Impose, Pose, APoser},
          TypeEnsembleStatut{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                             EnseignementAnnule},
          true, true, true);
      // Unlike the pupils' path, the class events are taken whatever their ListePublics holds.
      for (uint32_t classe : classes)
        AjouterEvenementsAgenda(evenements, EvenementsDePublic(classe, InternetPublic_Classe,
                                                               APremierJour, ADernierJour));
      // Adds the teacher's own events, which need not be addressed to him or to his classes.
      AjouterEvenementsAgenda(evenements, EvenementsDAuteurDansPeriode(AUtilisateur, GIA_Professeur,
                                                                       APremierJour, ADernierJour));
      break;
    }
    case InternetPublic_Parent:
    case InternetPublic_Eleve:
    case InternetPublic_MaitreDeStage:
      return EvenementsDEleve(AUtilisateur, AGenre, APremierJour, ADernierJour);
    case InternetPublic_Inspecteur:
      return EvenementsDePublic(AUtilisateur, AGenre, APremierJour, ADernierJour);
    case InternetPublic_Personnel: {
      if (!FSources.Autorisations.PersConsulterAgenda(AUtilisateur)) break;
      // AModeAcces plays no part in the staff rights.
      if (!FSources.Autorisations.PersAgendaUniquementMesEvenements(AUtilisateur))
        return EvenementsDePeriode(APremierJour, ADernierJour);
      evenements = EvenementsDePublic(AUtilisateur, AGenre, APremierJour, ADernierJour);
      // Staff reach classes through stored relations, where teachers reach them through their
      // lessons.
      for (uint32_t classe : FSources.PersonnelsRessources.RessourcesDePersonnel(
               AUtilisateur, TypeGenreRessource::Classe))
        AjouterEvenementsAgenda(evenements, EvenementsDePublic(classe, InternetPublic_Classe,
                                                               APremierJour, ADernierJour));
      AjouterEvenementsAgenda(evenements, EvenementsDAuteurDansPeriode(AUtilisateur, GIA_Personnel,
                                                                       APremierJour, ADernierJour));
      break;
    }
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
      break;
  }
  // An event written by the user for one of his classes arrives from two sources; the sort merges
  // them.
  TrierSansDoublonsAgenda(evenements);
  return evenements;
}

}  // namespace calvane
