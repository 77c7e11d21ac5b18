#include "storage/verificateurs/VerificateurMrv_SaisiePrecision.h"

#include <memory>

#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A precision whose course has no teacher link with a primary precision of
// the same index goes; a teacher's own primary precision satisfies itself.
class TVerificateurPrecisionsSansProf final : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurPrecisionsSansProf"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& precisions = TableDeBase<TXiSaisiePrecision>(FBaseXi);
    auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    if (!precisions.ArticleExiste(ANumeroArticle)) return;
    const TypeSaisiePrecision& precision = precisions.Donnees(ANumeroArticle);
    // A broken link is its reference corrector's.
    if (!liens.ArticleExiste(precision.NumeroRelationCoursRessource)) return;
    const uint32_t cours = liens.Donnees(precision.NumeroRelationCoursRessource).NumeroCours;
    for (uint32_t lien : liens.NumerosDeCoursEtGenre(cours, Professeur))
      for (uint32_t autre : precisions.PrecisionsDeRelation(lien)) {
        const TypeSaisiePrecision& primaire = precisions.Donnees(autre);
        if (primaire.FormePrecision == fpRessourcePrimaire &&
            primaire.IndiceGroupePrecision == precision.IndiceGroupePrecision)
          return;
      }
    AErreur =
        GenerationErreurStandard(Formater("Précision d'indice %d pour lequel aucun prof primaire",
                                          {precision.IndiceGroupePrecision}),
                                 ANumeroArticle);
  }
};

}  // namespace

TVerificateurSaisiePrecision_Base::TVerificateurSaisiePrecision_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiSaisiePrecision>(ABase)) {}

void TVerificateurSaisiePrecision_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroRelationCoursRessource"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroPartitionImposee", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroMatierePrecisee", TableDeBase<TXiMatiere>(FBaseXi).MatiereVide()));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroAlternancePrecisee",
      TableDeBase<TXiAlternance>(FBaseXi).AlternancePredefinie(OCA_Vide)));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroPonderationPrecisee", TableDeBase<TXiPonderation>(FBaseXi).PonderationParDefaut()));
}

void TVerificateurSaisiePrecision::AjouterVerificateurs() {
  TVerificateurSaisiePrecision_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurPrecisionsSansProf>(FBaseXi));
}

void TVerificateurSaisiePrecision::VerifierSaisiesSansProfPrimaire(TBaseXiMrv& ABase,
                                                                   TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurSaisiePrecision>(
      ABase, std::make_unique<TVerificateurPrecisionsSansProf>(ABase), AErreurMere);
}

}  // namespace calvane
