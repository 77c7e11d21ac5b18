/*
 * Builds one pupil's table of lesson time per subject, split into planned, followed and missed by
 * cause. Calculer turns the dates into year places, counts the planned lessons with their
 * cancellations, then the followed ones, then the pupil's own absences, exclusions and infirmary
 * visits. Every amount goes through Ajouter, which opens the subject's row at first use. Terminer
 * must come last, and once per fill, because it takes the pupil's own missed time off the followed
 * time, sums the totals and sets the display order that Ligne reads.
 */
#include "web/viescolaire/TableAff_DetailsHeuresPrevuesManqueesEleve.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/MappingCardinalDomaine.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"

namespace calvane {

namespace {

// Last week the loops of Calculer try, starting from 1 and including this one. A lesson week above
// it would count in the planned time but get no cancellation or exclusion.
constexpr int32_t KDerniereSemaineHPM = 55;

// Causes that take a lesson out of the planned time. Lessons cancelled for another reason stay
// planned, so that CompterAnnulations can say why they were lost.
const TypeCausesAnnulationCours KCausesHorsCalendrier{cacJourFerie, cacHistorique};
// Causes that take a lesson out of the followed time. A cause missing from this list would leave
// its cancelled lessons counted as followed.
const TypeCausesAnnulationCours KToutesCauses{cacAbsence,         cacManuelle,
                                              cacPourFairePlace,  cacTemporaire,
                                              cacSubstitut,       cacSessionConseil,
                                              cacConseilDeClasse, cacJourFerie,
                                              cacHistorique,      cacCalvaneSuperposition};

}  // namespace

// The labels are read by position, so their order must stay that of TypeHPMEleve; a value past the
// last category gives an empty text.
const char* LibelleHPM(TypeHPMEleve AGenre) {
  static constexpr const char* KLibelles[KNombreHPM] = {
      "Heures prévues",           "Heures suivies",       "Total",          "Absences professeurs",
      "Absences classe",          "Annulations de cours", "Absences élève", "Exclusions cours",
      "Exclusions établissement", "Passage Infirmerie"};
  return AGenre < KNombreHPM ? KLibelles[AGenre] : "";
}

// Keys are year places: a start of 120 and a length of 3 give 120, 121 and 122. A length of 0
// leaves the dictionary empty, which ToutLeCoursEstDejaAbsent reports as fully absent.
void TDictDetailsPlaceCoursAnnulations::Init(uint32_t APlaceAnnuelleDebut, uint32_t ADuree) {
  FPlaces.clear();
  for (uint32_t decalage = 0; decalage < ADuree; ++decalage)
    FPlaces[APlaceAnnuelleDebut + decalage] = tGAdC_Aucune;
}

// A place marked as replaced counts here like an absent one, since it is no longer unmarked.
bool TDictDetailsPlaceCoursAnnulations::ToutLeCoursEstDejaAbsent() const {
  return Nombre(tGAdC_Aucune) == 0;
}

// Both bounds are included, places outside the lesson are ignored and a start past the end changes
// nothing. Because the old mark must match, an earlier cause is kept: with 120 and 121 marked for
// the class, marking 121 to 123 for the teacher from the unmarked state changes 122 and 123 only.
void TDictDetailsPlaceCoursAnnulations::Marquer(uint32_t ADebut, uint32_t AFin,
                                                TypeGenreAnnulationDuCours AAvant,
                                                TypeGenreAnnulationDuCours AGenre) {
  for (auto position = FPlaces.lower_bound(ADebut);
       position != FPlaces.end() && position->first <= AFin; ++position)
    if (position->second == AAvant) position->second = AGenre;
}

uint32_t TDictDetailsPlaceCoursAnnulations::Nombre(TypeGenreAnnulationDuCours AGenre) const {
  return static_cast<uint32_t>(std::count_if(
      FPlaces.begin(), FPlaces.end(), [&](const auto& APlace) { return APlace.second == AGenre; }));
}

// Rank 0 and ranks past the end share one static empty row. The order is filled by Terminer, and
// the reference holds until the rows are next rebuilt.
const TypeDetailsHeuresPrevuesManqueesEleve& TXiDetailsHeuresPrevuesManqueesEleve::Ligne(
    size_t ARang) const {
  static const TypeDetailsHeuresPrevuesManqueesEleve KVide;
  if (ARang == 0 || ARang > FOrdre.size()) return KVide;
  return FLignes[FOrdre[ARang - 1]];
}

// The reference is valid until another row is added, as the vector may then move its rows; Ajouter
// uses it at once.
TypeDetailsHeuresPrevuesManqueesEleve& TXiDetailsHeuresPrevuesManqueesEleve::LigneDeMatiere(
    uint32_t AMatiere) {
  for (TypeDetailsHeuresPrevuesManqueesEleve& ligne : FLignes)
    if (ligne.NumeroMatiere == AMatiere) return ligne;
  TypeDetailsHeuresPrevuesManqueesEleve ligne;
  ligne.NumeroMatiere = AMatiere;
  auto& matieres = TableDeBase<TXiMatiere>(FBase);
  // A subject number without a record still gets its row, with an empty label.
  if (matieres.ArticleExiste(AMatiere)) ligne.LibelleMatiere = matieres.Donnees(AMatiere).Libelle;
  FLignes.push_back(std::move(ligne));
  return FLignes.back();
}

// A zero duration still creates the subject's row.
void TXiDetailsHeuresPrevuesManqueesEleve::Ajouter(uint32_t AMatiere, TypeHPMEleve AGenre,
                                                   TypeDuree ADuree) {
  LigneDeMatiere(AMatiere).StatsEleve[AGenre].Inc(ADuree);
}

// Splits one weekly occurrence by cause, place by place: class first, then teacher, then
// replacements of the teacher's places, and last the other causes on what remains. For a lesson of
// 4 places with the class absent on 1, the teacher on the other 3 and a replacement covering 2 of
// those, it adds 1 place to the class and 1 to the teacher.
void TXiDetailsHeuresPrevuesManqueesEleve::CompterAnnulations(uint32_t AEleve, uint32_t ACours,
                                                              uint32_t AMatiere, int32_t ASemaine,
                                                              uint32_t APremiere,
                                                              uint32_t ADerniere) {
  auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBase), TableDeBase<TXiLibelleHoraire>(FBase),
                         grille, annee);
  auto& annulations = TableDeBase<TXiAnnulationCours>(FBase);
  auto& absences = TableDeBase<TXiAbsenceRessource>(FBase);
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  auto* coursDEleve = FBase.Requetes<TRequetesCoursDEleve>();
  auto* substituts = FBase.Requetes<TRequetesSubstituts>();
  const TypeCours& cours = tableCours.Donnees(ACours);
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  const uint32_t debutCours = places.PlaceAnnee(cours.Place, ASemaine);
  // Absence marks are cut to the period: a lesson on places 200 to 203 in a period starting at 202
  // is marked from 202 to 203.
  const uint32_t debut = std::max(debutCours, APremiere);
  const uint32_t fin = std::min(debutCours + cours.Duree - 1, ADerniere);
  TDictDetailsPlaceCoursAnnulations dict;
  dict.Init(debutCours, cours.Duree);
  TypeDuree restant = grille.DureeDePlaces(static_cast<int32_t>(cours.Duree));

  bool pourAbsence = false;
  bool pourAutre = false;
  // One occurrence can have cancellations of both kinds. Bank holidays and history copies set
  // neither flag, as such lessons are not planned time.
  for (uint32_t annulation : annulations.AnnulationsDeCoursDansDomaine(ACours, semaine)) {
    if (annulations.EstAnnulationDeGenre(annulation, cacAbsence))
      pourAbsence = true;
    else if (!annulations.EstAnnulationDeGenre(annulation, cacJourFerie) &&
             !annulations.EstAnnulationDeGenre(annulation, cacHistorique))
      pourAutre = true;
  }
  // The replacement lessons of that week the pupil attends under the same subject.
  std::vector<uint32_t> remplacements;
  // A replacement in another subject is left out, so the cancelled subject keeps its loss. Without
  // either query the list stays empty and nothing is made up.
  if (substituts && coursDEleve)
    for (uint32_t substitut : substituts->SubstitutsDeCours(ACours, semaine, 0))
      if (tableCours.ArticleExiste(substitut) &&
          coursDEleve->EleveSuitCoursSemaine(AEleve, substitut, 0, ASemaine) &&
          coursDEleve->MatiereDuCoursPourEleve(substitut, AEleve, 0, semaine) == AMatiere)
        remplacements.push_back(substitut);

  // An absence may span more than the lesson: one on places 190 to 201 marks 200 and 201 of a
  // lesson on 200 to 203. One that misses the lesson gives a start past its end and marks nothing.
  const auto marquerAbsences = [&](TypeGenreRessource AGenre, TypeGenreAnnulationDuCours AMarque) {
    TypeDomaine annule;
    for (uint32_t absence :
         annulations.AbsencesAnnulantCours(ACours, semaine, TypeGenresRessource{AGenre}, annule)) {
      const TypeAbsenceRessource& donnees = absences.Donnees(absence);
      dict.Marquer(std::max(donnees.PlaceDebut, debut), std::min(donnees.PlaceFin, fin),
                   tGAdC_Aucune, AMarque);
    }
  };
  // An occurrence wholly outside the period has its start after its end and is passed over.
  if (pourAbsence && debut <= fin) {
    // The class goes first so that a place where class and teacher are both absent counts once,
    // for the class.
    marquerAbsences(TypeGenreRessource::Classe, tGAdC_Classe);
    if (!dict.ToutLeCoursEstDejaAbsent()) {
      marquerAbsences(TypeGenreRessource::Professeur, tGAdC_Professeur);
      for (uint32_t remplacement : remplacements) {
        const TypeCours& donnees = tableCours.Donnees(remplacement);
        const uint32_t place = places.PlaceAnnee(donnees.Place, ASemaine);
        // Only places lost to the teacher can become replaced. A replacement held at other places
        // of the week matches no key here.
        dict.Marquer(place, place + donnees.Duree - 1, tGAdC_Professeur, tGAdC_Remplacement);
      }
    }
    const TypeDuree classe = grille.DureeDePlaces(static_cast<int32_t>(dict.Nombre(tGAdC_Classe)));
    const TypeDuree professeur =
        grille.DureeDePlaces(static_cast<int32_t>(dict.Nombre(tGAdC_Professeur)));
    Ajouter(AMatiere, HPM_AbsClasse, classe);
    Ajouter(AMatiere, HPM_AbsProf, professeur);
    // What is booked for class and teacher leaves the remainder, so the other causes below cannot
    // count it again.
    restant.Dec(classe);
    restant.Dec(professeur);
  }
  // Here replacements weigh by their length, wherever they stand in the week: 2 hours left with 1
  // hour replaced add 1 hour, and with 2 hours or more replaced add nothing.
  if (!dict.ToutLeCoursEstDejaAbsent() && pourAutre) {
    TypeDuree remplace;
    for (uint32_t remplacement : remplacements)
      remplace.Inc(
          grille.DureeDePlaces(static_cast<int32_t>(tableCours.Donnees(remplacement).Duree)));
    if (restant.ComparerAvec(remplace) > 0) Ajouter(AMatiere, HPM_Annulations, restant - remplace);
  }
}

