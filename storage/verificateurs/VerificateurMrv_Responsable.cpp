#include "storage/verificateurs/VerificateurMrv_Responsable.h"

#include <memory>
#include <string>

#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

const TypeResponsable* Responsable(TBaseXiMrv& ABase, uint32_t ANumero) {
  auto& responsables = TableDeBase<TXiResponsable>(ABase);
  return responsables.ArticleExiste(ANumero) ? &responsables.Donnees(ANumero) : nullptr;
}

std::string NomResponsable(const TypeResponsable& AResponsable) {
  return AResponsable.Nom + " " + AResponsable.Prenoms;
}

// Both logins designate an account of the login table (0 designates none).
class TVerificateurAuthentifiantDeResponsable final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurAuthentifiantDeResponsable"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeResponsable* responsable = Responsable(FBaseXi, ANumeroArticle);
    if (!responsable) return;
    auto& comptes = TableDeBase<TXiAuthentifiant>(FBaseXi);
    std::string textes;
    if (responsable->NumeroAuthentifiant == 0 ||
        !comptes.ArticleExiste(responsable->NumeroAuthentifiant))
      textes += "L'authentifiant n'est pas valide.";
    if (responsable->NumeroAuthentifiantENT == 0 ||
        !comptes.ArticleExiste(responsable->NumeroAuthentifiantENT))
      textes += "L'authentifiant ENT n'est pas valide.";
    if (textes.empty()) return;
    AErreur = GenerationErreurStandard(
        Formater("%s a des authentifiants invalide : %s", {NomResponsable(*responsable), textes}),
        ANumeroArticle);
  }
};

// A guardian linked to no pupil keeps no CAS login.
class TVerificateurAuthCASDeResponsableNonUtilise final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurAuthCASDeResponsableNonUtilise"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeResponsable* responsable = Responsable(FBaseXi, ANumeroArticle);
    if (!responsable || responsable->NumeroAuthentifiantCAS == 0) return;
    auto& liens = TableDeBase<TXiRelationEleveResponsable>(FBaseXi);
    if (!liens.RelationsDeResponsable(ANumeroArticle).empty()) return;
    AErreur = GenerationErreurStandard(
        Formater("Le responsable %s sans élève lié avec un authentifiant CAS",
                 {NomResponsable(*responsable)}),
        ANumeroArticle);
  }
};

}  // namespace

TVerificateurResponsable_Base::TVerificateurResponsable_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiResponsable>(ABase)) {}

void TVerificateurResponsable_Base::AjouterVerificateurs() {
  // The two login correctors give default logins through the guardian
  // service, not declared yet: those references are reported only.
  for (const char* champ :
       {"NumeroSituation", "NumeroCivilite", "NumeroProfession", "NumeroCoordonnees",
        "NumeroAuthentifiantCAS", "NumeroAuthentifiantImportENT", "NumeroLiveEdu"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
}

void TVerificateurResponsable::AjouterVerificateurs() {
  TVerificateurResponsable_Base::AjouterVerificateurs();
  // The text-message flag and the blanks of the unique key are not checked yet.
  AjouterVerificationArticle(std::make_unique<TVerificateurAuthentifiantDeResponsable>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurAuthCASDeResponsableNonUtilise>(FBaseXi));
}

void TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(TBaseXiMrv& ABase,
                                                                     TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurResponsable>(
      ABase, std::make_unique<TVerificateurAuthentifiantDeResponsable>(ABase), AErreurMere);
}

void TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurResponsable>(
      ABase, std::make_unique<TVerificateurAuthCASDeResponsableNonUtilise>(ABase), AErreurMere);
}

}  // namespace calvane
