/*
 * Answers timetable questions: in which weeks a course takes place, why it is refused in a week,
 * which sessions come before or after it, and how much time a course, pupil or service adds up to.
 * The usual path narrows a set of weeks by course domain and cancellation cause, then turns weekly
 * places into year places or counts. SeancesEquivalentes feeds both neighbour searches and the
 * list of following places. DomaineCoursEntrePlaces picks the weeks that PlacesCoursEntrePlaces
 * then measures, and DureeDePlaces converts the count to a duration. Output maps are cleared
 * before they are filled.
 */
#include "schooldata/cours/Requetes_EmploiDuTemps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

namespace {

// The narrow set of causes: with it, a week cancelled for another reason, such as cacAbsence,
// still counts as a week of the course.
constexpr TypeCausesAnnulationCours kFeriesEtHistoriqueEmploiDuTemps{cacJourFerie, cacHistorique};
constexpr TypeCausesAnnulationCours kToutesCausesEmploiDuTemps{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

// Wraps one week number as a domain, because the relation and cancellation queries called below
// take domains and not week numbers.
TypeDomaine SemaineEmploiDuTemps(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

TRequetesEmploiDuTemps::TRequetesEmploiDuTemps(
    TParametresAnnee& AAnnee, TRequetesPlaces& APlaces, TRequetesSubstituts& ASubstituts,
    TRequetesCoursDEleve& ACoursDEleve, TRequetesGAEV& AGAEV, TXiCours& ACours,
    TXiRelationCoursRessource& ARelations, TXiMatiere& AMatieres,
    TXiRelationGroupeComposante& AComposantes, TXiPartieDeClasse& AParties)
    : FAnnee(AAnnee),
      FPlaces(APlaces),
      FSubstituts(ASubstituts),
      FCoursDEleve(ACoursDEleve),
      FGAEV(AGAEV),
      FCours(ACours),
      FRelations(ARelations),
      FMatieres(AMatieres),
      FComposantes(AComposantes),
      FParties(AParties) {}

// Delegates the shared members, then stores pointers to the grid, pupil and service tables, which
// must outlive this object. The methods that need one of them test it for null and return an empty
// duration, so an object built with the shorter constructor can still answer the other queries.
TRequetesEmploiDuTemps::TRequetesEmploiDuTemps(
    TParametresAnnee& AAnnee, TParametresGrille& AGrille, TRequetesPlaces& APlaces,
    TRequetesSubstituts& ASubstituts, TRequetesCoursDEleve& ACoursDEleve, TRequetesGAEV& AGAEV,
    TXiCours& ACours, TXiRelationCoursRessource& ARelations, TXiMatiere& AMatieres,
    TXiRelationGroupeComposante& AComposantes, TXiPartieDeClasse& AParties, TXiEleve& AEleves,
    TXiService& AServices)
    : TRequetesEmploiDuTemps(AAnnee, APlaces, ASubstituts, ACoursDEleve, AGAEV, ACours, ARelations,
                             AMatieres, AComposantes, AParties) {
  FGrille = &AGrille;
  FEleves = &AEleves;
  FServices = &AServices;
}

// Gives the weeks of ADomaine in which the course runs, less those cancelled for one of ACauses.
// An unknown course or an empty domain gives an empty result.
TypeDomaine TRequetesEmploiDuTemps::DomaineEffectifCours(uint32_t ACours,
                                                         const TypeDomaine& ADomaine,
                                                         TypeCausesAnnulationCours ACauses) {
  if (!FCours.ArticleExiste(ACours) || ADomaine.EstVide()) return {};
  // The intersection comes first so that cancellations are looked up only for weeks that are still
  // candidates, and not at all when none is left.
  TypeDomaine effectif = ADomaine * FSubstituts.DomaineCoursHorsHistorique(ACours);
  if (!effectif.EstVide())
    effectif.EnleverDomaine(FSubstituts.DomaineAnnuleCours(ACours, effectif, ACauses));
  return effectif;
}

// Accepts a course only if its state is neither EnEchec nor APoser, it is not a class council, and
// it is not a CoursPere.
bool TRequetesEmploiDuTemps::EstCoursPlaceReel(uint32_t ACours) {
  if (!FCours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = FCours.Donnees(ACours);
  const TypeEtatCours etat = FCours.EtatCours(ACours);
  return etat != EnEchec && etat != APoser && cours.StatutCours != ConseilDeClasse &&
         cours.Parente != CoursPere;
}

// Builds a bit mask of reasons to refuse the course in one week; 0 means accepted. Reasons
// accumulate, so a caller can see several at once, except that an unknown course returns
// kInexistant alone. AContexte changes which tests apply, and AVerifierEffectif adds the test on
// the weeks in which the course really runs.
uint16_t TRequetesEmploiDuTemps::RefusCoursSemaine(uint32_t ACours, int32_t ASemaine,
                                                   bool AVerifierEffectif, int32_t AContexte) {
  if (!FCours.ArticleExiste(ACours)) return RefusCours::kInexistant;
  const TypeCours cours = FCours.Donnees(ACours);
  const bool placeReel = EstCoursPlaceReel(ACours);
  // Starts from a refused subject and drops that bit only once the subject is found with an
  // accepted origin. A course with no subject, or with a number that has no row, therefore keeps
  // kMatiere.
  uint16_t refus =
      placeReel ? RefusCours::kMatiere : RefusCours::kMatiere | RefusCours::kNonPlaceReel;
  // Context 4 accepts only subjects of origin OCMa_Utilisateur; the other contexts also take the
  // two further origins.
  const TypeOriginesCreationMatiere acceptees =
      AContexte == 4 ? TypeOriginesCreationMatiere{OCMa_Utilisateur}
                     : TypeOriginesCreationMatiere{OCMa_Utilisateur, OCMa_Util_NonDesignee,
                                                   OCMa_Util_ReservationSalle};
  if (cours.NumeroMatiere != 0 && FMatieres.ArticleExiste(cours.NumeroMatiere) &&
      acceptees.Contient(FMatieres.Donnees(cours.NumeroMatiere).OrigineCreation))
    refus = placeReel ? 0 : RefusCours::kNonPlaceReel;

  TypeEnsemblesRessources r =
      FRelations.RessourcesDeCoursParGenre(ACours, SemaineEmploiDuTemps(ASemaine));
  // A course with no teacher is refused in contexts 2 and 4 whatever its status, and in context 1
  // unless it is an EnseignementPermanence. Other contexts let it through.
  if (r[Professeur].Count() == 0) {
    if ((AContexte == 1 && cours.StatutCours != EnseignementPermanence) || AContexte == 2 ||
        AContexte == 4)
      refus |= RefusCours::kSansProfesseur;
  }
  if (r[Groupe].Count() + r[TypeGenreRessource::Classe].Count() + r[PartieDivision].Count() == 0)
    refus |= RefusCours::kSansEleves;
  // The remaining tests concern only ordinary or historical teaching that is neither a CoursFils
  // nor co-teaching. Other courses leave here with the bits gathered so far, so AVerifierEffectif
  // has no effect on them.
  if ((cours.StatutCours != EnseignementNormal && cours.StatutCours != EnseignementHistorique) ||
      cours.Parente == CoursFils || cours.EstUnCoursDeCoEnseignement())
    return refus;
  if (AContexte != 3 && r[Professeur].Count() > 1 &&
      cours.ModeRepartition == TypeModeRepartition::Aucun)
    refus |= RefusCours::kProfesseursSansRepartition;
  // Context 3 wants exactly one group or class and no separate part. Classes and parts that are
  // components of a listed group are taken out first, so they do not count twice: group G with its
  // own class 12 counts as 1 and passes, while G with an unrelated class 14 counts as 2 and is
  // refused.
  if (AContexte == 3 && !FGAEV.EstCoursGAEV(ACours, false)) {
    for (uint32_t groupe : r[Groupe]) {
      for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(groupe)) {
        if (composante.Genre == TypeGenreRessource::Classe || composante.Genre == PartieDivision) {
          // Only the class and part sets are reassigned here, so the group set being walked by the
          // outer loop stays unchanged.
          r[composante.Genre] = r[composante.Genre].Extract(
              [&](uint32_t AValeur) { return AValeur != composante.Numero; });
        }
      }
    }
    if (r[Groupe].Count() + r[TypeGenreRessource::Classe].Count() != 1 ||
        r[PartieDivision].Count() != 0)
      refus |= RefusCours::kPasUnSeulPublic;
  }
  if (!AVerifierEffectif) return refus;
  // Tested against the whole school year with only holidays and history removed: a week lost to a
  // teacher's absence does not set kPasCetteSemaine.
  if (!DomaineEffectifCours(ACours, FAnnee.GetDomaineAnneeScolaire(),
                            kFeriesEtHistoriqueEmploiDuTemps)
           .Contient(ASemaine))
    refus |= RefusCours::kPasCetteSemaine;
  return refus;
}

// Merges the classes named directly with the classes of the listed parts. Class 3 with a part of
// class 3 and a part of class 5 gives {3, 5}. Parts without a row are skipped, and groups are not
// expanded.
TypeEnsembleCardinal TRequetesEmploiDuTemps::ClassesEtClassesDesParties(
    const TypeEnsemblesRessources& AR) {
  TypeEnsembleCardinal classes = AR[TypeGenreRessource::Classe];
  for (uint32_t partie : AR[PartieDivision])
    if (FParties.ArticleExiste(partie)) classes.Add(FParties.Donnees(partie).NumeroClasse);
  return classes;
}

// Decides whether ARX has the same pupils as the reference AR. AClasses must be
// ClassesEtClassesDesParties(AR), computed once by the caller because the reference stays the same
// over many candidates. Two empty publics match; an empty reference never matches a candidate that
// has pupils.
bool TRequetesEmploiDuTemps::MemesEleves(const TypeEnsemblesRessources& AR,
                                         const TypeEnsembleCardinal& AClasses,
                                         const TypeEnsemblesRessources& ARX) {
  const int32_t nR =
      AR[Groupe].Count() + AR[TypeGenreRessource::Classe].Count() + AR[PartieDivision].Count();
  const int32_t nX =
      ARX[Groupe].Count() + ARX[TypeGenreRessource::Classe].Count() + ARX[PartieDivision].Count();
  if (nR == 0 && nX == 0) return true;
  const bool uneClasseSeule = AR[TypeGenreRessource::Classe].Count() == 1 && nR == 1;
  // For a reference made of several resources, or of a group or part, a candidate that is one
  // class alone matches if that class is among the reference's classes: parts of 7 and 8 match
  // class 8. Any other candidate must have identical group, class and part sets.
  if (!uneClasseSeule && nR > 0) {
    if (ARX[TypeGenreRessource::Classe].Count() == 1 && nX == 1)
      return AClasses.Contains(ARX[TypeGenreRessource::Classe].GetVal(0));
    return AR[Groupe] == ARX[Groupe] &&
           AR[TypeGenreRessource::Classe] == ARX[TypeGenreRessource::Classe] &&
           AR[PartieDivision] == ARX[PartieDivision];
  }
  // For a reference that is one class alone, it is enough that the candidate includes this class
  // or one of its parts, even beside other resources.
  if (uneClasseSeule)
    return ClassesEtClassesDesParties(ARX).Contains(AR[TypeGenreRessource::Classe].GetVal(0));
  return false;
}

// Fills AMap with the courses, and their weeks, that continue the session of ARef in ASemaine:
// shared teacher, compatible subject, same pupils. AProf 0 means any teacher of the reference. The
// map stays empty if the reference is unusable that week, does not run then, or does not have
// AProf.
void TRequetesEmploiDuTemps::SeancesEquivalentes(uint32_t ARef, int32_t ASemaine, uint32_t AProf,
                                                 TDomainePar<uint32_t>& AMap) {
  AMap.Clear();
  if (!EstCoursUtilisable(ARef, ASemaine, false, 2) ||
      !FSubstituts.DomaineCoursHorsHistorique(ARef).Contient(ASemaine))
    return;
  const TypeDomaine semaine = SemaineEmploiDuTemps(ASemaine);
  const TypeEnsemblesRessources r = FRelations.RessourcesDeCoursParGenre(ARef, semaine);
  if (AProf != 0 && !r[Professeur].Contains(AProf)) return;
  std::vector<uint32_t> profs;
  if (AProf != 0)
    profs.push_back(AProf);
  else
    profs = r[Professeur].Items();
  // Kept parallel to profs: matieres[i] is the reference subject for profs[i], and the candidate
  // loop relies on the shared index.
  std::vector<uint32_t> matieres;
  for (uint32_t prof : profs)
    matieres.push_back(FCoursDEleve.MatiereDeCoursPourRessource(ARef, Professeur, prof, semaine));
  const TypeEnsembleCardinal classes = ClassesEtClassesDesParties(r);
  const TypeDomaine annee = TypeDomaine::Plein();
  for (uint32_t prof : profs) {
    const TypeEnsembleCardinal candidats = FRelations.CoursDeRessource(
        Professeur, prof,
        {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence,
         EnseignementHistorique},
        annee, {CoursPere}, true);
    for (uint32_t x : candidats) {
      TypeDomaine d = FSubstituts.DomaineCoursHorsHistorique(x);
      if (AProf != 0) {
        // With a named teacher, only the weeks in which that teacher is attached to the candidate
        // are kept.
        d = FRelations.DomaineCoursAvecRessource(Professeur, AProf, x, d);
        if (d.EstVide()) continue;
      }
      bool autreMatiere = false;
      for (size_t i = 0; i < profs.size() && !autreMatiere; ++i) {
        // A subject of 0 on either side is treated as unknown and does not rule the candidate out;
        // only two different non-zero subjects do.
        if (matieres[i] == 0) continue;
        const uint32_t sienne =
            FCoursDEleve.MatiereDeCoursPourRessource(x, Professeur, profs[i], annee);
        autreMatiere = sienne != 0 && sienne != matieres[i];
      }
      if (autreMatiere) continue;
      // Leaves out the reference session itself, though other weeks of ARef can still be found.
      // Weeks already accepted through an earlier teacher are removed too, so a course shared by
      // two teachers is not tested again for them.
      TypeDomaine deja = x == ARef ? semaine : TypeDomaine();
      deja.AjouterDomaine(AMap.GetDomaine(x));
      const TypeDomaine aVoir = d - deja;
      if (aVoir.EstVide()) continue;
      for (int32_t w = aVoir.PremiereSemaine(); w <= aVoir.DerniereSemaine(); ++w) {
        if (!aVoir.Contient(w) || !EstCoursUtilisable(x, w, false, 2)) continue;
        const TypeEnsemblesRessources rx =
            FRelations.RessourcesDeCoursParGenre(x, SemaineEmploiDuTemps(w));
        // Candidates were found over the whole year, so a shared teacher has to be confirmed for
        // this very week.
        if (AProf == 0 && !rx[Professeur].Intersects(r[Professeur])) continue;
        if (MemesEleves(r, classes, rx)) AMap.AddDomaine(x, SemaineEmploiDuTemps(w));
      }
    }
  }
}

// Common search behind the previous and next session methods. It returns the date of the closest
// equivalent session that is not cancelled for the chosen causes, and reports its week and course.
// When there is none, the date and both outputs are 0.
TDateTime TRequetesEmploiDuTemps::SeanceVoisine(bool APrecedente, uint32_t AProf, int32_t ASemaine,
                                                bool AFeriesSeuls, bool ASansLimite, uint32_t ARef,
                                                int32_t& ASemaineTrouvee, uint32_t& ACoursTrouve) {
  ASemaineTrouvee = 0;
  ACoursTrouve = 0;
  const TypeDomaine anneeScolaire = FAnnee.GetDomaineAnneeScolaire();
  if (anneeScolaire.EstVide() || ASemaine < anneeScolaire.PremiereSemaine()) return 0;
  TDomainePar<uint32_t> seances;
  SeancesEquivalentes(ARef, ASemaine, AProf, seances);
  if (!FCours.ArticleExiste(ARef)) return 0;
  const uint32_t pRef = FPlaces.PlaceAnnee(FCours.PlaceReelleDeCours(ARef), ASemaine);
  const TDateTime dRef = FPlaces.DateDePlace(pRef);
  const TypeCausesAnnulationCours causes =
      AFeriesSeuls ? kFeriesEtHistoriqueEmploiDuTemps : kToutesCausesEmploiDuTemps;
  bool trouve = false;
  uint32_t meilleure = 0;
  TypeDomaine borne;
  // The reference week belongs to both ranges, since another session may lie earlier or later in
  // that same week; the comparison of places below settles which side it is on.
  if (APrecedente)
    borne.AjouterIntervalle(1, ASemaine);
  else
    borne.AjouterIntervalle(ASemaine, 52);
  for (const auto& [x, domaine] : seances) {
    const TypeDomaine d = domaine * borne;
    if (d.EstVide()) continue;
    const uint32_t placeSemaine = FCours.PlaceReelleDeCours(x);
    // Starts at the week nearest the reference and moves away from it, so the loop can stop at the
    // first session that suits.
    const int32_t premiere = APrecedente ? d.DerniereSemaine() : d.PremiereSemaine();
    const int32_t pas = APrecedente ? -1 : 1;
    for (int32_t w = premiere; APrecedente ? w >= d.PremiereSemaine() : w <= d.DerniereSemaine();
         w += pas) {
      if (!d.Contient(w)) continue;
      if (FSubstituts.EstAnnuleDansDomaine(x, SemaineEmploiDuTemps(w), causes)) continue;
      const uint32_t p = FPlaces.PlaceAnnee(placeSemaine, w);
      const TDateTime date = FPlaces.DateDePlace(p);
      // The place must lie strictly on the wanted side of pRef and beat the best one so far. With
      // pRef 100 and earlier sessions at 80 and 92, a backward search keeps 92. ASansLimite drops
      // only the comparison of dates, not that of places.
      const bool convient =
          APrecedente ? (ASansLimite || date < dRef) && p < pRef && (!trouve || p > meilleure)
                      : (ASansLimite || date > dRef) && p > pRef && (!trouve || p < meilleure);
      if (!convient) continue;
      trouve = true;
      meilleure = p;
      ACoursTrouve = x;
      ASemaineTrouvee = w;
      break;
    }
  }
  return trouve ? FPlaces.DateDePlace(meilleure) : 0;
}

TDateTime TRequetesEmploiDuTemps::DateSeancePrecedente(uint32_t AProf, int32_t ASemaine,
                                                       bool AFeriesSeuls, bool ASansLimite,
                                                       uint32_t ARef, int32_t& ASemaineTrouvee,
                                                       uint32_t& ACoursTrouve) {
  return SeanceVoisine(true, AProf, ASemaine, AFeriesSeuls, ASansLimite, ARef, ASemaineTrouvee,
                       ACoursTrouve);
}

// Same search as DateSeancePrecedente, but returns the course found, or 0 if there is none.
uint32_t TRequetesEmploiDuTemps::SeancePrecedente(uint32_t AProf, int32_t ASemaine,
                                                  bool AFeriesSeuls, bool ASansLimite,
                                                  uint32_t ARef, int32_t& ASemaineTrouvee) {
  uint32_t cours = 0;
  DateSeancePrecedente(AProf, ASemaine, AFeriesSeuls, ASansLimite, ARef, ASemaineTrouvee, cours);
  return cours;
}

TDateTime TRequetesEmploiDuTemps::DateSeanceSuivante(uint32_t AProf, int32_t ASemaine,
                                                     bool AFeriesSeuls, bool ASansLimite,
                                                     uint32_t ARef, int32_t& ASemaineTrouvee,
                                                     uint32_t& ACoursTrouve) {
  return SeanceVoisine(false, AProf, ASemaine, AFeriesSeuls, ASansLimite, ARef, ASemaineTrouvee,
                       ACoursTrouve);
}

// For callers that need only the date; the week and course found are dropped.
TDateTime TRequetesEmploiDuTemps::DateSeanceSuivanteSeule(uint32_t AProf, int32_t ASemaine,
                                                          bool AFeriesSeuls, bool ASansLimite,
                                                          uint32_t ARef) {
  int32_t semaine = 0;
  uint32_t cours = 0;
  return DateSeanceSuivante(AProf, ASemaine, AFeriesSeuls, ASansLimite, ARef, semaine, cours);
}

// Lists the year places of all equivalent sessions strictly after the reference, in ascending
// order. Sessions cancelled for any cause in the full set are left out. The result is empty if the
// reference is unknown or ASemaine comes before the school year.
std::vector<uint32_t> TRequetesEmploiDuTemps::PlacesSeancesSuivantes(uint32_t AProf,
                                                                     int32_t ASemaine,
                                                                     uint32_t ARef) {
  std::vector<uint32_t> places;
  const TypeDomaine anneeScolaire = FAnnee.GetDomaineAnneeScolaire();
  if (anneeScolaire.EstVide() || ASemaine < anneeScolaire.PremiereSemaine() ||
      !FCours.ArticleExiste(ARef))
    return places;
  TDomainePar<uint32_t> seances;
  SeancesEquivalentes(ARef, ASemaine, AProf, seances);
  const uint32_t pRef = FPlaces.PlaceAnnee(FCours.PlaceReelleDeCours(ARef), ASemaine);
  for (const auto& [x, domaine] : seances) {
    if (domaine.EstVide()) continue;
    const uint32_t placeSemaine = FCours.PlaceReelleDeCours(x);
    for (int32_t w = std::max(ASemaine, domaine.PremiereSemaine()); w <= domaine.DerniereSemaine();
         ++w) {
      if (!domaine.Contient(w) ||
          FSubstituts.EstAnnuleDansDomaine(x, SemaineEmploiDuTemps(w), kToutesCausesEmploiDuTemps))
        continue;
      const uint32_t p = FPlaces.PlaceAnnee(placeSemaine, w);
      if (p > pRef) places.push_back(p);
    }
  }
  // Sorting must come before unique, which removes only adjacent duplicates; two courses at the
  // same place then give one entry.
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

// Gives the weeks in which the course touches the span from APlaceDebut to APlaceFin, both
// included. An empty ACauses skips the cancellation test, and a reversed span gives an empty
// result.
TypeDomaine TRequetesEmploiDuTemps::DomaineCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut,
                                                            uint32_t APlaceFin,
                                                            TypeCausesAnnulationCours ACauses) {
  TypeDomaine resultat;
  if (!FCours.ArticleExiste(ACours) || APlaceFin < APlaceDebut) return resultat;
  bool ouvert = false;
  int32_t ws = 0;
  int32_t we = 0;
  const uint32_t ps = FPlaces.PlaceSemaineEtSemaine(APlaceDebut, ws, ouvert);
  const uint32_t pe = FPlaces.PlaceSemaineEtSemaine(APlaceFin, we, ouvert);
  const uint32_t p = FCours.PlaceReelleDeCours(ACours);
  // Last place occupied, inclusive. Place 10 with a duration of 4 ends at 13; a duration of 0 is
  // treated as 1, so that fin never falls before p.
  const uint32_t fin = p + std::max<uint32_t>(FCours.Donnees(ACours).Duree, 1) - 1;
  const TypeDomaine horsHistorique = FSubstituts.DomaineCoursHorsHistorique(ACours);
  for (int32_t w = ws; w <= we; ++w) {
    if (!horsHistorique.Contient(w)) continue;
    if (!ACauses.Vide() &&
        FSubstituts.EstAnnuleDansDomaine(ACours, SemaineEmploiDuTemps(w), ACauses))
      continue;
    bool garde = false;
    // Only the end weeks need a comparison with the bounds. For weeks 5 to 7, week 5 asks that the
    // course end at or after ps, week 7 that it start at or before pe, and week 6 is taken whole.
    // If the span lies in one week, both conditions apply.
    if (ws == we)
      garde = fin >= ps && p <= pe;
    else if (w == ws)
      garde = fin >= ps;
    else if (w == we)
      garde = p <= pe;
    else
      garde = true;
    if (garde) resultat.AjouterSemaine(w);
  }
  return resultat;
}

// Maps each placed course of a resource to the weeks in which the resource takes part in it,
// within ADomaine. Only states Impose and Pose and the given statuses are kept. With an empty
// ACauses, cancelled weeks remain in the result.
void TRequetesEmploiDuTemps::CoursDeRessourceAvecDomaines(TypeGenreRessource AGenre,
                                                          uint32_t ARessource,
                                                          TypeEnsembleStatut AStatuts,
                                                          TypeCausesAnnulationCours ACauses,
                                                          const TypeDomaine& ADomaine,
                                                          MappingCardinalDomaine& AMapping) {
  AMapping.Clear();
  for (uint32_t relation :
       FRelations.RelationsDeRessourceDansDomaine(AGenre, ARessource, ADomaine)) {
    const TypeRelationCoursRessource& lien = FRelations.Donnees(relation);
    if (!FCours.ArticleExiste(lien.NumeroCours)) continue;
    const TypeCours& cours = FCours.Donnees(lien.NumeroCours);
    if (!AStatuts.Contient(cours.StatutCours)) continue;
    const TypeEtatCours etat = FCours.EtatCours(lien.NumeroCours);
    if (etat != Impose && etat != Pose) continue;
    TypeDomaine d = lien.DomaineRelation * ADomaine * cours.DomaineCours;
    if (!d.EstVide() && !ACauses.Vide())
      d.EnleverDomaine(FSubstituts.DomaineAnnuleCours(lien.NumeroCours, d, ACauses));
    if (d.EstVide()) continue;
    TypeDomaine deja;
    // A resource can be tied to one course by several relations. Their weeks must be merged, or
    // the last relation would overwrite the others: weeks 1 to 10 and 20 to 30 both remain.
    if (AMapping.TryGetValue(lien.NumeroCours, deja)) d.AjouterDomaine(deja);
    AMapping.SetValue(lien.NumeroCours, d);
  }
}

TypeEnsembleCardinal TRequetesEmploiDuTemps::CoursDeRessourceDansDomaine(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts,
    TypeCausesAnnulationCours ACauses, const TypeDomaine& ADomaine) {
  MappingCardinalDomaine mapping;
  CoursDeRessourceAvecDomaines(AGenre, ARessource, AStatuts, ACauses, ADomaine, mapping);
  TypeEnsembleCardinal cours;
  for (uint32_t numero : mapping.Keys()) cours.Add(numero);
  return cours;
}

// Without a grid there is no way to convert places to time, so the duration is empty.
TypeDuree TRequetesEmploiDuTemps::DureeDePlaces(int32_t APlaces) const {
  return FGrille ? FGrille->DureeDePlaces(APlaces) : TypeDuree();
}

// Counts the places the course occupies inside the span, over the weeks in ASemaines that AGarder
// accepts; an empty AGarder accepts them all. The course must exist, which both callers check
// first.
int32_t TRequetesEmploiDuTemps::PlacesCoursEntrePlaces(
    uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines,
    const std::function<bool(int32_t)>& AGarder) {
  bool ouvert = false;
  int32_t ws = 0;
  int32_t we = 0;
  // Signed 64-bit values let the comparisons and subtractions below work without unsigned
  // wrap-around.
  const int64_t ps = FPlaces.PlaceSemaineEtSemaine(APlaceDebut, ws, ouvert);
  const int64_t pe = FPlaces.PlaceSemaineEtSemaine(APlaceFin, we, ouvert);
  const int64_t p = FCours.PlaceReelleDeCours(ACours);
  const int64_t duree = std::max<int64_t>(FCours.Donnees(ACours).Duree, 1);
  const int64_t fin = p + duree - 1;
  int64_t total = 0;
  for (int32_t w = ws; w <= we; ++w) {
    if (!ASemaines.Contient(w) || (AGarder && !AGarder(w))) continue;
    if (ws < w && w < we) {
      total += duree;
      continue;
    }
    // Only the first and last weeks are clipped. With p 10, duration 4, ps 12 in week 5 and pe 10
    // in week 7, week 5 gives places 12 to 13, week 6 all 4 and week 7 only place 10: 2 + 4 + 1 =
    // 7.
    const int64_t debut = w == ws ? std::max(ps, p) : p;
    const int64_t finSemaine = w == we ? std::min(pe, fin) : fin;
    if (finSemaine >= debut) total += std::max<int64_t>(1, finSemaine - debut + 1);
  }
  return static_cast<int32_t>(total);
}

TypeDuree TRequetesEmploiDuTemps::DureeCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut,
                                                        uint32_t APlaceFin,
                                                        TypeCausesAnnulationCours ACauses) {
  if (!FCours.ArticleExiste(ACours) || APlaceFin < APlaceDebut) return TypeDuree();
  const TypeDomaine semaines = DomaineCoursEntrePlaces(ACours, APlaceDebut, APlaceFin, ACauses);
  return DureeDePlaces(PlacesCoursEntrePlaces(ACours, APlaceDebut, APlaceFin, semaines, {}));
}

// Measures the time of one course for one pupil, limited to ASemaines and to weeks not cancelled
// for any cause in the full set. The two flags decide whether attendance and exemption are checked
// week by week.
TypeDuree TRequetesEmploiDuTemps::DureeEleveDansCoursEntrePlaces(
    uint32_t AEleve, uint32_t ACours, bool AVerifierEleve, bool AVerifierDispense,
    uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines) {
  if (FEleves == nullptr || !FEleves->ArticleExiste(AEleve) || !FCours.ArticleExiste(ACours) ||
      ASemaines.EstVide() || APlaceFin < APlaceDebut)
    return TypeDuree();
  TypeDomaine semaines = ASemaines;
  semaines.Intersecter(
      DomaineCoursEntrePlaces(ACours, APlaceDebut, APlaceFin, kToutesCausesEmploiDuTemps));
  if (semaines.EstVide()) return TypeDuree();
  const auto garder = [&](int32_t ASemaine) {
    if (AVerifierEleve && !FCoursDEleve.EleveSuitCoursSemaine(AEleve, ACours, 0, ASemaine))
      return false;
    // An exemption removes the week only if the caller asks for the check and FDispense is set;
    // with no callback, the week counts.
    return !(AVerifierDispense && FDispense && FDispense(AEleve, ACours, ASemaine));
  };
  return DureeDePlaces(PlacesCoursEntrePlaces(ACours, APlaceDebut, APlaceFin, semaines, garder));
}

TypeDuree TRequetesEmploiDuTemps::DureeEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                                        uint32_t APlaceFin,
                                                        bool AVerifierDispense) {
  if (FEleves == nullptr || !FEleves->ArticleExiste(AEleve) || APlaceFin < APlaceDebut)
    return TypeDuree();
  MappingCardinalDomaine mapping;
  FCoursDEleve.CoursDEleveALaPlaceAvecDomaines(AEleve, APlaceDebut, mapping, 0,
                                               kToutesCausesEmploiDuTemps, APlaceFin);
  TypeDuree total;
  // The weeks come from a query on this same pupil, so attendance is not checked again and false
  // is passed for AVerifierEleve.
  for (uint32_t cours : mapping.Keys(true))
    total.Inc(DureeEleveDansCoursEntrePlaces(AEleve, cours, false, AVerifierDispense, APlaceDebut,
                                             APlaceFin, mapping.GetValue(cours)));
  return total;
}

// Works out the time of a service from the courses of its class or group. A service that names
// both gives an empty duration, since the search needs a single resource.
TypeDuree TRequetesEmploiDuTemps::VolumeHoraireCalcule(uint32_t AService) {
  if (FServices == nullptr || !FServices->EstUnServiceDeMatiere(AService)) return TypeDuree();
  const TypeService& service = FServices->Donnees(AService);
  if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) return TypeDuree();
  const TypeGenreRessource genre = service.NumeroClasse != 0 ? TypeGenreRessource::Classe : Groupe;
  const uint32_t ressource =
      service.NumeroClasse != 0 ? service.NumeroClasse : service.NumeroGroupe;
  TypeEnsembleCardinal professeurs;
  for (uint32_t prof : FServices->ListerProfesseursEnCoEnseignement(AService, true))
    professeurs.Add(prof);
  const bool coEnseignement = FServices->EstEnCoEnseignement(AService);
  std::vector<uint32_t> normaux;
  std::vector<uint32_t> historiques;
  for (uint32_t x :
       CoursDeRessourceDansDomaine(genre, ressource, {EnseignementNormal, EnseignementHistorique},
                                   kFeriesEtHistoriqueEmploiDuTemps, TypeDomaine::Plein())) {
    const TypeDomaine d = FSubstituts.DomaineCoursHorsHistorique(x);
    if (FCoursDEleve.MatiereDeCoursPourRessource(x, genre, ressource, d) != service.NumeroMatiere)
      continue;
    const TypeEnsembleCardinal profs = FRelations.RessourcesDeCoursParGenre(x, d)[Professeur];
    // Each teacher of the course must belong to the service. A course with no teacher passes this
    // test, but a co-taught service also requires at least two teachers.
    bool tousDuService = true;
    for (uint32_t prof : profs) tousDuService = tousDuService && professeurs.Contains(prof);
    if (!tousDuService || (coEnseignement && profs.Count() < 2)) continue;
    (FCours.Donnees(x).StatutCours == EnseignementNormal ? normaux : historiques).push_back(x);
  }
  int64_t minutes = 0;
  // Historical courses count only when there is no normal one; the two lists are never added
  // together.
  for (uint32_t x : normaux.empty() ? historiques : normaux) {
    const TypeCours& cours = FCours.Donnees(x);
    const TypeDuree duree = DureeDePlaces(static_cast<int32_t>(cours.Duree));
    int64_t enMinutes = std::llround(duree.EnUnites(1440));
    // A course that is not on SemaineAB counts for half. The division is on whole minutes and
    // rounds down for each course: 55 gives 27.
    if (cours.Periode != SemaineAB) enMinutes /= 2;
    minutes += enMinutes;
  }
  return TypeDuree::Minutes(static_cast<double>(minutes));
}