void TXiDetailsHeuresPrevuesManqueesEleve::Calculer(uint32_t AEleve, TDateTime ADateDebut,
                                                    TDateTime ADateFin) {
  FLignes.clear();
  FOrdre.clear();
  auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBase), TableDeBase<TXiLibelleHoraire>(FBase),
                         grille, annee);
  // The period runs to the last place of the end day: if that day starts at place 96 and has 48
  // places, the last one is 143.
  const int32_t premiere = places.PremierePlaceDeDate(ADateDebut);
  const int32_t derniere =
      places.PremierePlaceDeDate(ADateFin) + static_cast<int32_t>(places.PlacesParJour()) - 1;
  auto* coursDEleve = FBase.Requetes<TRequetesCoursDEleve>();
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  // Lessons without a subject count as planned and followed, but their row receives no exclusion,
  // absence or infirmary time.
  const uint32_t sansMatiere = TableDeBase<TXiMatiere>(FBase).MatiereVide();
  // Negative places must be stopped before the casts to unsigned below. Terminer still runs, so
  // the totals of an earlier fill are cleared.
  if (AEleve == 0 || premiere < 0 || derniere < premiere || !coursDEleve) {
    Terminer();
    return;
  }
  const auto debut = static_cast<uint32_t>(premiere);
  const auto fin = static_cast<uint32_t>(derniere);

  MappingCardinalDomaine prevus;
  coursDEleve->CoursDEleveALaPlaceAvecDomaines(AEleve, debut, prevus, 0, KCausesHorsCalendrier,
                                               fin);
  for (uint32_t cours : prevus.Keys()) {
    if (!tableCours.ArticleExiste(cours)) continue;
    const TypeDomaine semaines = prevus.GetValue(cours);
    const uint32_t matiere = coursDEleve->MatiereDuCoursPourEleve(cours, AEleve, 0, semaines);
    const uint32_t duree = tableCours.Donnees(cours).Duree;
    // A lesson of 2 places held over 30 weeks adds the time of 60 places.
    Ajouter(matiere, HPM_Prevue,
            grille.DureeDePlaces(static_cast<int32_t>(duree) * semaines.NombreSemaines()));
    // Cancellations are counted week by week, since the year places and the replacements differ
    // from one week to the next.
    for (int32_t semaine = 1; semaine <= KDerniereSemaineHPM; ++semaine)
      if (semaines.Contient(semaine))
        CompterAnnulations(AEleve, cours, matiere, semaine, debut, fin);
  }

  MappingCardinalDomaine suivis;
  // Same period, but with every listed cause removed: a lesson cancelled in some weeks comes back
  // with the other weeks only.
  coursDEleve->CoursDEleveALaPlaceAvecDomaines(AEleve, debut, suivis, 0, KToutesCauses, fin);
  auto* sanctions = FBase.Requetes<TRequetesSanction>();
  for (uint32_t cours : suivis.Keys()) {
    if (!tableCours.ArticleExiste(cours)) continue;
    const TypeDomaine semaines = suivis.GetValue(cours);
    const uint32_t matiere = coursDEleve->MatiereDuCoursPourEleve(cours, AEleve, 0, semaines);
    const TypeCours& donnees = tableCours.Donnees(cours);
    Ajouter(matiere, HPM_Suivie,
            grille.DureeDePlaces(static_cast<int32_t>(donnees.Duree) * semaines.NombreSemaines()));
    // A school exclusion takes the held lessons it covers.
    if (!sanctions || matiere == sansMatiere) continue;
    // Places are tested one by one, so an exclusion covering half a lesson takes half: 2 places
    // out of 4 over 3 weeks give 6. Working on the held lessons keeps a cancelled one from being
    // counted here too.
    int32_t exclues = 0;
    for (int32_t semaine = 1; semaine <= KDerniereSemaineHPM; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      const uint32_t place = places.PlaceAnnee(donnees.Place, semaine);
      for (uint32_t decalage = 0; decalage < donnees.Duree; ++decalage)
        if (place + decalage >= debut && place + decalage <= fin &&
            sanctions->EstExcluDeLEtablissement(AEleve, place + decalage, place + decalage))
          ++exclues;
    }
    if (exclues > 0) Ajouter(matiere, HPM_ExcluEtab, grille.DureeDePlaces(exclues));
  }

  if (auto* absences = FBase.Requetes<TRequetesAbsenceEleve>()) {
    TMappingPlacesParMatiere parMatiere;
    absences->PlacesManqueesParMatiere(AEleve, debut, fin, parMatiere);
    for (const auto& [matiere, nombre] : parMatiere)
      if (matiere != sansMatiere) Ajouter(matiere, HPM_Absences, grille.DureeDePlaces(nombre));
  }
  if (auto* punitions = FBase.Requetes<TRequetesPunition>()) {
    std::map<uint32_t, uint32_t> parMatiere;
    punitions->DureesDExclusionParMatiere(AEleve, parMatiere, ADateDebut, ADateFin);
    for (const auto& [matiere, nombre] : parMatiere)
      if (matiere != sansMatiere)
        Ajouter(matiere, HPM_ExcluCours, grille.DureeDePlaces(static_cast<int32_t>(nombre)));
  }
  if (auto* infirmerie = FBase.Requetes<TRequetesPassageInfirmerie>()) {
    TypeMinutesParMatiere parMatiere;
    infirmerie->MinutesManqueesParMatiere(AEleve, true, ADateDebut, ADateFin, parMatiere);
    // The infirmary counts in minutes, not places, so the grid's place length plays no part.
    for (const auto& [matiere, minutes] : parMatiere)
      if (matiere != sansMatiere) Ajouter(matiere, HPM_Infirmerie, TypeDuree::Minutes(minutes));
  }
  Terminer();
}

