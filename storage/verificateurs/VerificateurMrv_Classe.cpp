#include "storage/verificateurs/VerificateurMrv_Classe.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

class TVerificateurClassePeriodeNotationManquante final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurClassePeriodeNotationManquante"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FListePeriodesNotations.clear();
    auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi);
    for (uint32_t periode : TableDeBase<TXiPeriodeNotation>(FBaseXi).ListeNumeros())
      if (relations.ChercherParClasseEtPeriode(ANumeroArticle, periode) == 0)
        FListePeriodesNotations.insert(periode);
    if (FListePeriodesNotations.empty()) return;
    AErreur = GenerationErreurStandard(
        Formater("RelationPeriodeNotationClasse manquante pour la classe %d sur %d période(s))",
                 {ANumeroArticle, static_cast<int32_t>(FListePeriodesNotations.size())}),
        ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AOptions.SetArret(true);
    AErreur = GenerationErreurStandard(
        "Complétion des périodes pour la classe " + std::to_string(ANumeroArticle), ANumeroArticle);
    const TRef<IServiceRelationPeriodeNotationClasse> service =
        ServiceDeBase<IServiceRelationPeriodeNotationClasse>(&FBaseXi);
    if (!service) return;
    for (uint32_t periode : FListePeriodesNotations) {
      try {
        uint32_t creee = 0;
        service->Creer(periode, ANumeroArticle, creee);
      } catch (const Exception&) {
        // The other periods are still completed.
      }
    }
  }

 private:
  std::set<uint32_t> FListePeriodesNotations;
};

}  // namespace

TVerificateurClasse_Base::TVerificateurClasse_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiClasse>(ABase)) {}

void TVerificateurClasse_Base::AjouterVerificateurs() {
  // The establishment, constraint and transcript-template correctors are not
  // built yet.
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroNiveau", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroExamenScolaire", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroFiliere", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroDivisionGEP", 0));
}

void TVerificateurClasse::AjouterVerificateurs() {
  TVerificateurClasse_Base::AjouterVerificateurs();
  // The uniqueness, calendar and name checks of a class are not built yet.
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClassePeriodeNotationManquante>(FBaseXi));
}

void TVerificateurClasse::VerifierRelationPeriodeNotationClasse(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere) {
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  verifications.push_back(std::make_unique<TVerificateurClassePeriodeNotationManquante>(ABase));
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurClasse>(ABase, std::move(verifications),
                                                               AErreurMere);
}

}  // namespace calvane
