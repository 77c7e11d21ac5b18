/*
 * Tests the rows of general coefficients for a missing class and for two reserved values, and
 * corrects a failing row by deleting it. Both checks fetch the row through Coefficient, which
 * gives null for a number without a row, and null counts as a pass. Broken references also delete
 * the row, except that of the class, which has its own check because simulations are exempt from
 * it.
 */
#include "storage/verificateurs/VerificateurMrv_CoefficientGeneral.h"

#include <memory>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// The pointer leads into the table itself, so it must not be kept across a change to the table.
const TypeCoefficientGeneral* Coefficient(TBaseXiMrv& ABase, uint32_t ANumero) {
  auto& coefficients = TableDeBase<TXiCoefficientGeneral>(ABase);
  return coefficients.ArticleExiste(ANumero) ? &coefficients.Donnees(ANumero) : nullptr;
}

// Outside a simulation a coefficient names an existing class.
class TVerificateurClasseDeCoefficientGeneral final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurClasseDeCoefficientGeneral"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCoefficientGeneral* coefficient = Coefficient(FBaseXi, ANumeroArticle);
    // A row with a simulation number passes here even when its class is 0.
    if (!coefficient || coefficient->NumeroSimulation != 0) return;
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    // Zero is tested first, so it is a fault without a table lookup.
    if (coefficient->NumeroClasse == 0 || !classes.ArticleExiste(coefficient->NumeroClasse))
      AErreur = GenerationErreurStandard("NumeroClasse incorrect", ANumeroArticle);
  }
};

// 65535 and 65534 stand for the 16-bit values -1 and -2.
class TVerificateurValeurDeCoefficientGeneral final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurValeurDeCoefficientGeneral"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCoefficientGeneral* coefficient = Coefficient(FBaseXi, ANumeroArticle);
    // Only these two values fail: 65533 or 0 passes.
    if (coefficient && (coefficient->Coefficient == 65535 || coefficient->Coefficient == 65534))
      AErreur =
          GenerationErreurStandard("Coefficient général avec valeur incorrecte", ANumeroArticle);
  }
};

}  // namespace

TVerificateurCoefficientGeneral_Base::TVerificateurCoefficientGeneral_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiCoefficientGeneral>(ABase)) {}

// NumeroClasse is deliberately absent from these fields: a deletion declared here could not tell a
// simulation from a real coefficient.
void TVerificateurCoefficientGeneral_Base::AjouterVerificateurs() {
  for (const char* champ :
       {"NumeroMatiere", "NumeroSimulation", "NumeroJeuCoefficient", "NumeroPeriodeNotation"})
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(champ));
}

// The base call declares the reference correctors; the two row checks are then added, class before
// value.
void TVerificateurCoefficientGeneral::AjouterVerificateurs() {
  TVerificateurCoefficientGeneral_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDeCoefficientGeneral>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurValeurDeCoefficientGeneral>(FBaseXi));
}

// Runs the value check alone, leaving the class check out.
void TVerificateurCoefficientGeneral::VerifierValeurDeCoefficientGeneral(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurCoefficientGeneral>(
      ABase, std::make_unique<TVerificateurValeurDeCoefficientGeneral>(ABase), AErreurMere);
}

}  // namespace calvane
