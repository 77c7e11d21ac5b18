/*
 * Carries places, durations, weeks and grid settings from an old time grid to a new one.
 * TParametresSauvegardeConversion copies the old grid, year and labels, so it must be built before
 * the base changes; the conversions then compare that copy with the base's own parameters.
 * ConvertirParametresBase writes the new grid first and derives the dependent settings from it,
 * and the other conversions need that grid in place. A place is split into day and slot: the slot
 * is scaled by the place lengths and shifted by the sequences added at the start of the day, the
 * day by the change of first weekday.
 */
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/calcul/Mathematique.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/NotificationGrille.h"
#include "storage/tables/absences/ServiceLibelleHoraire.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"

namespace calvane {

namespace {

constexpr int32_t kJoursSemaine = 7;

// Sequence offsets can be negative, so the arithmetic must be signed: -1 sequence of 4 places is
// -4, where mixing in a uint32_t would give 4294967292.
int32_t Entier(uint32_t AValeur) {
  return static_cast<int32_t>(AValeur);
}

// The rank of a worked grid day among the working days of the grid.
int32_t Rang(const TParametresGrille& AGrille, int32_t AJour) {
  bool ouvre = false;
  const int32_t rang = AGrille.RangJourOuvre(AJour, ouvre);
  // A closed day gets 0, which can't be told from a real rank, so callers test GetJoursOuvres
  // before they use the result.
  return ouvre ? rang : 0;
}

void AjouterSemaineSiValide(TypeDomaine& ADomaine, int32_t ASemaine) {
  // Weeks that fall outside 1 to 52 after conversion are dropped silently.
  if (ASemaine >= 1 && ASemaine <= 52) ADomaine.AjouterSemaine(ASemaine);
}

}  // namespace

// The year is built on the copied grid, not the base's, so the grid copy must come first. Without
// a label table the two label lists stay as they were created.
TParametresSauvegardeConversion::TParametresSauvegardeConversion(TBaseXi& ABase)
    : FGrille(CreerPossede<TParametresGrille>()) {
  FGrille->CopierDe(ParametresDeBase<TParametresGrille>(ABase));
  FAnnee = CreerPossede<TParametresAnnee>(*FGrille);
  FAnnee->CopierDe(ParametresDeBase<TParametresAnnee>(ABase));
  if (auto* libelles = TableDeBaseSiPresente<TXiLibelleHoraire>(ABase))
    libelles->TableauxLibelles(FDebuts, FFins);
}

TParametresSauvegardeConversion::~TParametresSauvegardeConversion() = default;

TAuxServiceGestionConversionBase::TAuxServiceGestionConversionBase(
    const TParametresSauvegardeConversion& AParametresSauvConv,
    const TypeParametresGrilleConversion& AParametresGrilleConv, TBaseXi& ABaseXiMrv)
    : FParametresSauvConv(AParametresSauvConv),
      FParametresGrilleConv(AParametresGrilleConv),
      FBaseXiMrv(ABaseXiMrv),
      FParametresGrille(ParametresDeBase<TParametresGrille>(ABaseXiMrv)),
      FParametresAnnee(ParametresDeBase<TParametresAnnee>(ABaseXiMrv)) {}

// Scales a number of old places by the ratio of place lengths, keeping the whole part. With a
// ratio of 1, 3 places of 30 minutes become 6 of 15, while 3 of 15 become 1 of 30.
int32_t TAuxServiceGestionConversionBase::DureeCorrespondante(int32_t ADuree) const {
  const double nouvelle = static_cast<double>(FParametresGrille.GetDureePlace());
  // A new place length of zero yields the largest int32_t instead of a division by zero.
  if (nouvelle == 0) return 2147483647;
  const double ancienne = static_cast<double>(FParametresSauvConv.Grille().GetDureePlace());
  return TMethodesMathematique::PartieEntiere(
      ADuree * ancienne * FParametresGrilleConv.RapportPourConversionDuree / nouvelle);
}

// Adding 7 before the modulo keeps the result from going negative. From first day 1 to first day 0
// the shift is 1, so the old week's day 0 becomes day 1; the other way round it is 6.
int32_t TAuxServiceGestionConversionBase::DecalageJours() const {
  return (Entier(FParametresSauvConv.Grille().GetPremierJourSemaine()) -
          Entier(FParametresGrille.GetPremierJourSemaine()) + kJoursSemaine) %
         kJoursSemaine;
}

// With places half as long, 4 places per new sequence and one sequence added in front, old slot 4
// becomes 8 + 4 = 12. When sequences are removed from the start the result can be negative, which
// callers must handle.
int32_t TAuxServiceGestionConversionBase::SlotCorrespondant(int32_t ASlot) const {
  return DureeCorrespondante(ASlot) +
         Entier(FParametresGrille.GetPlacesParSequence()) * FParametresGrilleConv.SequencesDebut;
}

uint32_t TAuxServiceGestionConversionBase::PlaceCorrespondante(uint32_t APlace,
                                                               int32_t ANbSequencesDebut) const {
  const TParametresGrille& ancienne = FParametresSauvConv.Grille();
  // The new week's place count, one past its last place, serves as the answer for a place that has
  // no equivalent.
  const uint32_t nonPlace = FParametresGrille.GetPlacesParSemaine();
  const uint32_t anciensPPJ = ancienne.GetPlacesParJour();
  if (APlace >= ancienne.GetPlacesParSemaine() || anciensPPJ == 0) return nonPlace;
  // Places count worked days only, so the rank is turned into a weekday before the shift and back
  // into a rank afterwards. Take 10 places a day, unchanged lengths and old worked days 0, 1 and
  // 3: place 25 is slot 5 of day 3. If the new grid also works day 2, day 3 has rank 3 and the
  // place becomes 35.
  const int32_t jour =
      (ancienne.IndiceJourOuvre(Entier(APlace / anciensPPJ)) + DecalageJours()) % kJoursSemaine;
  const int32_t slot = DureeCorrespondante(Entier(APlace % anciensPPJ)) +
                       Entier(FParametresGrille.GetPlacesParSequence()) * ANbSequencesDebut;
  const int32_t nouveauxPPJ = Entier(FParametresGrille.GetPlacesParJour());
  // Nothing is clamped here: a slot cut off the day or a day no longer worked loses its place.
  if (!FParametresGrille.GetJoursOuvres(jour) || slot < 0 || slot >= nouveauxPPJ) return nonPlace;
  return static_cast<uint32_t>(slot + Rang(FParametresGrille, jour) * nouveauxPPJ);
}

bool TAuxServiceGestionConversionBase::PlaceCorrespondanteLibelle(
    uint32_t APlace, TypePositionPlage ATypePositionPlace, uint32_t& APlaceConv) const {
  const uint32_t anciensPPS = std::max(1u, FParametresSauvConv.Grille().GetPlacesParSequence());
  const uint32_t ciblePPS = std::max(1u, FParametresGrilleConv.PlacesParSequence);
  const int32_t debut = FParametresGrilleConv.SequencesDebut;
  const uint32_t sequence = APlace / anciensPPS;
  // The label belonged to a sequence removed from the start of the day: with -1, those of sequence
  // 0 are dropped.
  if (debut < 0 && Entier(sequence) < -debut) return false;
  if (ciblePPS >= anciensPPS) {
    // Going from 2 to 4 places per sequence, rapport is 2: the start label of place 3 moves to 6,
    // and its end label to 7, the last of the two places that replace it.
    const uint32_t rapport = ciblePPS / anciensPPS;
    if (ciblePPS == anciensPPS)
      APlaceConv = APlace;
    else if (ATypePositionPlace == TypePositionPlage::H_Debut)
      APlaceConv = APlace * rapport;
    else
      APlaceConv = rapport * (APlace + 1) - 1;
  } else {
    // Only the labels that bound a sequence are carried: its first place goes to the new
    // sequence's first, its last to the new sequence's last.
    const uint32_t dansSequence = APlace % anciensPPS;
    // Going from 4 to 2 places, the start label of place 4 goes to 2 and the end label of place 7
    // to 3; labels of places inside the sequence are refused.
    if (ATypePositionPlace == TypePositionPlage::H_Debut && dansSequence == 0)
      APlaceConv = sequence * ciblePPS;
    else if (ATypePositionPlace == TypePositionPlage::H_Fin && dansSequence == anciensPPS - 1)
      APlaceConv = sequence * ciblePPS + ciblePPS - 1;
    else
      return false;
  }
  APlaceConv = static_cast<uint32_t>(Entier(APlaceConv) +
                                     Entier(FParametresGrille.GetPlacesParSequence()) * debut);
  return true;
}

int32_t TAuxServiceGestionConversionBase::SemaineCorrespondante(uint32_t APlace,
                                                                int32_t ASemaine) const {
  const TParametresGrille& ancienne = FParametresSauvConv.Grille();
  const uint32_t anciensPPJ = std::max(1u, ancienne.GetPlacesParJour());
  // Goes through the calendar date: old first week, plus whole weeks, plus the weekday of the
  // place. If the new year's first week starts one day earlier, day 6 of old week 3 is 21 days
  // after it and falls in week 4, while day 5 stays in week 3. The floor gives dates before the
  // new start a week of 0 or less.
  const TDateTime date = FParametresSauvConv.Annee().GetDateDebutPremiereSemaine() +
                         7.0 * (ASemaine - 1) +
                         ancienne.IndiceJourOuvre(Entier(APlace / anciensPPJ));
  return static_cast<int32_t>(
             std::floor((date - FParametresAnnee.GetDateDebutPremiereSemaine()) / 7.0)) +
         1;
}

TypeDomaine TAuxServiceGestionConversionBase::TranslaterDomaineCours(
    const TypeDomaine& ADomaineCours) const {
  if (ADomaineCours == TypeDomaine::Plein() || ADomaineCours.EstVide()) return ADomaineCours;
  TypeDomaine resultat = ADomaineCours;
  // Without a place, the weeks are kept as they are and only the week reached by the old grid's
  // last place in the last week is added: if week 20 ends in new week 21, week 21 joins the set.
  AjouterSemaineSiValide(
      resultat, SemaineCorrespondante(FParametresSauvConv.Grille().GetPlacesParSemaine() - 1,
                                      ADomaineCours.DerniereSemaine()));
  return resultat;
}

TypeDomaine TAuxServiceGestionConversionBase::TranslaterDomaineCours(
    const TypeDomaine& ADomaineCours, uint32_t APlace) const {
  if (ADomaineCours == TypeDomaine::Plein()) return ADomaineCours;
  TypeDomaine resultat;
  // Works by runs of consecutive weeks, converting only the two ends and filling in between. With
  // a shift of one week, 3 to 5 and 8 become 4 to 6 and 9. A full set was returned unchanged
  // above.
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaineCours.Contient(semaine)) continue;
    int32_t derniere = semaine;
    while (derniere < 52 && ADomaineCours.Contient(derniere + 1)) ++derniere;
    const int32_t premiere = SemaineCorrespondante(APlace, semaine);
    const int32_t fin = derniere == semaine ? premiere : SemaineCorrespondante(APlace, derniere);
    for (int32_t nouvelle = premiere; nouvelle <= fin; ++nouvelle)
      AjouterSemaineSiValide(resultat, nouvelle);
    semaine = derniere;
  }
  return resultat;
}

