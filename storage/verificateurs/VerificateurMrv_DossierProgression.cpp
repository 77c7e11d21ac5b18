/*
 * Finds root progression folders whose order is still 0 and places them after the last ordered
 * folder of their progression. The check reads the folder, its relations and its progression; the
 * correction computes the new order from the table and writes it through the folder service. The
 * table verifier registers this check with a reference corrector, and a static entry point runs it
 * alone.
 */
#include "storage/verificateurs/VerificateurMrv_DossierProgression.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

class TVerificateurDossierProgressionRacineOrdreNonAssigne final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurDossierProgressionRacineOrdreNonAssigne";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& dossiers = TableDeBase<TXiDossierProgression>(FBaseXi);
    if (!dossiers.ArticleExiste(ANumeroArticle)) return;
    const TypeDossierProgression& dossier = dossiers.Donnees(ANumeroArticle);
    // Order 0 stands for no order, so a folder with another value passes before its relations are
    // looked at.
    if (dossier.Ordre != 0) return;
    if (!TableDeBase<TXiRelationDossierProgression>(FBaseXi).EstRacine(ANumeroArticle)) return;
    auto& progressions = TableDeBase<TXiProgression>(FBaseXi);
    // The progression's row may be absent; the report then shows an empty title instead of reading
    // a row that does not exist.
    const std::string progression = progressions.ArticleExiste(dossier.NumeroProgression)
                                        ? progressions.Donnees(dossier.NumeroProgression).Titre
                                        : std::string();
    AErreur = GenerationErreurStandard("Progression " + progression + " - Dossier " + dossier.Titre,
                                       ANumeroArticle);
  }
  // The table is read again at each correction, so that two folders without
  // order get two orders.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    try {
      const TRef<IServiceDossierProgression> service =
          ServiceDeBase<IServiceDossierProgression>(&FBaseXi);
      // Without the service the order is not written straight to the table: the correction stops
      // and reports the absence.
      if (!service) {
        AOptions.SetArret(true);
        AErreur = CorrectionSansService("IServiceDossierProgression");
        return;
      }
      auto& dossiers = TableDeBase<TXiDossierProgression>(FBaseXi);
      // If the highest order in the progression is 3, this folder gets 4. The next folder without
      // order then reads 4 as the maximum and gets 5, which holds only because the service writes
      // before the next reading.
      const int32_t ordre =
          dossiers.OrdreMaximum(dossiers.Donnees(ANumeroArticle).NumeroProgression) + 1;
      service->ModifierOrdre(ANumeroArticle, ordre, false);
      // Lets the folder be tested again; its order is no longer 0, so the test should then pass.
      // AErreur stays null on this path.
      AOptions.FContinuer = true;
    } catch (const std::exception&) {
      // A refusal ends the corrections of this folder, as a new attempt would compute the order
      // from the same table.
      AOptions.SetArret(true);
      AErreur = GenerationErreurStandard("Ordre du dossier de la progression non modifié",
                                         ANumeroArticle);
    }
  }
};

}  // namespace

TVerificateurDossierProgression::TVerificateurDossierProgression(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiDossierProgression>(ABase)) {}

void TVerificateurDossierProgression::AjouterVerificateurs() {
  // The reference to the progression is handled by its own corrector, which is why the check above
  // tolerates a missing progression.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroProgression"));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurDossierProgressionRacineOrdreNonAssigne>(FBaseXi));
}

void TVerificateurDossierProgression::VerifierDossierProgressionRacineOrdreNonAssigne(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurDossierProgression>(
      ABase, std::make_unique<TVerificateurDossierProgressionRacineOrdreNonAssigne>(ABase),
      AErreurMere);
}

}  // namespace calvane
