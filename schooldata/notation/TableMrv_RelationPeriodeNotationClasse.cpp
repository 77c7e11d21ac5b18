/*
 * Keeps the settings of each class for each grading period, and answers what is closed, what is
 * published and which report-card template applies. Most questions go through RelationDe, which
 * turns a class and period into a row pointer or null, and each caller then chooses its own answer
 * for a missing row. Template and publication answers also consult the period, class and template
 * tables. The current day comes from a stored function, so the publication test depends on the
 * clock that was supplied.
 */
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"

#include <algorithm>
#include <cmath>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPeriodeNotationClasse::TXiRelationPeriodeNotationClasse(TXiClasse& AClasses,
                                                                   TXiPeriodeNotation& APeriodes,
                                                                   TXiBulletin& ABulletins,
                                                                   TFonctionAujourdhui AAujourdhui)
    : FClasses(AClasses),
      FPeriodes(APeriodes),
      FBulletins(ABulletins),
      FAujourdhui(std::move(AAujourdhui)) {
  // The leading field decides which listing an index can serve: class here, period in the next
  // one, template in the last.
  FIndexClassePeriode = CreerIndex(true, {"NumeroClasse", "NumeroPeriodeNotation"});
  FIndexPeriodeClasse = CreerIndex(false, {"NumeroPeriodeNotation", "NumeroClasse"});
  FIndexPeriodeBulletin = CreerIndex(false, {"NumeroPeriodeNotation", "NumeroBulletin"});
  FIndexBulletinPeriode = CreerIndex(false, {"NumeroBulletin", "NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationClasse::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, true);
  DeclarerReferencement("NumeroBulletin", &FBulletins, false);
}

void TXiRelationPeriodeNotationClasse::InitialiserNouvelArticle(
    TypeRelationPeriodeNotationClasse& AArticle) const {
  // The base initialisation runs first so that it cannot overwrite the values set below.
  TXiMrv<TypeRelationPeriodeNotationClasse>::InitialiserNouvelArticle(AArticle);
  // The struct's own default is 0, which would give the period no weight; a new row starts with
  // the weight of one instead.
  AArticle.Coefficient = KNoteUn;
  AArticle.Arrondi = static_cast<uint8_t>(TypeArrondiNote::PasDArrondi);
  // The number of the standard template is copied into the row now, so the row keeps it even if
  // another template becomes the standard later.
  AArticle.NumeroBulletin = FBulletins.BulletinStandard();
  // These flags alone do not settle publication: EstRelevePublie also compares
  // DatePublicationReleve with today, and a date left at 0 lets the flag take effect at once.
  AArticle.BulletinPublie = true;
  AArticle.RelevePublie = true;
}

uint32_t TXiRelationPeriodeNotationClasse::ChercherParClasseEtPeriode(uint32_t ANumeroClasse,
                                                                      uint32_t ANumeroPeriode) {
  TypeRelationPeriodeNotationClasse cle;
  cle.NumeroClasse = ANumeroClasse;
  cle.NumeroPeriodeNotation = ANumeroPeriode;
  return FIndexClassePeriode->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::ListerRelationsDeLaClasse(
    uint32_t ANumeroClasse) {
  TypeRelationPeriodeNotationClasse cle;
  cle.NumeroClasse = ANumeroClasse;
  return FIndexClassePeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::ListerRelationsDeLaPeriode(
    uint32_t ANumeroPeriode) {
  TypeRelationPeriodeNotationClasse cle;
  cle.NumeroPeriodeNotation = ANumeroPeriode;
  return FIndexPeriodeClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::ListerRelationsDuBulletin(
    uint32_t ANumeroBulletin) {
  TypeRelationPeriodeNotationClasse cle;
  cle.NumeroBulletin = ANumeroBulletin;
  return FIndexBulletinPeriode->NumerosPourCle(cle, 1);
}

// Gives direct access to the table's row, not a copy. The callers here read it at once and none
// keeps the pointer after returning.
const TypeRelationPeriodeNotationClasse* TXiRelationPeriodeNotationClasse::RelationDe(
    uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  const uint32_t numero = ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriode);
  return numero != 0 ? &Donnees(numero) : nullptr;
}

bool TXiRelationPeriodeNotationClasse::EstNoteCloturee(uint32_t ANumeroClasse,
                                                       uint32_t ANumeroPeriode) {
  const auto* relation = RelationDe(ANumeroClasse, ANumeroPeriode);
  // A class and period without a row count as open, so closing grades needs an existing row.
  return relation != nullptr && relation->NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse::EstAppreciationCloturee(uint32_t ANumeroClasse,
                                                               uint32_t ANumeroPeriode) {
  const auto* relation = RelationDe(ANumeroClasse, ANumeroPeriode);
  return relation != nullptr && relation->AppCloturee;
}

bool TXiRelationPeriodeNotationClasse::EstAppreciationConseilCloturee(uint32_t ANumeroClasse,
                                                                      uint32_t ANumeroPeriode) {
  const auto* relation = RelationDe(ANumeroClasse, ANumeroPeriode);
  return relation != nullptr && relation->AppConseilCloturee;
}

uint32_t TXiRelationPeriodeNotationClasse::GetBulletin(uint32_t ANumeroClasse,
                                                       uint32_t ANumeroPeriode) {
  const auto* relation = RelationDe(ANumeroClasse, ANumeroPeriode);
  if (relation == nullptr) return 0;
  // A row may exist for a predefined period whose grading kind differs from the class's; its
  // template is then ignored. Other periods skip this test and use the row's template as it
  // stands.
  if (FPeriodes.EstUnePeriodePredefinie(ANumeroPeriode) &&
      FPeriodes.GenreNotation(ANumeroPeriode) != FClasses.GenreNotation(ANumeroClasse))
    return 0;
  return relation->NumeroBulletin;
}

TypeNote TXiRelationPeriodeNotationClasse::ToleranceEvolution(uint32_t ANumeroClasse,
                                                              uint32_t ANumeroPeriode) {
  // Must come before the fallback below, otherwise a missing class would receive the tolerance of
  // the standard template.
  if (!FClasses.ArticleExiste(ANumeroClasse)) return 0;
  uint32_t bulletin = GetBulletin(ANumeroClasse, ANumeroPeriode);
  // GetBulletin gives 0 for a missing row, a mismatched grading kind or a row with no template;
  // all three fall back to the standard one.
  if (bulletin == 0) bulletin = FBulletins.BulletinStandard();
  if (!FBulletins.ArticleExiste(bulletin)) return 0;
  // Tenths of a point.
  const uint32_t tolerance = FBulletins.Donnees(bulletin).EvolutionEleve.Tolerance;
  // Splits tenths into units and hundredths: a tolerance of 15 gives 1 unit and 50 hundredths,
  // encoded as 1 x 256 + 50 = 306.
  return ComposerNote(tolerance / 10, (tolerance % 10) * 10);
}

TDateTime TXiRelationPeriodeNotationClasse::GetDateConseilSaisie(uint32_t ANumeroClasse,
                                                                 uint32_t ANumeroPeriode) {
  if (!FPeriodes.EstUnePeriodePredefinie(ANumeroPeriode)) return 0;
  const auto* relation = RelationDe(ANumeroClasse, ANumeroPeriode);
  // Zero stands for "no date", and a negative stored date is brought back to it as well.
  return relation != nullptr && relation->DateConseilSaisie > 0 ? relation->DateConseilSaisie : 0;
}

bool TXiRelationPeriodeNotationClasse::EstRelevePublie(uint32_t ANumeroClasse,
                                                       uint32_t ANumeroPeriode) {
  if (!FPeriodes.EstUnePeriodePredefinie(ANumeroPeriode)) return false;
  const auto* relation = RelationDe(ANumeroClasse, ANumeroPeriode);
  // The floor drops the time of day, so a date of 45000 is reached for the whole of day 45000. A
  // stored date with a time, such as 45000.5, is reached only on day 45001.
  return relation != nullptr && relation->RelevePublie &&
         std::floor(FAujourdhui()) >= relation->DatePublicationReleve;
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::ListerPeriodesOuvertes(
    uint32_t ANumeroClasse) {
  // Returns before the class table is asked for the grading kind of class 0.
  if (ANumeroClasse == 0) return {};
  std::vector<uint32_t> periodes =
      FPeriodes.ListerPeriodesPredefiniesDuGenre(FClasses.GenreNotation(ANumeroClasse));
  const std::vector<uint32_t> autres = FPeriodes.ListerPeriodesNonOfficielles();
  periodes.insert(periodes.end(), autres.begin(), autres.end());
  // The two lists are simply joined end to end, so sorting is what gives the increasing order.
  std::sort(periodes.begin(), periodes.end());
  // Periods without a row stay in the list, because both tests answer false for them. The closing
  // of council appraisals is not considered here.
  std::erase_if(periodes, [&](uint32_t APeriode) {
    return EstNoteCloturee(ANumeroClasse, APeriode) ||
           EstAppreciationCloturee(ANumeroClasse, APeriode);
  });
  return periodes;
}

std::unique_ptr<TXiRelationPeriodeNotationClasse> TXiRelationPeriodeNotationClasse::CreerDansBase(
    TBaseXi& ABase) {
  // No clock is passed, so the constructor's default AujourdhuiLocal applies until SetAujourdhui
  // replaces it.
  return CreerPossede<TXiRelationPeriodeNotationClasse>(TableDeBase<TXiClasse>(ABase),
                                                        TableDeBase<TXiPeriodeNotation>(ABase),
                                                        TableDeBase<TXiBulletin>(ABase));
}

}  // namespace calvane