// Rounds to whole minutes, then cuts down to a multiple of the new place length, but never from
// something to nothing. With a ratio of 1 and 15-minute places, 50 becomes 45 and 10 becomes 15,
// both returning true; 45 stays and returns false. Rounding to the minute alone does not count as
// a cut.
bool TAuxServiceGestionConversionBase::TronquerLaDureeSuivantPasHoraire(TypeDuree& ADuree) const {
  const auto minutes = static_cast<int64_t>(
      std::floor(ADuree.EnUnites(1440) * FParametresGrilleConv.RapportPourConversionDuree + 0.5));
  const auto pas = static_cast<int64_t>(FParametresGrille.GetDureePlaceEnMinutes());
  int64_t resultat = minutes;
  bool coupe = false;
  if (pas > 0 && minutes % pas != 0) {
    coupe = true;
    resultat = pas * (minutes / pas);
    if (resultat == 0 && minutes > 0) resultat = pas;
  }
  ADuree = TypeDuree::Minutes(static_cast<double>(resultat));
  return coupe;
}

// Converts an inclusive range of week places. When AChevalSur2Semaines comes back true, the end
// belongs to the following week and may be lower than the start. False means nothing usable is
// left, and the places must then not be used.
bool TAuxServiceGestionConversionBase::ConvertirPlacesIndisponibilite(
    uint32_t& APlaceDebut, uint32_t& APlaceFin, bool& AChevalSur2Semaines) const {
  AChevalSur2Semaines = false;
  if (APlaceFin < APlaceDebut) return false;
  const TParametresGrille& ancienne = FParametresSauvConv.Grille();
  const uint32_t anciensPPJ = std::max(1u, ancienne.GetPlacesParJour());
  const int32_t nouveauxPPJ = Entier(FParametresGrille.GetPlacesParJour());
  const int32_t decalage = DecalageJours();
  int32_t jourDebut =
      (ancienne.IndiceJourOuvre(Entier(APlaceDebut / anciensPPJ)) + decalage) % kJoursSemaine;
  int32_t jourFin =
      (ancienne.IndiceJourOuvre(Entier(APlaceFin / anciensPPJ)) + decalage) % kJoursSemaine;
  // The range now runs past the new week's last day into the next week's first.
  bool cheval = jourDebut > jourFin;

  const auto slotAncienDebut = Entier(APlaceDebut % anciensPPJ);
  // A range that began with the day still does when sequences are added in front, so it covers
  // them too: slot 0 stays 0 instead of moving to 4 with one sequence of 4 places. A start inside
  // removed sequences is brought back to 0.
  int32_t slotDebut = slotAncienDebut != 0 || FParametresGrilleConv.SequencesDebut < 1
                          ? std::max(0, SlotCorrespondant(slotAncienDebut))
                          : 0;
  // A start on a closed day moves to the first slot of the next worked day. Passing the end of the
  // week is allowed only for a straddling range, which then lies within one week; passing the end
  // day means nothing is left.
  if (!FParametresGrille.GetJoursOuvres(jourDebut)) {
    slotDebut = 0;
    do {
      if (++jourDebut == kJoursSemaine) {
        if (!cheval) return false;
        jourDebut = 0;
        cheval = false;
      }
      if (!cheval && jourDebut > jourFin) return false;
    } while (!FParametresGrille.GetJoursOuvres(jourDebut));
  }
  // The cap is one past the day's last slot, meaning the first place of the next worked day: with
  // 10 places a day, slot 12 of rank 1 gives 20. On the last worked day this reaches the week's
  // end and is refused just below.
  slotDebut = std::min(slotDebut, nouveauxPPJ);
  const int32_t debut = slotDebut + nouveauxPPJ * Rang(FParametresGrille, jourDebut);
  if (debut >= Entier(FParametresGrille.GetPlacesParSemaine())) return false;

  const auto slotAncienFin = Entier(APlaceFin % anciensPPJ);
  // The end is converted as the start of the following place, minus one, so that the whole last
  // place stays covered: with places half as long, old slot 3 ends at 7, not 6. An end on the
  // day's last slot stays on the last one.
  int32_t slotFin = slotAncienFin + 1 == Entier(anciensPPJ)
                        ? nouveauxPPJ - 1
                        : SlotCorrespondant(slotAncienFin + 1) - 1;
  // Mirror of the start's move: the end goes back to the last slot of the previous worked day, and
  // going below day 0 is possible only while the range straddles two weeks.
  const auto reculer = [&] {
    slotFin = nouveauxPPJ - 1;
    do {
      if (--jourFin < 0) {
        if (!cheval) return false;
        jourFin = kJoursSemaine - 1;
        cheval = false;
      }
      if (!cheval && jourFin < jourDebut) return false;
    } while (!FParametresGrille.GetJoursOuvres(jourFin));
    return true;
  };
  if (!FParametresGrille.GetJoursOuvres(jourFin) && !reculer()) return false;
  // The range ended within sequences removed from the start of its last day, so it ends on the
  // previous worked day, or vanishes if it also started that day.
  if (slotFin < 0) {
    if (!cheval && jourFin == jourDebut) return false;
    if (!reculer()) return false;
  }
  slotFin = std::min(slotFin, nouveauxPPJ - 1);
  const int32_t fin = std::min(slotFin + nouveauxPPJ * Rang(FParametresGrille, jourFin),
                               Entier(FParametresGrille.GetPlacesParSemaine()) - 1);
  APlaceDebut = static_cast<uint32_t>(debut);
  APlaceFin = static_cast<uint32_t>(fin);
  AChevalSur2Semaines = cheval;
  return fin >= debut || cheval;
}

