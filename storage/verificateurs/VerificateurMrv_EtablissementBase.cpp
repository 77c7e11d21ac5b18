/*
 * Checks and repairs the table of the base's establishments. Two references, NumeroEtablissement
 * and NumeroEnteteParDefaut, get a corrector each, and one check on the rows requires that some
 * row has the rank Et_Principal. The repairs go through services looked up on the base; a missing
 * service, or a standard exception thrown by a service call, becomes an error report. The check
 * also steers its caller through the options, with SetArret and FContinuer.
 */
#include "storage/verificateurs/VerificateurMrv_EtablissementBase.h"

#include <exception>
#include <memory>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/VerificateurTable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A base establishment whose establishment is missing is given a new one,
// without name, national number or use, through the establishment services.
class TCorrecteurEtablissementDEtablissementBase final : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurEtablissementDEtablissementBase, TCorrecteurArticle)

 public:
  explicit TCorrecteurEtablissementDEtablissementBase(TBaseXiMrv& ABase)
      : TCorrecteurArticle("NumeroEtablissement"), FBaseXi(ABase) {}
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    const TRef<IServiceEtablissement> etablissements =
        ServiceDeBase<IServiceEtablissement>(&FBaseXi);
    const TRef<IServiceEtablissementBase> bases =
        ServiceDeBase<IServiceEtablissementBase>(&FBaseXi);
    // Stays false when a service is missing or a call throws, so that the single report below
    // covers each outcome.
    bool fait = false;
    if (etablissements && bases) {
      try {
        uint32_t cree = 0;
        // Creer hands back the number of the new establishment in cree, which the next call writes
        // into row ANumero; the creation must therefore come first.
        etablissements->Creer("", "", TypeUtilisationsEtablissement{}, cree);
        bases->ModifierEtablissement(ANumero, cree);
        fait = true;
      } catch (const std::exception&) {
      }
    }
    AErreur = GenerationErreur(
        fait ? "Modification article effectuée" : "Modification article impossible", ANumero);
  }

 private:
  TBaseXiMrv& FBaseXi;
};

// The condition concerns the whole table but is tested from each row: while no row is principal,
// every existing row fails. Only a table of exactly one row is repaired.
class TVerificateurPresenceEtablissementPrincipal final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurPresenceEtablissementPrincipal"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& etablissements = TableDeBase<TXiEtablissementBase>(FBaseXi);
    // A row that is gone gets no error, even if no principal remains.
    if (!etablissements.ArticleExiste(ANumeroArticle)) return;
    for (uint32_t etablissement : etablissements.ListeNumeros())
      if (etablissements.Donnees(etablissement).Rang == Et_Principal) return;
    AErreur = Creer<TErreur>("Aucun établissement principal");
  }
  // With several establishments none can be chosen: the row is left at its
  // second correction, so that the pass ends.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (TableDeBase<TXiEtablissementBase>(FBaseXi).ListeNumeros().Count() != 1) {
      if (AOptions.FNombreCorrections > 1) AOptions.SetArret(true);
      return;
    }
    try {
      const TRef<IServiceEtablissementBase> service =
          ServiceDeBase<IServiceEtablissementBase>(&FBaseXi);
      if (!service) {
        // Without the service another attempt would end the same way, so the stop goes with the
        // report.
        AOptions.SetArret(true);
        AErreur = CorrectionSansService("IServiceEtablissementBase");
        return;
      }
      // A sole row number 7 of another rank becomes Et_Principal here; Tester then meets it in its
      // loop and returns without error.
      service->ModifierRang(ANumeroArticle, Et_Principal);
      AOptions.FContinuer = true;
      AErreur =
          Creer<TErreur>("Promotion de l'établissement secondaire en établissement principal");
    } catch (const std::exception&) {
      AOptions.SetArret(true);
      AErreur = Creer<TErreur>(
          "Promotion impossible de l'établissement secondaire en établissement principal");
    }
  }
};

}  // namespace

TVerificateurEtablissementBase::TVerificateurEtablissementBase(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiEtablissementBase>(ABase)) {}

void TVerificateurEtablissementBase::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurEtablissementDEtablissementBase>(FBaseXi));
  // The replacement number is read from the header table now, when the corrector is declared, and
  // not when a row is corrected.
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroEnteteParDefaut", TableDeBase<TXiEntete>(FBaseXi).EnteteParDefaut()));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurPresenceEtablissementPrincipal>(FBaseXi));
}

}  // namespace calvane
