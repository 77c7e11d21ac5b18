/*
 * Adds up, per morning, afternoon and day, the places held by the course under evaluation and by
 * its cousins, and lowers the starts whose total passes a threshold. Initialiser allocates the
 * accumulators, InitialiserSeuils writes the margin the course itself leaves per start,
 * CumulerCousin adds one cousin at a time, and AppliquerCumuls takes the accumulators off the
 * margins. The order matters: the base Finaliser releases the accumulators, so it comes after
 * AppliquerCumuls. Half-day limits are read from the context's InfosDJ.
 * TContrainteMaxHeureRessource, at the end, supplies thresholds and diagnostics for a teacher or a
 * class.
 */
#include "timetable/contraintes/MrvContrainteCumulDemiJournee.h"

#include <algorithm>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TBaseXiMrv* ABase,
                                                         const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         bool ACumulerSemainesJumelles,
                                                         TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FCumulerSemainesJumelles(ACumulerSemainesJumelles) {
  // One set of margins per TypeMesure value. Those values are the indexes given to
  // ValeursIntermediairesNumero, so a new measure needs this number raised too.
  SetNombreValeursIntermediaires(4);
}

TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() = default;

std::string TContrainteCumulDemiJournee::StrPourTrace() const {
  return TContrainteIndirecteCours::StrPourTrace() +
         (FCumulerSemainesJumelles ? " - cumul jumelles AB" : "");
}

bool TContrainteCumulDemiJournee::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteIndirecteCours::Applicable(ADomaine) &&
         !(FCumulerSemainesJumelles && ContexteCours().PourSubstitut());
}

// Weeks run from 1 to 52, so the table has 53 entries and is indexed by the week itself. A result
// of 0 means no twin, which is why callers test for at least 1 before using it as a week.
int32_t TContrainteCumulDemiJournee::Jumelle(int32_t ASemaine) const {
  return ASemaine >= 1 && ASemaine <= 52 ? FAutreSemaineMemeQuinzaine[ASemaine] : 0;
}

// Has to run before InitialiserSeuils, which reads the twin table to widen its search domain.
void TContrainteCumulDemiJournee::Initialiser(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TypeInfoGrilleCalcul& info = ContexteCours().InfoBase;
  for (auto* cumul : {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin,
                      &FCumulJokerSoir})
    *cumul = TCumulParPlace::Instancier(info);
  // Cleared first so that a week reads 0, no twin, when the base has no domains object, and so
  // that nothing stays from an earlier run.
  FAutreSemaineMemeQuinzaine.fill(0);
  if (TDomainesPourCalcul* domaines =
          TDomainesPourCalcul::DomainesPourCalculDeBase(ContexteCours().Base()))
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      FAutreSemaineMemeQuinzaine[semaine] = domaines->AutreSemaineMemeQuinzaine(semaine);
}

// A derived Finaliser must call AppliquerCumuls before this one, since that method reads the
// accumulators released here.
void TContrainteCumulDemiJournee::Finaliser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  for (auto* cumul : {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin,
                      &FCumulJokerSoir})
    if (*cumul) TCumulParPlace::Liberer(*cumul);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// Derived classes can override what the course counts; here its encroachment counts in full. The
// unsigned counts become signed because a margin can go below zero: a threshold of 4 and a course
// of 6 places give 4 - 6 + 1 = -1.
TypeContributionDJ TContrainteCumulDemiJournee::ContributionCoursAEvaluer(
    int32_t /*ASemaine*/, const TypeDJEmpietees& AEmpietees) {
  return {static_cast<int32_t>(AEmpietees.NbPlacesMatin),
          static_cast<int32_t>(AEmpietees.NbPlacesSoir),
          static_cast<int32_t>(AEmpietees.NbPlacesJoker),
          static_cast<int32_t>(AEmpietees.NbPlacesJournee),
          static_cast<int32_t>(AEmpietees.NbPlacesJokerMatin),
          static_cast<int32_t>(AEmpietees.NbPlacesJokerSoir)};
}

// Called by CumulerCousin once the cousin's shares are worked out and before they are added, so an
// override acts on the week and on its twin alike.
TypeContributionDJ TContrainteCumulDemiJournee::ContributionCousin(
    int32_t /*ASemaine*/, uint32_t /*AJour*/, const TypeContributionDJ& ACousin) {
  return ACousin;
}