// Order matters: closed weeks are read first, then sizes, worked days and first weekday are
// written, and only then are the settings that depend on them converted.
void TAuxServiceGestionConversionBase::ConvertirParametresBase() {
  const TParametresGrille& ancienne = FParametresSauvConv.Grille();
  const TypeParametresGrilleConversion& cible = FParametresGrilleConv;
  // The closed weeks of the old grid, read before any of its days change.
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBaseXiMrv);
  auto* domaines = base ? base->Requetes<TRequetesDomaines>() : nullptr;
  TypeDomaine fermeesAvant;
  if (domaines) {
    domaines->ConsommerRecalcul();
    domaines->DomaineSemainesFermees(fermeesAvant);
  }
  FParametresGrille.SetDureeSequence(cible.DureeSequence);
  FParametresGrille.SetPlacesParSequence(cible.PlacesParSequence);
  // SequencesDebut and SequencesFin are signed changes: 10 sequences with +1 and -2 give 9.
  FParametresGrille.SetSequencesParJour(static_cast<uint32_t>(
      Entier(ancienne.GetSequencesParJour()) + cible.SequencesDebut + cible.SequencesFin));
  // Worked days first, so that the week never lacks one on the way.
  for (const bool ouvre : {true, false})
    for (int32_t jour = 0; jour < kJoursSemaine; ++jour)
      if (cible.JoursOuvres[static_cast<size_t>(jour)] == ouvre)
        FParametresGrille.SetJoursOuvres(jour, ouvre);
  if (cible.PremierJourSemaine != ancienne.GetPremierJourSemaine()) {
    if (const auto service = ServiceDeBase<IServiceParametresGrille>(&FBaseXiMrv))
      service->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
          cible.PremierJourSemaine);
    // The first day is set here whether or not the service exists, since the day shift used by the
    // conversions below is read from the grid.
    FParametresGrille.SetPremierJourSemaine(cible.PremierJourSemaine);
  }
  if (domaines) {
    domaines->ConsommerRecalcul();
    TypeDomaine fermeesApres;
    domaines->DomaineSemainesFermees(fermeesApres);
    // A week that now keeps a working day teaches again: it rejoins the frequencies.
    const TypeDomaine rouvertes = fermeesAvant - fermeesApres;
    if (!rouvertes.EstVide()) {
      TypeDomainesFrequences frequences = FParametresAnnee.GetDomainesFrequences();
      AjouterSemainesAuxFrequences(frequences, rouvertes);
      for (const TypeFrequencePlace frequence : {H, QZ1, QZ2})
        FParametresAnnee.SetDomaineFrequence(frequence, frequences[frequence]);
    }
  }
  // These steps read the new grid's sizes, days and shift, so they can't be moved above. The
  // change of grid is announced once they are all done.
  ConvertirJoursLibres();
  ConvertirDemiPension();
  ConvertirPlaceDemiJourneeAbsence();
  ConvertirPositionsPauses();
  ConvertirLibellesHoraire();
  NotifierChangementDefinitionGrille(FBaseXiMrv);
}

