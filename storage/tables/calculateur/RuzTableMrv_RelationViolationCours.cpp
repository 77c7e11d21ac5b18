/*
 * Converts the links between courses and violations: a stored row points to other tables by ident,
 * a row in memory by number, and each conversion looks the references up in the course and
 * violation tables of the base. The parent courses are not stored, so they are worked out again
 * from the course relations on each read. InstancierTableStockee chooses by the base's version
 * between this conversion and a reader that gives up each row.
 */
#include "storage/tables/calculateur/RuzTableMrv_RelationViolationCours.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRelationsViolationsIgnorees{
    "RuzTableMrv_RelationViolationCours_SIgnorees", 87500,
    "Relations violations : articles ignorables car seront reconstruits"};

}  // namespace

// Without a course relation table in the base, a course counts as its own parent: 12 gives 12.
uint32_t TRuzRelationViolationCours::CoursPere(uint32_t ANumeroCours) const {
  auto* relations = dynamic_cast<TXiRelationCours*>(RuzBaseMrv().TableDeClasse<TXiRelationCours>());
  return relations ? relations->PereDeCours(ANumeroCours) : ANumeroCours;
}

void TRuzRelationViolationCours::RuzVersArticle(const TypeRuzRelationViolationCours& ARuz,
                                                TypeRelationViolationCours& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  TXiClientServeur_* cours = RuzBaseMrv().TableDeClasse<TXiCours>();
  AArticle.Ident = ARuz.Ident;
  AArticle.FNumeroCours = IdentVersNumero(cours, ARuz.FIdentCours, true, AErreur);
  AArticle.FNumeroViolation = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiViolation>(),
                                              ARuz.FIdentViolation, true, AErreur);
  AArticle.FDomaineVioleSiCoursAbsent = ARuz.FDomaineVioleSiCoursAbsent;
  TypeContributionViolation& contribution = AArticle.FContribution;
  // The accomplice is the one reference converted with false as the flag; the writing below does
  // the same, and the two must stay in step.
  contribution.FNumeroCompliceEsclave =
      IdentVersNumero(cours, ARuz.FRuzContribution.FIdentCompliceEsclave, false, AErreur);
  contribution.FDomaineContribue = ARuz.FRuzContribution.FDomaineContribue;
  contribution.FQuantiteContribuee = ARuz.FRuzContribution.FQuantiteContribuee;
  // Both parents are derived from the numbers just converted, so these two lines must come after
  // the conversions above. They reflect the course relations present in the table at this moment.
  AArticle.FNumeroCoursPere = CoursPere(AArticle.FNumeroCours);
  contribution.FNumeroPereDeCompliceEsclave = CoursPere(contribution.FNumeroCompliceEsclave);
}

void TRuzRelationViolationCours::ArticleVersRuz(const TypeRelationViolationCours& AArticle,
                                                TypeRuzRelationViolationCours& ARuz, uint8_t AMode,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  // For a deletion the ident is enough: the other fields of ARuz stay as the caller passed them,
  // and no reference is looked up.
  if (AMode == kModeSuppression) return;
  TXiClientServeur_* cours = RuzBaseMrv().TableDeClasse<TXiCours>();
  ARuz.FIdentCours = NumeroVersIdent(cours, AArticle.FNumeroCours, true, AErreur);
  ARuz.FIdentViolation = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiViolation>(),
                                         AArticle.FNumeroViolation, true, AErreur);
  ARuz.FDomaineVioleSiCoursAbsent = AArticle.FDomaineVioleSiCoursAbsent;
  const TypeContributionViolation& contribution = AArticle.FContribution;
  // Only the accomplice itself is written; its parent has no stored field, since the reading finds
  // it again.
  ARuz.FRuzContribution.FIdentCompliceEsclave =
      NumeroVersIdent(cours, contribution.FNumeroCompliceEsclave, false, AErreur);
  ARuz.FRuzContribution.FDomaineContribue = contribution.FDomaineContribue;
  ARuz.FRuzContribution.FQuantiteContribuee = contribution.FQuantiteContribuee;
}

void TRuzRelationViolationCoursAvant2400::RuzVersArticle(
    const TypeRuzRelationViolationCoursAvant2400&, TypeRelationViolationCours&, uint8_t,
    TRef<IErreur>& AErreur) {
  // Neither the stored row nor the article is touched: the error alone tells the caller that this
  // row is given up, and its text says why.
  AErreur =
      calvane::Creer<TErreurAbandonLectureArticle>(ChaineRessource(kSRelationsViolationsIgnorees));
}

TRuzXi* InstancierTableStockee(const TXiRelationViolationCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    return ARuzBase.AjouterTable<TRuzRelationViolationCoursAvant2400, TXiRelationViolationCours>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationViolationCours, TXiRelationViolationCours>(
      APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_RelationViolationCours() {
  static constexpr TChaineRessource chaines[] = {kSRelationsViolationsIgnorees};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
