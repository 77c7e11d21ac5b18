/*
 * Answers what a grading period is, when it starts and ends, and over which span its averages are
 * computed. The loader first registers rows in three separate records: the protected rows, the
 * official rows, and the six slots that map an official period to its row number. Lookups then go
 * through the indexes or those slots, while the dates of predefined periods come from the year
 * parameters and not from the row. PeriodeNotationCalculDePeriode combines both sources into the
 * context used for averages.
 */
#include "schooldata/notation/TableMrv_PeriodeNotation.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Origins 1..6 are the official periods 0..5 in order.
bool OrigineDePeriodePredefinie(TypeOrigineCreationPeriodeNotation AOrigine) {
  // Relies on the enumerators of the six predefined origins being contiguous, from
  // OCPN_Pre_Trimestre1 to OCPN_Pre_Annuelle.
  return AOrigine >= OCPN_Pre_Trimestre1 && AOrigine <= OCPN_Pre_Annuelle;
}

// Valid only for an origin that OrigineDePeriodePredefinie accepts: OCPN_Pre_Semestre1 is 4, so it
// gives official period 3, but OCPN_Utilisateur would give -1 before the cast.
TypePeriodeNotationOfficielle OfficielleDeLOrigine(TypeOrigineCreationPeriodeNotation AOrigine) {
  return static_cast<TypePeriodeNotationOfficielle>(AOrigine - OCPN_Pre_Trimestre1);
}

}  // namespace

TXiPeriodeNotation::TXiPeriodeNotation(const IParametresAnnee& AAnnee) : FAnnee(AAnnee) {
  // Labels are unique over the whole table, which is what lets ChercherParLibelle return a single
  // row.
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexModifiablesDAbord = CreerIndex(false, {"!Modifiable", "Libelle"});
  FIndexInfosPeriode = CreerIndex(
      false, {"InfosPeriodeNotation.GenreNotation", "InfosPeriodeNotation.NotationTrimestrielle",
              "InfosPeriodeNotation.NotationSemestrielle"});
  // Filtered because many user rows share OCPN_Utilisateur, which a plain unique index could not
  // hold.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiPeriodeNotation::PredicatIndexOrigine);
  FIndexNonModifiablesDAbord = CreerIndex(false, {"Modifiable", "Libelle"});
}