void TAuxServiceGestionConversionBase::ConvertirPositionsPauses() {
  auto* site = ParametresDeBaseSiPresent<TParametresSite>(FBaseXiMrv);
  if (!site) return;
  const int32_t placesParJour = Entier(FParametresGrille.GetPlacesParJour());
  const int32_t decalage =
      Entier(FParametresGrille.GetPlacesParSequence()) * FParametresGrilleConv.SequencesDebut;
  for (const int32_t pause : {gpsPause1, gpsPause2, gpsPause3}) {
    const int32_t position =
        std::max(0, DureeCorrespondante(site->GetPositionPause(pause)) + decalage);
    // A pause stays strictly inside the day: with 20 places, 0 is raised to 1 and 25 lowered to
    // 19. In a day of a single place it is set to 1.
    site->SetPositionPause(pause, std::min(std::max(1, position), std::max(1, placesParJour - 1)));
  }
}

// Free half-days are stored by rank among the worked days, while worked days are stored by
// weekday, so each side uses its own rank. All seven entries are cleared first, so that none of
// the old values survives at a rank that is not rewritten. A day closed in either grid passes
// nothing on.
void TAuxServiceGestionConversionBase::ConvertirJoursLibres() {
  const TParametresGrille& ancienne = FParametresSauvConv.Grille();
  for (int32_t demiJournee = 0; demiJournee < 2; ++demiJournee)
    for (int32_t jour = 0; jour < kJoursSemaine; ++jour)
      FParametresGrille.SetJoursLibres(demiJournee, jour, false);
  const int32_t decalage = DecalageJours();
  for (int32_t jour = 0; jour < kJoursSemaine; ++jour) {
    const int32_t nouveau = (jour + decalage) % kJoursSemaine;
    if (!ancienne.GetJoursOuvres(jour) || !FParametresGrille.GetJoursOuvres(nouveau)) continue;
    for (int32_t demiJournee = 0; demiJournee < 2; ++demiJournee)
      FParametresGrille.SetJoursLibres(demiJournee, Rang(FParametresGrille, nouveau),
                                       ancienne.GetJoursLibres(demiJournee, Rang(ancienne, jour)));
  }
}