// Writes the margins as the threshold minus the course's own places plus 1. With a threshold of 8
// and 2 morning places the margin is 7; cousins holding 6 bring it to 1, cousins holding 7 bring
// it to 0. A value of 0 or less therefore means that the total passes the threshold.
void TContrainteCumulDemiJournee::InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir,
                                                    bool ATolerance, const TypeDomaine& ADomaine,
                                                    uint32_t ASeuilJournee) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  // Holds the weeks asked for and their twins: if 11 is the twin of 10, asking for 10 gives both,
  // and CumulerCousin may then add a cousin of week 10 to week 11.
  FDomaineRechercheJumelles = ADomaine;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine) && Jumelle(semaine) >= 1)
      FDomaineRechercheJumelles.AjouterSemaine(Jumelle(semaine));
  // The flags come from the raw thresholds, and a 0 is skipped by the adjustment below. Otherwise
  // the tolerance would turn an unchecked half-day into one with a very small limit.
  FSeuilMatinActif = ASeuilMatin != 0;
  FSeuilSoirActif = ASeuilSoir != 0;
  FSeuilJourneeActif = ASeuilJournee != 0;
  uint32_t seuils[3] = {ASeuilMatin, ASeuilSoir, ASeuilJournee};
  for (uint32_t& seuil : seuils) {
    if (seuil == 0) continue;
    // Doubling rules out the tolerance. With 4 places per sequence a threshold of 6 becomes 12 for
    // twin weeks, or 6 + 2 = 8 with the tolerance. The division is whole, so 1 place per sequence
    // adds nothing.
    if (FCumulerSemainesJumelles)
      seuil *= 2;
    else if (ATolerance)
      seuil += info.PlacesParSequence / 2;
  }
  const auto sm = static_cast<int32_t>(seuils[0]);
  const auto ss = static_cast<int32_t>(seuils[1]);
  const auto sj = static_cast<int32_t>(seuils[2]);
  FSeuilMatin = seuils[0];
  TValeursIntermediaires* matin = ValeursIntermediairesNumero(mdjMatin);
  TValeursIntermediaires* soir = ValeursIntermediairesNumero(mdjSoir);
  TValeursIntermediaires* matinOuSoir = ValeursIntermediairesNumero(mdjMatinOuSoir);
  TValeursIntermediaires* journee = ValeursIntermediairesNumero(mdjJournee);
  for (TValeursIntermediaires* vi : {matin, soir, matinOuSoir, journee})
    vi->DiviserLesDepassements = FCumulerSemainesJumelles;
  if (FSeuilMatinActif) matin->InitialiserValeurs(1, ADomaine);
  if (FSeuilSoirActif) soir->InitialiserValeurs(1, ADomaine);
  // The pooled margin needs both thresholds, so it is set up, written and later decremented only
  // when morning and afternoon are both checked.
  if (FSeuilMatinActif && FSeuilSoirActif) matinOuSoir->InitialiserValeurs(1, ADomaine);
  if (FSeuilJourneeActif) journee->InitialiserValeurs(1, ADomaine);
  ViderPlacesOuCousinGenantParJour();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(contexte.Base());
  const TypeParametresDemiPension params = grille.GetParametresDemiPension();
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  const uint32_t parJour = info.PlacesParJour;
  const uint32_t jours = std::min<uint32_t>(info.JoursParSemaine, 7);
  // A course whose frequency is SemaineAB counts its own places twice against the doubled
  // thresholds: 2 places take 4 out of 12.
  const bool compteDouble =
      FCumulerSemainesJumelles && contexte.CoursAEvaluerPlus.Frequence == SemaineAB;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    // The mask's places of the week.
    std::vector<bool> occupe(duree, true);
    if (masque && masque->Duree() != 0) {
      occupe.assign(masque->Duree(), false);
      for (uint32_t k = 0; k < masque->Duree(); ++k)
        occupe[k] = masque->GetDomaine(k).Contient(semaine);
    }
    // For an occupation of 0,1,1,0 this gives 1, and the reverse search below gives 4 - 1 - 1 = 2.
    // When the mask occupies nothing in the week the search ends at the size, and the week is left
    // before the reverse search and before its margins are written.
    const auto premier =
        static_cast<uint32_t>(std::find(occupe.begin(), occupe.end(), true) - occupe.begin());
    if (premier >= occupe.size()) continue;
    const auto dernier = static_cast<uint32_t>(
        occupe.size() - 1 - (std::find(occupe.rbegin(), occupe.rend(), true) - occupe.rbegin()));
    // Only holes between the two bounds count: 1,0,1 is not contiguous, while 0,1,1,0 is.
    const bool contigu = std::all_of(occupe.begin() + premier, occupe.begin() + dernier + 1,
                                     [](bool AOccupe) { return AOccupe; });
    // JokerMatin and JokerSoir are left undoubled because the margins below do not use them.
    auto doubler = [&](TypeContributionDJ AContribution) {
      if (compteDouble) {
        AContribution.Matin *= 2;
        AContribution.Soir *= 2;
        AContribution.Joker *= 2;
        AContribution.Journee *= 2;
      }
      return AContribution;
    };
    if (FSeuilMatinActif || FSeuilSoirActif) {
      for (uint32_t jour = 0; jour < jours; ++jour) {
        if (!contexte.JourEstAEvaluer(jour)) continue;
        const TypeInfoDJ& infoDJ = contexte.InfosDJ[jour][semaine];
        // Starts stop where the course would run past the day: 10 places and a duration of 3 give
        // starts 0 to 7. The encroachment stored for the start is used when there is one;
        // otherwise it is computed from the limits that hold before the course is placed.
        for (uint32_t debut = 0; debut + duree <= parJour; ++debut) {
          const TypeDJEmpietees empietees =
              debut < infoDJ.DJEmpietees.size()
                  ? infoDJ.DJEmpietees[debut]
                  : CalculerDJEmpietees(params, debut, premier, dernier, contigu, infoDJ.DJAvant,
                                        occupe);
          const TypeContributionDJ c = doubler(ContributionCoursAEvaluer(semaine, empietees));
          const uint32_t place = jour * parJour + debut;
          if (FSeuilMatinActif) matin->SetValeur(semaine, place, sm - c.Matin + 1);
          if (FSeuilSoirActif) soir->SetValeur(semaine, place, ss - c.Soir + 1);
          // The two thresholds are pooled and the joker places, which belong to neither half, are
          // charged here. With thresholds 8 and 6 and a course of 1 morning, 1 afternoon and 2
          // joker places, the margin is 14 - 4 + 1 = 11.
          if (FSeuilMatinActif && FSeuilSoirActif)
            matinOuSoir->SetValeur(semaine, place, sm + ss - c.Matin - c.Soir - c.Joker + 1);
          if (FSeuilJourneeActif) journee->SetValeur(semaine, place, sj - c.Journee + 1);
        }
      }
    } else if (FSeuilJourneeActif) {
      // With only the day checked, the half-day limits are not needed and one contribution serves
      // the starts of the week. An occupation of 1,0,1 spans 3 places, split into 1 and 2, but the
      // day counts only the 2 occupied ones.
      const uint32_t etendue = dernier - premier + 1;
      TypeDJEmpietees empietees;
      empietees.NbPlacesMatin = etendue / 2;
      empietees.NbPlacesSoir = etendue - etendue / 2;
      empietees.NbPlacesJournee = static_cast<uint32_t>(
          std::count(occupe.begin() + premier, occupe.begin() + dernier + 1, true));
      const TypeContributionDJ c = doubler(ContributionCoursAEvaluer(semaine, empietees));
      for (uint32_t jour = 0; jour < jours; ++jour) {
        if (!contexte.JourEstAEvaluer(jour)) continue;
        for (uint32_t debut = 0; debut + duree <= parJour; ++debut)
          journee->SetValeur(semaine, jour * parJour + debut, sj - c.Journee + 1);
      }
    }
  }
}