// Chosen row by row: a user period stays out of the index, any other origin must be unique in it.
int32_t TXiPeriodeNotation::PredicatIndexOrigine(const TypePeriodeNotation& APeriode) const {
  return APeriode.OrigineCreation == OCPN_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiPeriodeNotation::Vider() {
  TXiMrv<TypePeriodeNotation>::Vider();
  FArticlesParDefaut.Clear();
}

// User periods are not in the index, so their origin is answered with 0 before any search.
uint32_t TXiPeriodeNotation::ChercherParOrigine(TypeOrigineCreationPeriodeNotation AOrigine) {
  if (AOrigine == OCPN_Utilisateur) return 0;
  TypePeriodeNotation cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiPeriodeNotation::ChercherParLibelle(const std::string& ALibelle) {
  TypePeriodeNotation cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

// Works on a copy of the row and hands it to Modifier, so the table sees the change and can keep
// its indexes in step. A missing row, or one that already has this origin, is left alone.
void TXiPeriodeNotation::ModifierOrigine(uint32_t APeriode,
                                         TypeOrigineCreationPeriodeNotation AOrigine) {
  if (!ArticleExiste(APeriode)) return;
  TypePeriodeNotation periode = Donnees(APeriode);
  if (periode.OrigineCreation == AOrigine) return;
  periode.OrigineCreation = AOrigine;
  Modifier(APeriode, periode);
}

// Fills the slot of one official period; a later call for the same period replaces the row number,
// and a value past the six slots is ignored. The row's existence is not checked here, so the
// readers of the slots do it where it matters.
void TXiPeriodeNotation::DefinirPeriodePredefinie(uint32_t APeriode,
                                                  TypePeriodeNotationOfficielle AOfficielle) {
  if (AOfficielle < FPeriodesPredefinies.size()) FPeriodesPredefinies[AOfficielle] = APeriode;
}

uint32_t TXiPeriodeNotation::GetPeriodePredefinie(TypePeriodeNotationOfficielle AOfficielle) const {
  return AOfficielle < FPeriodesPredefinies.size() ? FPeriodesPredefinies[AOfficielle] : 0;
}

// Gives one entry per period asked, in the same order, with 0 for a slot not registered. Callers
// can match results to requests by position but must expect zeros.
std::vector<uint32_t> TXiPeriodeNotation::ListerPeriodesPredefinies(
    const std::vector<TypePeriodeNotationOfficielle>& AOfficielles) const {
  std::vector<uint32_t> periodes;
  periodes.reserve(AOfficielles.size());
  for (TypePeriodeNotationOfficielle officielle : AOfficielles)
    periodes.push_back(GetPeriodePredefinie(officielle));
  return periodes;
}

// Searches the slots in order, so a row registered in several of them answers with the lowest
// index: in slots 0 and 5, it gives 0.
int32_t TXiPeriodeNotation::IndicePeriodePredefinie(uint32_t APeriode) const {
  // An empty slot holds 0, so without the first test period 0 would match it. The second rejects a
  // slot whose row no longer exists.
  if (APeriode == 0 || !ArticleExiste(APeriode)) return kAucunePeriodePredefinie;
  for (size_t i = 0; i < FPeriodesPredefinies.size(); ++i)
    if (FPeriodesPredefinies[i] == APeriode) return static_cast<int32_t>(i);
  return kAucunePeriodePredefinie;
}

// Reads the kind and term stored in the row, not its origin or its slot, and only for rows
// registered through AjouterPeriodeOfficielle. PeriodeContinue is both the answer for a yearly
// period and the fallback for an unknown or unregistered row, so it does not prove that the period
// is official.
TypePeriodeNotationOfficielle TXiPeriodeNotation::PeriodeOfficielleDeLaPeriode(
    uint32_t APeriode) const {
  if (APeriode == 0 || !ArticleExiste(APeriode) || !FPeriodesOfficielles.Contains(APeriode))
    return PeriodeContinue;
  const TypePeriodeDeNotation& infos = Donnees(APeriode).InfosPeriodeNotation;
  switch (infos.GenreNotation) {
    case Trimestrielle:
      switch (infos.NotationTrimestrielle) {
        case Trimestre1:
          return PremierTrimestre;
        case Trimestre2:
          return SecondTrimestre;
        default:
          return TroisiemeTrimestre;
      }
    case Semestrielle:
      return infos.NotationSemestrielle == Semestre1 ? PremierSemestre : SecondSemestre;
    default:
      return PeriodeContinue;
  }
}

// Picks rows by origin: user periods (0) and exam periods (7 and above), leaving out 1 to 6. It
// does not look at the registered official rows, so it works without them.
std::vector<uint32_t> TXiPeriodeNotation::ListerPeriodesNonOfficielles() const {
  std::vector<uint32_t> periodes;
  for (uint32_t numero : ListeNumeros()) {
    const TypeOrigineCreationPeriodeNotation origine = Donnees(numero).OrigineCreation;
    if (origine == OCPN_Utilisateur || origine >= OCPN_Expl_BacBlanc) periodes.push_back(numero);
  }
  std::sort(periodes.begin(), periodes.end());
  return periodes;
}

std::vector<uint32_t> TXiPeriodeNotation::ListerPeriodesPredefiniesDuGenre(
    TypeGenreNotation AGenre) const {
  std::vector<uint32_t> periodes;
  for (uint32_t numero : FPeriodesPredefinies)
    if (numero != 0 && ArticleExiste(numero) &&
        Donnees(numero).InfosPeriodeNotation.GenreNotation == AGenre)
      periodes.push_back(numero);
  // Slots follow the official order and one row may fill several of them; sorting by row number
  // lets unique drop the repeats, since it only removes neighbours.
  std::sort(periodes.begin(), periodes.end());
  periodes.erase(std::unique(periodes.begin(), periodes.end()), periodes.end());
  return periodes;
}

TypeGenreNotation TXiPeriodeNotation::GenreNotation(uint32_t APeriode) const {
  return ArticleExiste(APeriode) ? Donnees(APeriode).InfosPeriodeNotation.GenreNotation : Aucun;
}

std::string TXiPeriodeNotation::Libelle(uint32_t APeriode) const {
  return ArticleExiste(APeriode) ? Donnees(APeriode).Libelle : std::string();
}

// Any kind other than semester or year, Aucun included, is treated as terms. The result is 0 when
// the slot is not registered.
uint32_t TXiPeriodeNotation::PremierePeriodeDuGenre(TypeGenreNotation AGenre) const {
  switch (AGenre) {
    case Semestrielle:
      return GetPeriodePredefinie(PremierSemestre);
    case Annuelle:
      return GetPeriodePredefinie(PeriodeContinue);
    default:
      return GetPeriodePredefinie(PremierTrimestre);
  }
}

uint32_t TXiPeriodeNotation::DernierePeriodeDuGenre(TypeGenreNotation AGenre) const {
  switch (AGenre) {
    case Semestrielle:
      return GetPeriodePredefinie(SecondSemestre);
    case Annuelle:
      return GetPeriodePredefinie(PeriodeContinue);
    default:
      return GetPeriodePredefinie(TroisiemeTrimestre);
  }
}

// Changes its argument in place, and leaves 0 there when the first term has no registered row.
void TXiPeriodeNotation::PeriodeDeReference(uint32_t& APeriode) const {
  if (APeriode == 0 || EstUnePeriodePredefinie(APeriode))
    APeriode = GetPeriodePredefinie(PremierTrimestre);
}

// For a predefined origin the row's own DateDebut is ignored and the year parameters decide; user
// and exam periods use the stored date. 0 means a missing row or a date not set.
TDateTime TXiPeriodeNotation::GetDateDebut(uint32_t APeriode) const {
  if (!ArticleExiste(APeriode)) return 0;
  const TypePeriodeNotation& periode = Donnees(APeriode);
  if (OrigineDePeriodePredefinie(periode.OrigineCreation))
    return DateDebutPeriodePredefinie(OfficielleDeLOrigine(periode.OrigineCreation));
  return periode.DateDebut;
}

TDateTime TXiPeriodeNotation::GetDateFin(uint32_t APeriode) const {
  if (!ArticleExiste(APeriode)) return 0;
  const TypePeriodeNotation& periode = Donnees(APeriode);
  if (OrigineDePeriodePredefinie(periode.OrigineCreation))
    return DateFinPeriodePredefinie(OfficielleDeLOrigine(periode.OrigineCreation));
  return periode.DateFin;
}

TDateTime TXiPeriodeNotation::DateDebutPeriodePredefinie(
    TypePeriodeNotationOfficielle AOfficielle) const {
  switch (AOfficielle) {
    case PremierTrimestre:
    case PremierSemestre:
    case PeriodeContinue:
      return FAnnee.GetPremiereDate();
    // A period starts on the very day the parameters hold for the one before, with no day added:
    // if the first term's value is 45000, that term ends on 44999 and the second starts on 45000.
    case SecondTrimestre:
      return FAnnee.GetDateFinPeriodeNotation(PremierTrimestre);
    case TroisiemeTrimestre:
      return FAnnee.GetDateFinPeriodeNotation(SecondTrimestre);
    case SecondSemestre:
      return FAnnee.GetDateFinPeriodeNotation(PremierSemestre);
    default:
      return 0;
  }
}

TDateTime TXiPeriodeNotation::DateFinPeriodePredefinie(
    TypePeriodeNotationOfficielle AOfficielle) const {
  switch (AOfficielle) {
    // The year parameters hold the first day of the next period.
    case PremierTrimestre:
    case SecondTrimestre:
    case PremierSemestre:
      return FAnnee.GetDateFinPeriodeNotation(AOfficielle) - 1;
    // The last period of each division has no successor, so its value is already its last day and
    // loses no day.
    case TroisiemeTrimestre:
    case SecondSemestre:
    case PeriodeContinue:
      return FAnnee.GetDateFinPeriodeNotation(AOfficielle);
    default:
      return 0;
  }
}

// Returns the raw limit from the year parameters, so for a first term it is one day later than
// GetDateFin. A row that fills a slot without being registered as official gets the limit of
// PeriodeContinue, the fallback of PeriodeOfficielleDeLaPeriode.
TDateTime TXiPeriodeNotation::DateLimitePeriode(uint32_t APeriode) const {
  if (!EstUnePeriodePredefinie(APeriode)) return 0;
  return FAnnee.GetDateFinPeriodeNotation(PeriodeOfficielleDeLaPeriode(APeriode));
}

// The two dates count only for EntreDates and the period only for the last two choices. For those
// the context is rebuilt, so its ChoixNotation may differ from AChoix: ParPeriode with period 0
// comes back as AnneeComplete.
void TXiPeriodeNotation::RemplirPeriodeNotationCalcul(TypeChoixNotation AChoix, uint32_t APeriode,
                                                      TDateTime ADateDebut, TDateTime ADateFin,
                                                      TypePeriodeNotationCalcul& AContexte) {
  AContexte = TypePeriodeNotationCalcul{};
  AContexte.ChoixNotation = AChoix;
  switch (AChoix) {
    case TousLesDevoirs:
    case AnneeComplete:
      AContexte.DateDebutNotation = FAnnee.GetPremiereDate();
      AContexte.DateFinNotation = FAnnee.GetDerniereDate();
      break;
    case EntreDates:
      AContexte.DateDebutNotation = ADateDebut;
      AContexte.DateFinNotation = ADateFin;
      break;
    case NotationParDefaut:
    case ParPeriode:
      PeriodeNotationCalculDePeriode(APeriode, AContexte);
      break;
  }
}

void TXiPeriodeNotation::PeriodeNotationCalculDePeriode(uint32_t APeriode,
                                                        TypePeriodeNotationCalcul& AContexte) {
  AContexte = TypePeriodeNotationCalcul{};
  // The whole year is set first, so each case below replaces only the bounds that differ, and
  // period 0 or a missing row keeps it entirely.
  AContexte.ChoixNotation = AnneeComplete;
  AContexte.DateDebutNotation = FAnnee.GetPremiereDate();
  AContexte.DateFinNotation = FAnnee.GetDerniereDate();
  if (APeriode == 0 || !ArticleExiste(APeriode)) return;
  const TypePeriodeNotation& periode = Donnees(APeriode);
  AContexte.InfosPeriodeNotation = periode.InfosPeriodeNotation;
  AContexte.NumeroPeriodeNotation = APeriode;
  // Tests the protected rows, not the Modifiable field of the row.
  if (ArticleModifiable(APeriode)) {
    AContexte.ChoixNotation = ParPeriode;
    // Each bound is taken separately: a row with only an end date still starts on the first day of
    // the year.
    if (periode.DateDebut > 0) AContexte.DateDebutNotation = periode.DateDebut;
    if (periode.DateFin > 0) AContexte.DateFinNotation = periode.DateFin;
    return;
  }
  // A protected row takes its bounds from its kind and term; its own dates are not read. A kind
  // other than terms or semesters keeps the whole year.
  AContexte.ChoixNotation = NotationParDefaut;
  const TypePeriodeDeNotation& infos = periode.InfosPeriodeNotation;
  if (infos.GenreNotation == Trimestrielle) {
    switch (infos.NotationTrimestrielle) {
      case Trimestre1:
        AContexte.DateFinNotation = FAnnee.GetDateFinPeriodeNotation(PremierTrimestre) - 1;
        break;
      case Trimestre2:
        AContexte.DateDebutNotation = FAnnee.GetDateFinPeriodeNotation(PremierTrimestre);
        AContexte.DateFinNotation = FAnnee.GetDateFinPeriodeNotation(SecondTrimestre) - 1;
        break;
      case Trimestre3:
        AContexte.DateDebutNotation = FAnnee.GetDateFinPeriodeNotation(SecondTrimestre);
        AContexte.DateFinNotation = FAnnee.GetDateFinPeriodeNotation(TroisiemeTrimestre);
        break;
    }
  } else if (infos.GenreNotation == Semestrielle) {
    if (infos.NotationSemestrielle == Semestre1)
      AContexte.DateFinNotation = FAnnee.GetDateFinPeriodeNotation(PremierSemestre) - 1;
    else
      AContexte.DateDebutNotation = FAnnee.GetDateFinPeriodeNotation(PremierSemestre);
  }
}

// Ties each orientation step to a moment of the year. The first two match the second term or the
// first semester; the later ones match the third term, the second semester or a yearly period. A
// first term never qualifies.
bool TXiPeriodeNotation::EstPeriodeDOrientation(uint32_t APeriode,
                                                TypeGenreOrientation AGenreOrientation) const {
  if (!ArticleExiste(APeriode) || AGenreOrientation == CO_Aucune) return false;
  const TypePeriodeDeNotation& infos = Donnees(APeriode).InfosPeriodeNotation;
  switch (AGenreOrientation) {
    case CO_DemandeFamilleT2:
    case CO_AvisConseil:
      return (infos.GenreNotation == Trimestrielle && infos.NotationTrimestrielle == Trimestre2) ||
             (infos.GenreNotation == Semestrielle && infos.NotationSemestrielle == Semestre1);
    case CO_DemandeFamilleT3:
    case CO_DecisionConseil:
    case CO_DecisionDefinitive:
    case CO_OrientationEffective:
      return (infos.GenreNotation == Trimestrielle && infos.NotationTrimestrielle == Trimestre3) ||
             (infos.GenreNotation == Semestrielle && infos.NotationSemestrielle == Semestre2) ||
             infos.GenreNotation == Annuelle;
    default:
      return false;
  }
}

std::unique_ptr<TXiPeriodeNotation> TXiPeriodeNotation::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPeriodeNotation>(ParametresDeBase<TParametresAnnee>(ABase));
}

}  // namespace calvane