void TAuxServiceGestionConversionBase::ConvertirDemiPension() {
  const TParametresGrille& ancienne = FParametresSauvConv.Grille();
  const TypeParametresDemiPension demiPension = ancienne.GetParametresDemiPension();
  const int32_t placesParJour = Entier(FParametresGrille.GetPlacesParJour());
  const int32_t placesParSequence = Entier(FParametresGrille.GetPlacesParSequence());
  const auto place = [&](uint32_t AAncienne) {
    return std::max(0, SlotCorrespondant(Entier(AAncienne)));
  };
  int32_t debut = placesParJour;
  int32_t fin = placesParJour;
  std::array<TypeServiceDemiPension, TParametresGrille::kNombreServicesDP> services{};
  // In a continuous day the midday break starts and ends at the day's end, and the services are
  // placed there too, inactive and with no headcount.
  if (ancienne.GetJourneeContinue()) {
    for (TypeServiceDemiPension& service : services)
      service = {static_cast<uint32_t>(placesParJour), static_cast<uint32_t>(placesParJour + 1), 0,
                 false};
  } else {
    fin = place(demiPension.FinDemiPension);
    debut = place(demiPension.DebutDemiPension);
    // Bounds that fall outside the new day are rebuilt: the start goes to the middle, and an end
    // beyond the day or at 0 goes one sequence after the start, or onto it if that doesn't fit.
    if (debut >= placesParJour) debut = placesParJour / 2;
    if (fin > placesParJour || fin == 0)
      fin = debut + placesParSequence <= placesParJour ? debut + placesParSequence : debut;
    // An active break lasts at least one sequence, gained by moving its start back: with 2 places
    // per sequence, 11 to 12 becomes 10 to 12.
    if (demiPension.ActivationDemiPension && debut + placesParSequence > fin &&
        fin >= placesParSequence)
      debut = fin - placesParSequence;
    for (size_t indice = 0; indice < services.size(); ++indice) {
      const TypeServiceDemiPension& ancien = demiPension.Services[indice];
      int32_t debutService = place(ancien.Debut);
      int32_t finService = place(ancien.Fin);
      // A service shrunk to nothing gets one place, and both ends are then brought within the
      // break: in a break from 10 to 14, a service from 8 to 16 becomes 10 to 14.
      if (finService == debutService) finService = debutService + 1;
      if (debutService < debut || debutService >= fin) debutService = debut;
      if (finService <= debut || finService > fin) finService = fin;
      services[indice] = {static_cast<uint32_t>(debutService), static_cast<uint32_t>(finService),
                          ancien.Effectif, ancien.Actif};
    }
  }
  FParametresGrille.SetActivationDemiPension(demiPension.ActivationDemiPension);
  FParametresGrille.SetActivationRepartitionDemiPension(
      demiPension.ActivationRepartitionDemiPension);
  FParametresGrille.SetDebutDemiPension(static_cast<uint32_t>(debut));
  FParametresGrille.SetFinDemiPension(static_cast<uint32_t>(fin));
  for (size_t indice = 0; indice < services.size(); ++indice) {
    const auto numero = static_cast<int32_t>(indice);
    FParametresGrille.SetDebutServiceDemiPension(numero, services[indice].Debut);
    FParametresGrille.SetFinServiceDemiPension(numero, services[indice].Fin);
    FParametresGrille.SetEffectifServiceDemiPension(numero, services[indice].Effectif);
    FParametresGrille.SetServiceDemiPensionActif(numero, services[indice].Actif);
  }
  FParametresGrille.SetJourneeContinue(ancienne.GetJourneeContinue());
}