// The day's share is dropped here when no daily threshold is checked, since CumulerCousin computes
// it in either case. The same AGenants goes with the six shares.
void TContrainteCumulDemiJournee::Ajouter(int32_t ASemaine, uint32_t AJour,
                                          const TTableauDomaine* AGenants,
                                          const TypeContributionDJ& AContribution,
                                          uint32_t ACoursPere) {
  const std::pair<TCumulParPlace*, int32_t> parts[] = {
      {FCumulMatin.get(), AContribution.Matin},
      {FCumulSoir.get(), AContribution.Soir},
      {FCumulJoker.get(), AContribution.Joker},
      {FCumulJokerMatin.get(), AContribution.JokerMatin},
      {FCumulJokerSoir.get(), AContribution.JokerSoir},
      {FCumulJournee.get(), FSeuilJourneeActif ? AContribution.Journee : 0}};
  for (const auto& [cumul, valeur] : parts)
    if (cumul && valeur != 0)
      cumul->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, AGenants, valeur, ACoursPere);
}

// Works on the current record of the course table, so the caller must have placed it on the
// cousin. The shares are measured against the limits that hold before the course is placed;
// AppliquerCumuls corrects them later for starts that move those limits.
void TContrainteCumulDemiJournee::CumulerCousin(const TypeDomaine& ADomaine, bool AAvecGenants) {
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  if (parJour == 0) return;
  const uint32_t place = contexte.PlaceVraieCousin(cousin);
  const uint32_t jour = place / parJour;
  if (jour >= 7 || !contexte.JourEstAEvaluer(jour)) return;
  // Has to come before the pointer to the genants is taken.
  CumulerGenantsDuCousin();
  const TTableauDomaine* genants = AAvecGenants ? contexte.Genants() : nullptr;
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(base);
  const uint32_t debutDP = grille.GetDebutDemiPension();
  const uint32_t finDP = grille.GetFinDemiPension();
  const uint32_t q = place - jour * parJour;
  const uint32_t n = std::max<uint32_t>(cousin.Duree, 1);
  const bool matinActif = FSeuilMatinActif;
  const bool soirActif = FSeuilSoirActif;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const TypeLimitesDemiJournees limites = contexte.InfosDJ[jour][semaine].DJAvant;
    const uint32_t fm = limites.FinMatin;
    const uint32_t ds = limites.DebutSoir;
    TypeContributionDJ c;
    // With a morning ending at 8 and an afternoon starting at 10, a cousin at 7 for 2 places gives
    // 1 to the morning, and one at 9 for 3 places gives 12 - 10 = 2 to the afternoon. When the
    // limits overlap, say 12 and 8, a cousin at 9 for 2 places counts 2 in both halves, while the
    // day counts 2 once.
    if (matinActif && q < fm) c.Matin = static_cast<int32_t>(std::min(n, fm - q));
    if (soirActif && ds < q + n) c.Soir = static_cast<int32_t>(std::min(n, q + n - ds));
    // Only a cousin lying wholly between the two halves is a joker; with limits 8 and 10, one at 8
    // for 2 places gives 2. It is charged to a half only by a start that stretches that half.
    if ((matinActif || soirActif) && q >= fm && ds >= q + n) c.Joker = static_cast<int32_t>(n);
    c.Journee = static_cast<int32_t>(n);
    // The part of a morning cousin that reaches into the lunch services, kept aside for starts
    // that leave no lunch gap. With services from 8, a cousin at 6 for 4 places gives 10 - 8 = 2.
    if (soirActif && fm < ds && q < fm && debutDP < q + n)
      c.JokerMatin = static_cast<int32_t>(std::min(n, q + n - debutDP));
    // The mirror case for an afternoon cousin: with services ending at 12, one at 11 for 3 places
    // gives 1.
    if (matinActif && fm < ds && ds < q + n && q < finDP)
      c.JokerSoir = static_cast<int32_t>(std::min(n, finDP - q));
    c = ContributionCousin(semaine, jour, c);
    Ajouter(semaine, jour, genants, c, cousin.NumeroCoursPere);
    const int32_t jumelle = Jumelle(semaine);
    // Credits the twin week with the same places. A cousin of 2 places held in both weeks of a
    // pair thus reaches 4 in each, the figure to compare with a doubled threshold.
    if (FCumulerSemainesJumelles && jumelle >= 1 && FDomaineRechercheJumelles.Contient(jumelle))
      Ajouter(jumelle, jour, genants, c, cousin.NumeroCoursPere);
  }
}

