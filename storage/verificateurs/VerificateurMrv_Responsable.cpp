#include "storage/verificateurs/VerificateurMrv_Responsable.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/stockage/VerificateurTable.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/responsables/ServiceResponsable.h"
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

// A broken login of a guardian replaced by the guardian's default login,
// which the guardian service makes.
class TCorrecteurAuthentifiantParDefautDeResponsable final : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurAuthentifiantParDefautDeResponsable, TCorrecteurArticle)

 public:
  TCorrecteurAuthentifiantParDefautDeResponsable(TBaseXiMrv& ABase, std::string ANomChamp,
                                                 bool AENT)
      : TCorrecteurArticle(std::move(ANomChamp)), FBaseXi(ABase), FENT(AENT) {}
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    const TRef<IServiceResponsable> service = ServiceDeBase<IServiceResponsable>(&FBaseXi);
    bool fait = false;
    if (service) {
      try {
        if (FENT)
          service->AffecterAuthentifiantENTParDefaut(ANumero);
        else
          service->AffecterAuthentifiantParDefaut(ANumero);
        fait = true;
      } catch (const std::exception&) {
      }
    }
    AErreur = GenerationErreur(
        fait ? "Modification article effectuée" : "Modification article impossible", ANumero);
  }

 private:
  TBaseXiMrv& FBaseXi;
  bool FENT;
};

TRef<ICorrecteurArticle> CorrecteurAuthentifiant(TBaseXiMrv& ABase, bool AENT) {
  TRef<ICorrecteurArticle> correcteur = Creer<TCorrecteurAuthentifiantParDefautDeResponsable>(
      ABase, AENT ? "NumeroAuthentifiantENT" : "NumeroAuthentifiant", AENT);
  correcteur->Preparer(&TableDeBase<TXiResponsable>(ABase));
  return correcteur;
}

// Both logins designate an account of the login table (0 designates none);
// a missing one is given the guardian's default login.
class TVerificateurAuthentifiantDeResponsable final : public TVerificationArticleMrv {
 public:
  explicit TVerificateurAuthentifiantDeResponsable(TBaseXiMrv& ABase)
      : TVerificationArticleMrv(ABase),
        FCorrecteurAuth(CorrecteurAuthentifiant(ABase, false)),
        FCorrecteurAuthENT(CorrecteurAuthentifiant(ABase, true)) {}
  const char* NomClasse() const override { return "TVerificateurAuthentifiantDeResponsable"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FAuthentifiantInvalide = FAuthentifiantENTInvalide = false;
    const TypeResponsable* responsable = Responsable(FBaseXi, ANumeroArticle);
    if (!responsable) return;
    auto& comptes = TableDeBase<TXiAuthentifiant>(FBaseXi);
    std::string textes;
    FAuthentifiantInvalide = responsable->NumeroAuthentifiant == 0 ||
                             !comptes.ArticleExiste(responsable->NumeroAuthentifiant);
    FAuthentifiantENTInvalide = responsable->NumeroAuthentifiantENT == 0 ||
                                !comptes.ArticleExiste(responsable->NumeroAuthentifiantENT);
    if (FAuthentifiantInvalide) textes += "L'authentifiant n'est pas valide.";
    if (FAuthentifiantENTInvalide) textes += "L'authentifiant ENT n'est pas valide.";
    if (textes.empty()) return;
    AErreur = GenerationErreurStandard(
        Formater("%s a des authentifiants invalide : %s", {NomResponsable(*responsable), textes}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // A login the service could not give is not asked for again.
    AOptions.FContinuer = false;
    std::string texte;
    for (const auto& [invalide, correcteur] :
         {std::pair{FAuthentifiantInvalide, FCorrecteurAuth},
          std::pair{FAuthentifiantENTInvalide, FCorrecteurAuthENT}}) {
      if (!invalide) continue;
      TRef<IErreur> rapport;
      correcteur->Corriger(ANumeroArticle, rapport);
      if (!rapport) continue;
      if (!texte.empty()) texte += "\r\n";
      texte += rapport->GetMessage();
    }
    if (!texte.empty()) AErreur = Creer<TErreur>(texte);
  }

 private:
  TRef<ICorrecteurArticle> FCorrecteurAuth;
  TRef<ICorrecteurArticle> FCorrecteurAuthENT;
  bool FAuthentifiantInvalide = false;
  bool FAuthentifiantENTInvalide = false;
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
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceResponsable> responsables = ServiceDeBase<IServiceResponsable>(&FBaseXi);
    const TRef<IServiceAuthentifiant> comptes = ServiceDeBase<IServiceAuthentifiant>(&FBaseXi);
    try {
      if (!responsables || !comptes) throw Exception("service absent");
      TypeResponsable responsable = TableDeBase<TXiResponsable>(FBaseXi).Donnees(ANumeroArticle);
      const uint32_t cas = responsable.NumeroAuthentifiantCAS;
      responsable.NumeroAuthentifiantCAS = 0;
      responsables->ModifierSurModele(ANumeroArticle, responsable);
      comptes->Supprimer(cas);
      AOptions.SetArret(false);
    } catch (const std::exception&) {
      AErreur = GenerationErreurStandard("La correction n'a pu être effectuée normalement",
                                         ANumeroArticle);
    }
  }
};

}  // namespace

TVerificateurResponsable_Base::TVerificateurResponsable_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiResponsable>(ABase)) {}

void TVerificateurResponsable_Base::AjouterVerificateurs() {
  for (const char* champ :
       {"NumeroSituation", "NumeroCivilite", "NumeroProfession", "NumeroCoordonnees"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
  for (const bool ent : {false, true})
    DeclarerCorrecteurReference(Creer<TCorrecteurAuthentifiantParDefautDeResponsable>(
        FBaseXi, ent ? "NumeroAuthentifiantENT" : "NumeroAuthentifiant", ent));
  for (const char* champ :
       {"NumeroAuthentifiantCAS", "NumeroAuthentifiantImportENT", "NumeroLiveEdu"})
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