// A maximum of 0 is left at 0 and limits nothing else. The middle of the day comes from the new
// grid's midday break, so ConvertirDemiPension must have run. With 20 places, the middle at 10 and
// a converted daily maximum of 8, a converted morning value of 12 becomes 8.
void TAuxServiceGestionConversionBase::ConvertirMaxHoraires(uint32_t& AMaxHeuresParJour,
                                                            uint32_t& AMaxHeuresMatin,
                                                            uint32_t& AMaxHeuresApresMidi) const {
  const int32_t placesParJour = Entier(FParametresGrille.GetPlacesParJour());
  const int32_t milieu =
      Entier(FParametresGrille.GetDebutDemiPension() + FParametresGrille.GetFinDemiPension()) / 2;
  const auto converti = [&](uint32_t AValeur, int32_t ABorne) {
    return static_cast<uint32_t>(std::clamp(DureeCorrespondante(Entier(AValeur)), 0, ABorne));
  };
  if (AMaxHeuresParJour != 0) AMaxHeuresParJour = converti(AMaxHeuresParJour, placesParJour);
  // Each half-day's bound is lowered to the converted daily maximum.
  const auto borne = [&](int32_t ABorne) {
    return AMaxHeuresParJour != 0 ? std::min(ABorne, Entier(AMaxHeuresParJour)) : ABorne;
  };
  // The outer max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed.
  if (AMaxHeuresMatin != 0) AMaxHeuresMatin = converti(AMaxHeuresMatin, std::max(0, borne(milieu)));
  if (AMaxHeuresApresMidi != 0)
    AMaxHeuresApresMidi = converti(AMaxHeuresApresMidi, std::max(0, borne(placesParJour - milieu)));
}