// Takes one of two ways for a day and week. When DJApres gives limits per start, a start is
// checked against its own limits; otherwise the limits before the course serve the whole half-day.
// The daily threshold is checked after either way.
void TContrainteCumulDemiJournee::AppliquerCumuls(
    TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TypeGenreDiagnostic AGenre,
    TypeDiagnostic ADiagMatinOuSoir, TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatin,
    TypeDiagnostic ADiagJournee) {
  TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  TValeursIntermediaires* matin = ValeursIntermediairesNumero(mdjMatin);
  TValeursIntermediaires* soir = ValeursIntermediairesNumero(mdjSoir);
  TValeursIntermediaires* matinOuSoir = ValeursIntermediairesNumero(mdjMatinOuSoir);
  TValeursIntermediaires* journee = ValeursIntermediairesNumero(mdjJournee);
  // The test on parJour keeps s + parJour - 1 from wrapping below zero.
  for (uint32_t jour = 0; jour < jours && parJour > 0; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const uint32_t s = jour * parJour;
    const uint32_t t = s + parJour - 1;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      const TypeInfoDJ& info = contexte.InfosDJ[jour][semaine];
      const TypeLimitesDemiJournees avant = info.DJAvant;
      const bool dejeunerAvant = avant.FinMatin < avant.DebutSoir;
      if ((FSeuilMatinActif || FSeuilSoirActif) && !info.DJApres.empty()) {
        AValeursPlaces.ViderJusteRefuses();
        for (uint32_t j = 0; j < info.DJApres.size() && j < info.DJEmpietees.size(); ++j) {
          const uint32_t i = s + j;
          const TypeLimitesDemiJournees l = info.DJApres[j];
          const TypeDJEmpietees& e = info.DJEmpietees[j];
          const bool dejeuner = l.FinMatin < l.DebutSoir;
          const int32_t valMatin = FCumulMatin->GetValeur(semaine, i);
          const int32_t valSoir = FCumulSoir->GetValeur(semaine, i);
          const int32_t valJoker = FCumulJoker->GetValeur(semaine, i);
          // A start that puts nothing in the morning cannot worsen it, so it is passed over.
          // Requiring FinMatin above 0 also keeps the unsigned end, s + FinMatin - 1, from falling
          // before the day.
          if (FSeuilMatinActif && e.NbPlacesMatin > 0 && l.FinMatin > 0) {
            PlagerViolation(s, s + l.FinMatin - 1, pvMatin, l.FinMatin, l.DebutSoir);
            int32_t valeur = valMatin;
            // When the course pushes the end of the morning later, the cousins lying between the
            // halves become morning ones: a total of 5 with 2 joker places counts 7.
            if (avant.FinMatin < l.FinMatin) valeur += valJoker;
            // The start closes a lunch gap that existed before it, so the lunch part of the
            // afternoon cousins is charged to the morning too.
            if (!dejeuner && dejeunerAvant) valeur += FCumulJokerSoir->GetValeur(semaine, i);
            matin->DecrementerValPlace(semaine, i, valeur, ADiagMatin, AGenre, false,
                                       FCumulMatin->GetGenants(i, semaine), FMatiere1, FMatiere2);
          }
          if (FSeuilSoirActif && e.NbPlacesSoir > 0 && t >= s + l.DebutSoir) {
            PlagerViolation(s + l.DebutSoir, t, pvSoir, l.FinMatin, l.DebutSoir);
            int32_t valeur = valSoir;
            // Same corrections seen from the afternoon: an earlier beginning takes in the joker
            // places, and a closed gap adds the lunch part of the morning cousins.
            if (l.DebutSoir < avant.DebutSoir) valeur += valJoker;
            if (!dejeuner && dejeunerAvant) valeur += FCumulJokerMatin->GetValeur(semaine, i);
            soir->DecrementerValPlace(semaine, i, valeur, ADiagSoir, AGenre, false,
                                      FCumulSoir->GetGenants(i, semaine), FMatiere1, FMatiere2);
          }
          if (FSeuilMatinActif && FSeuilSoirActif && dejeuner && e.NbPlacesJoker > 0) {
            PlagerViolation(s, t, pvMatinOuSoir, l.FinMatin, l.DebutSoir);
            // Joker totals of 0, 1, 2 and 3 count as 0, 1, 3 and 5. The test keeps 0 from becoming
            // -1, which would raise the margin instead of lowering it.
            const int32_t joker = 2 * valJoker > 1 ? 2 * valJoker - 1 : 2 * valJoker;
            matinOuSoir->DecrementerValPlace(
                semaine, i, valMatin + valSoir + joker, ADiagMatinOuSoir, AGenre, false,
                FCumulJoker->GetGenants(i, semaine), FMatiere1, FMatiere2);
          }
        }
        if (contexte.OptionsEvaluation.Contient(oeAvecDiagnostic))
          AValeursPlaces.NotifierPlageBleue(DomaineDUneSemaine(semaine), s, t, 0, ADiagJournee,
                                            AGenre);
      } else {
        if (FSeuilMatinActif && avant.FinMatin != 0) {
          PlagerViolation(s, s + avant.FinMatin - 1, pvMatin, avant.FinMatin, avant.DebutSoir);
          // These limits do not depend on the start, so one call covers the morning and is given
          // the duration and the mask. The end is capped at the last place of the day.
          matin->DecrementerVal(semaine, s, std::min(s + avant.FinMatin - 1, t), duree, masque,
                                *FCumulMatin, nullptr, ADiagMatin, AGenre, true, FMatiere1,
                                FMatiere2);
        }
        if (FSeuilSoirActif && s + avant.DebutSoir <= t) {
          PlagerViolation(s + avant.DebutSoir, t, pvSoir, avant.FinMatin, avant.DebutSoir);
          soir->DecrementerVal(semaine, s + avant.DebutSoir, t, duree, masque, *FCumulSoir, nullptr,
                               ADiagSoir, AGenre, true, FMatiere1, FMatiere2);
        }
      }
      if (FSeuilJourneeActif) {
        PlagerViolation(s, t, pvJournee, kSansLimiteDemiJournee, kSansLimiteDemiJournee);
        // The course's own places are already out of the margin, so the day is passed whole, with
        // duration 0 and no mask.
        journee->DecrementerVal(semaine, s, t, 0, nullptr, *FCumulJournee, nullptr, ADiagJournee,
                                AGenre, true, FMatiere1, FMatiere2);
      }
    }
  }
}

