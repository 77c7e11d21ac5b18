/*
 * Reports homework dated outside the school year and has the homework service delete it. One
 * article check serves two paths: AjouterVerificateurs declares it for the full verification of
 * the table, and VerifierTravauxAFaireHorsAnnee hands it alone to a unit correction. Tester reads
 * the table directly, while Corriger depends on a service that may be absent.
 */
#include "storage/verificateurs/VerificateurMrv_TravailAFaire.h"

#include <exception>
#include <memory>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

class TVerificateurTravailDansAnneeScolaire final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurTravailDansAnneeScolaire"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& travaux = TableDeBase<TXiTravailAFaire>(FBaseXi);
    // A number without a row passes with a null error, since there is no date to read.
    if (!travaux.ArticleExiste(ANumeroArticle)) return;
    if (!ParametresDeBase<TParametresAnnee>(FBaseXi).DateDansAnnee(
            travaux.Donnees(ANumeroArticle).Date))
      AErreur =
          GenerationErreurStandard("Le Travail à faire est hors année scolaire", ANumeroArticle);
  }
  // The service deletes the homework with its files and pupil links; the
  // deleted row ends its own checks.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceTravailAFaire> service = ServiceDeBase<IServiceTravailAFaire>(&FBaseXi);
    try {
      // An absent service and a deletion that throws both end in the report below; only a
      // completed deletion returns with a null error.
      if (service) {
        service->Supprimer(ANumeroArticle, true);
        return;
      }
    } catch (const std::exception&) {
    }
    // The homework was not deleted, so no re-test is asked for and its other checks are stopped.
    AOptions.FContinuer = false;
    AOptions.SetArret(true);
    AErreur = GenerationErreurStandard("Travail à faire non supprimé", ANumeroArticle);
  }
};

}  // namespace

TVerificateurTravailAFaire::TVerificateurTravailAFaire(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiTravailAFaire>(ABase)) {}

void TVerificateurTravailAFaire::AjouterVerificateurs() {
  AjouterVerificationArticle(std::make_unique<TVerificateurTravailDansAnneeScolaire>(FBaseXi));
}

void TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere) {
  // The list passed on is not empty, so Initialiser is skipped and this check runs without
  // reference correctors.
  CorrigerUnitaire<TVerificateurTravailAFaire>(
      ABase, std::make_unique<TVerificateurTravailDansAnneeScolaire>(ABase), AErreurMere);
}

}  // namespace calvane