// The early value is converted as a slot, so it follows sequences added at the start of the day;
// the late one follows those added at the end. With unchanged place lengths and 2 sequences of 2
// places added at the end, a late value of 4 becomes 8. Zero values stay 0, and day counts are
// capped at the new number of worked days.
void TAuxServiceGestionConversionBase::ConvertirJoursEcourtesGarantis(
    uint32_t& AJoursAuPlusTot, uint32_t& AHeuresAuPlusTot, uint32_t& AHeuresAuPlusTard,
    uint32_t& AJoursAuPlusTard) const {
  const uint32_t jours = FParametresGrille.GetJoursParSemaine();
  const int32_t placesParSequence = Entier(FParametresGrille.GetPlacesParSequence());
  AJoursAuPlusTot = std::min(jours, AJoursAuPlusTot);
  AJoursAuPlusTard = std::min(jours, AJoursAuPlusTard);
  if (AHeuresAuPlusTot != 0)
    AHeuresAuPlusTot =
        static_cast<uint32_t>(std::max(0, SlotCorrespondant(Entier(AHeuresAuPlusTot))));
  // The late-shortened count moves with the sequences added at the end of the day.
  const int32_t ajoutesFin = Entier(FParametresGrille.GetSequencesParJour()) -
                             Entier(FParametresSauvConv.Grille().GetSequencesParJour()) -
                             FParametresGrilleConv.SequencesDebut;
  if (AHeuresAuPlusTard != 0)
    AHeuresAuPlusTard = static_cast<uint32_t>(std::max(
        0, DureeCorrespondante(Entier(AHeuresAuPlusTard)) + ajoutesFin * placesParSequence));
}

void TAuxServiceGestionConversionBase::ConvertirPlaceDemiJourneeAbsence() {
  const int32_t nouveauxPPJ = Entier(FParametresGrille.GetPlacesParJour());
  const int32_t nouveauxPPS = Entier(FParametresGrille.GetPlacesParSequence());
  int32_t place = std::max(
      0, SlotCorrespondant(Entier(FParametresSauvConv.Grille().GetPlaceDemiJourneeAbsence())));
  // A boundary at 0 or past the day would leave one half empty, so it is reset to the middle plus
  // one sequence if that fits: 12 for 20 places and sequences of 2.
  if (place >= nouveauxPPJ || place == 0) {
    place = nouveauxPPJ / 2;
    if (nouveauxPPJ >= nouveauxPPS + place) place += nouveauxPPS;
  }
  FParametresGrille.SetPlaceDemiJourneeAbsence(static_cast<uint32_t>(place));
}