// The diagnostics come in two families, AB when twin weeks are added and Q otherwise; Finaliser
// has to report from the family declared here.
TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(TBaseXiMrv* ABase,
                                                           bool ACumulerSemainesJumelles)
    : TContrainteCumulDemiJournee(
          ABase,
          ACumulerSemainesJumelles
              ? TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB,
                                DiagMaximumHoraireRessourceMatinAB,
                                DiagMaximumHoraireRessourceSoirAB,
                                DiagMaximumHoraireRessourceMatinOuSoirAB}
              : TypeDiagnostics{DiagMaximumHoraireRessourceJourneeQ,
                                DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
                                DiagMaximumHoraireRessourceMatinOuSoirQ},
          DiagMaximumHoraireRessourceJourneeAB, ACumulerSemainesJumelles) {}

bool TContrainteMaxHeureRessource::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
  if (genre != Professeur && genre != Classe) return false;
  const TypeContraintesRessource& c =
      contexte.ContraintesDeRessource(genre, contexte.RessourceAEvaluer.Numero);
  // One limit above 0 is enough to apply; with the three at 0 there is nothing to check.
  return c.MaxHeuresMatin != 0 || c.MaxHeuresApresMidi != 0 || c.MaxHeuresParJour != 0;
}

void TContrainteMaxHeureRessource::Initialiser(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeContraintesRessource c = contexte.ContraintesDeRessource(
      contexte.RessourceAEvaluer.Genre, contexte.RessourceAEvaluer.Numero);
  // The tolerance is withheld for a substitute and when the strict option is set. With twin weeks
  // the value has no effect, since InitialiserSeuils doubles instead.
  const bool tolerance =
      !contexte.PourSubstitut() && !ParametresDeBase<TParametresCalculateur>(contexte.Base())
                                        .GetOptionsCalculQuinzaines()
                                        .Contient(oqMaxHoraireClasseStrictChaqueQuinzaine);
  InitialiserSeuils(c.MaxHeuresMatin, c.MaxHeuresApresMidi, tolerance, ADomaine,
                    c.MaxHeuresParJour);
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                             const TypeDomaine& ADomaine) {
  // With surdiagnostics the cousin is added without passing the genants; a null FJeu counts as
  // surdiagnostics being off.
  CumulerCousin(ADomaine, !(FJeu && FJeu->ActiverSurdiagnostics));
}

void TContrainteMaxHeureRessource::Finaliser(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  // The four diagnostics share one type, so a swapped pair would still compile and would report
  // the wrong half-day. The order is morning or afternoon, afternoon, morning, day.
  if (CumulerSemainesJumelles())
    AppliquerCumuls(AValeursPlaces, ADomaine, DiagnoPourRessource,
                    DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceSoirAB,
                    DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceJourneeAB);
  else
    AppliquerCumuls(AValeursPlaces, ADomaine, DiagnoPourRessource,
                    DiagMaximumHoraireRessourceMatinOuSoirQ, DiagMaximumHoraireRessourceSoirQ,
                    DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceJourneeQ);
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