// Changes the followed time in place: a second run on the same rows would deduct the pupil's
// missed time twice.
void TXiDetailsHeuresPrevuesManqueesEleve::Terminer() {
  FTotaux = {};
  for (TypeDetailsHeuresPrevuesManqueesEleve& ligne : FLignes) {
    TArrayDureeHPM& stats = ligne.StatsEleve;
    TypeDuree manquee;
    // The loop relies on the causes being contiguous in the enumeration; a new one must sit
    // between these two bounds to be counted as missed.
    for (size_t genre = HPM_AbsProf; genre <= HPM_Infirmerie; ++genre) manquee.Inc(stats[genre]);
    stats[HPM_Manquee] = manquee;
    // Only the pupil's own causes are deducted, as cancelled lessons never entered the followed
    // time. With 20 hours held, 3 of absence and 1 at the infirmary, 16 are followed; 2 more hours
    // of teacher absence bring the missed time to 6 without touching the 16.
    const TypeDuree retire =
        stats[HPM_Absences] + stats[HPM_ExcluCours] + stats[HPM_ExcluEtab] + stats[HPM_Infirmerie];
    // Causes that add up to more than the held time give zero instead of a negative duration.
    stats[HPM_Suivie] =
        stats[HPM_Suivie].ComparerAvec(retire) > 0 ? stats[HPM_Suivie] - retire : TypeDuree();
    for (size_t genre = 0; genre < KNombreHPM; ++genre) FTotaux[genre].Inc(stats[genre]);
  }
  // Positions are sorted and the rows stay where they are. Labels that differ only in case keep
  // the order in which their rows were created.
  FOrdre.resize(FLignes.size());
  for (size_t position = 0; position < FOrdre.size(); ++position) FOrdre[position] = position;
  std::stable_sort(FOrdre.begin(), FOrdre.end(), [&](size_t AGauche, size_t ADroite) {
    return ComparerChainesSelon(FLignes[AGauche].LibelleMatiere, FLignes[ADroite].LibelleMatiere,
                                kComparaisonIgnorerCasse) < 0;
  });
  // The sort value starts at 0, while Ligne counts ranks from 1.
  for (size_t rang = 0; rang < FOrdre.size(); ++rang)
    FLignes[FOrdre[rang]].FValeurTri = static_cast<int32_t>(rang);
}

}  // namespace calvane