// Applies the same cases as MemesEleves. AClassesA must hold the classes of A, including those of
// its parts; it is read only when A is more than a single class.
bool TRequetesEmploiDuTemps::MemePublic(const TypeEnsemblesRessources& ARessourcesA,
                                        const TypeEnsembleCardinal& AClassesA,
                                        const TypeEnsemblesRessources& ARessourcesB) {
  const auto& groupesA = ARessourcesA[Groupe];
  const auto& classesA = ARessourcesA[TypeGenreRessource::Classe];
  const auto& partiesA = ARessourcesA[PartieDivision];
  const auto& groupesB = ARessourcesB[Groupe];
  const auto& classesB = ARessourcesB[TypeGenreRessource::Classe];
  const auto& partiesB = ARessourcesB[PartieDivision];
  const bool publicA = groupesA.Count() + classesA.Count() + partiesA.Count() > 0;
  const bool publicB = groupesB.Count() + classesB.Count() + partiesB.Count() > 0;
  if (!publicA && !publicB) return true;
  auto memesEnsembles = [](const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
    return TypeEnsembleCardinal::CompareTotal(A, B) == 0;
  };
  if (classesA.Count() > 1 || groupesA.Count() > 0 || partiesA.Count() > 0) {
    if (classesB.Count() == 1 && groupesB.Count() == 0 && partiesB.Count() == 0)
      return AClassesA.Contains(classesB.GetVal(0));
    return memesEnsembles(groupesA, groupesB) && memesEnsembles(classesA, classesB) &&
           memesEnsembles(partiesA, partiesB);
  }
  if (classesA.Count() == 1) {
    const uint32_t classe = classesA.GetVal(0);
    // With A a single class, B matches if it names that class or holds one of its parts. The parts
    // are looked up one by one, stopping at the first match, and parts without a row are ignored.
    if (classesB.Contains(classe)) return true;
    for (uint32_t partie : partiesB)
      if (FParties.ArticleExiste(partie) && FParties.NumeroClasse(partie) == classe) return true;
  }
  return false;
}

}  // namespace calvane