void TAuxServiceGestionConversionBase::ConvertirLibellesHoraire() {
  if (const auto sequences = ServiceDeBase<IServiceSequenceHoraire>(&FBaseXiMrv))
    sequences->RemplirSequencesParDefaut();
  const auto service = ServiceDeBase<IServiceLibelleHoraire>(&FBaseXiMrv);
  auto* table = TableDeBaseSiPresente<TXiLibelleHoraire>(FBaseXiMrv);
  if (!service || !table) return;
  TDateTime premiere = 0;
  for (const TypeLibelleHoraire& libelle : FParametresSauvConv.Libelles(TypePositionPlage::H_Debut))
    if (libelle.PlaceDansJour == 0) premiere = libelle.Horaire;
  // Times are fractions of a day, hence the 1440. With one 60-minute sequence added in front, a
  // day that began at 8:00 now begins at 7:00; with one removed, at 9:00. The result is held at
  // midnight or later when the labels are filled.
  premiere -=
      FParametresGrilleConv.SequencesDebut * FParametresGrille.GetDureeSequenceEnMinutes() / 1440.0;
  service->InitialiserParDefaut(0);
  service->Remplir(TypePositionPlage::H_Debut, 0, false, false, std::max(0.0, premiere));
  // With another sequence length the old times no longer match the new places, so the default
  // labels just filled in are kept.
  if (FParametresSauvConv.Grille().GetDureeSequence().ComparerAvec(
          FParametresGrilleConv.DureeSequence) != 0)
    return;
  for (const TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
    for (const TypeLibelleHoraire& ancien : FParametresSauvConv.Libelles(position)) {
      uint32_t place = 0;
      TypeLibelleHoraire actuel;
      // Old labels without an equivalent place, or whose new place has no row, are skipped; for
      // the rest, only the fields that differ are written.
      if (!PlaceCorrespondanteLibelle(ancien.PlaceDansJour, position, place) ||
          !table->LireLibelle(place, position, actuel))
        continue;
      if (actuel.Horaire != ancien.Horaire)
        service->ModifierHoraire(position, place, ancien.Horaire);
      if (actuel.AffichageEcran != ancien.AffichageEcran)
        service->ModifierAffichageEcran(position, place, ancien.AffichageEcran);
      if (actuel.AffichageImpression != ancien.AffichageImpression)
        service->ModifierAffichageImpression(position, place, ancien.AffichageImpression);
    }
}

// Absence places count calendar days from the first week's start, closed days included, unlike the
// week places above. From 10 to 20 places a day, with places half as long and the same first week,
// start 25 is slot 5 of day 2 and becomes 2 * 20 + 10 = 50. The arguments are written only on
// success.
bool TAuxServiceGestionConversionBase::ConvertirPlacesAbsence(uint32_t& APlaceDebut,
                                                              uint32_t& APlaceFin) const {
  const int64_t anciensPPJ = std::max(1u, FParametresSauvConv.Grille().GetPlacesParJour());
  const int64_t nouveauxPPJ = std::max(1u, FParametresGrille.GetPlacesParJour());
  const int64_t decalage = static_cast<int64_t>(FParametresGrille.GetPlacesParSequence()) *
                           FParametresGrilleConv.SequencesDebut;
  const auto jour = [](TDateTime ADate) { return static_cast<int64_t>(std::floor(ADate)); };
  const int64_t ancienDebutSemaine =
      jour(FParametresSauvConv.Annee().GetDateDebutPremiereSemaine());
  const int64_t debutSemaine = jour(FParametresAnnee.GetDateDebutPremiereSemaine());
  const int64_t premiere = jour(FParametresAnnee.GetPremiereDate());
  const int64_t derniere = jour(FParametresAnnee.GetDerniereDate());
  auto* feries = TableDeBaseSiPresente<TXiJourFerie>(FBaseXiMrv);
  // Without a holiday table, only the grid decides whether a day is open.
  const auto ouvert = [&](int64_t AJour) {
    const auto date = static_cast<TDateTime>(AJour);
    return FParametresGrille.EstJourOuvreDeDate(date) && !(feries && feries->EstJourFerie(date));
  };

  int64_t jourDebut = APlaceDebut / anciensPPJ + ancienDebutSemaine;
  int64_t slotDebut = APlaceDebut % anciensPPJ;
  int64_t jourFin = APlaceFin / anciensPPJ + ancienDebutSemaine;
  const int64_t ancienSlotFin = APlaceFin % anciensPPJ;
  if (jourDebut > derniere || jourFin < premiere) return false;
  jourDebut = std::max(jourDebut, premiere);
  jourFin = std::min(jourFin, derniere);
  // A start at the very beginning of a day stays there, so that it also covers sequences added in
  // front. One pushed past the day's end moves to the next day's first slot.
  if (slotDebut != 0) {
    slotDebut =
        std::max<int64_t>(0, DureeCorrespondante(static_cast<int32_t>(slotDebut)) + decalage);
    if (slotDebut >= nouveauxPPJ) {
      ++jourDebut;
      slotDebut = 0;
    }
  }
  while (!ouvert(jourDebut)) {
    // Past the year's last day nothing of the absence is left.
    if (jourDebut > derniere) return false;
    ++jourDebut;
    slotDebut = 0;
  }
  const int64_t debut = slotDebut + (jourDebut - debutSemaine) * nouveauxPPJ;

  int64_t slotFin = -1;
  if (ancienSlotFin == anciensPPJ - 1) {
    slotFin = nouveauxPPJ - 1;
  } else if (ancienSlotFin >= -decalage) {
    slotFin = DureeCorrespondante(static_cast<int32_t>(ancienSlotFin + 1)) + decalage - 1;
    // Within a single day, rounding or clamping must not put the end before the start.
    if (jourDebut == jourFin) slotFin = std::max(slotFin, slotDebut);
  }
  if (slotFin < 0) {
    // It ended before the new day starts: it ends with the day before.
    if (--jourFin < premiere) return false;
    slotFin = nouveauxPPJ - 1;
  }
  slotFin = std::min(slotFin, nouveauxPPJ - 1);
  // An end on a closed day goes back to the last slot of the nearest earlier open day; going
  // before the year's first date means nothing is left.
  while (!ouvert(jourFin)) {
    if (--jourFin < premiere) return false;
    slotFin = nouveauxPPJ - 1;
  }
  const int64_t fin = slotFin + (jourFin - debutSemaine) * nouveauxPPJ;
  // The end may have moved back past the start, for instance when only closed days lay between
  // them; the absence is then refused, as are places that would not fit the 32-bit result.
  if (debut < 0 || fin < debut || fin >= 4294967295) return false;
  APlaceDebut = static_cast<uint32_t>(debut);
  APlaceFin = static_cast<uint32_t>(fin);
  return true;
}

}  // namespace calvane
