#include "storage/verificateurs/VerificateurMrv_Authentifiant.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/verificateurs/DuplicateurAuthentifiant.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiAuthentifiant& Comptes(TBaseXiMrv& ABase) {
  return TableDeBase<TXiAuthentifiant>(ABase);
}

// Exactly one person holds an account: a shared one is split into one per
// holder, an unheld one is deleted, and either way its other checks are
// skipped.
class TVerificateurUnSeulReferencementDeAuthentifiant final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurUnSeulReferencementDeAuthentifiant";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FNbreReferencants =
        static_cast<uint32_t>(Comptes(FBaseXi).NombreReferencements(ANumeroArticle));
    if (FNbreReferencants > 1)
      AErreur = GenerationErreurStandard(
          "Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant "
          "des tables référencantes pour empêcher le multireferencement",
          ANumeroArticle);
    else if (FNbreReferencants == 0 && Comptes(FBaseXi).ArticleExiste(ANumeroArticle))
      AErreur = GenerationErreurStandard("Article n'est pas référencé !!!", ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.FContinuer = false;
    if (FNbreReferencants == 1) return;
    AOptions.SetArret(true);
    const TRef<IServiceAuthentifiant> service = ServiceDeBase<IServiceAuthentifiant>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceAuthentifiant");
      return;
    }
    if (FNbreReferencants > 1)
      FDuplicateur.DupliquerLAuthentifiant(ANumeroArticle, FBaseXi);
    else
      service->Supprimer(ANumeroArticle);
  }

 private:
  uint32_t FNbreReferencants = 0;
  TDuplicateurAuthentifiant FDuplicateur;
};

// Kinds, populations and password states within their enumerations, and a
// password date not beyond a thousand years from now.
class TVerificateurCoherenceAuthentifiant final
    : public TVerificationArticleMrvCorrectionModification<TypeAuthentifiant> {
 public:
  TVerificateurCoherenceAuthentifiant(TBaseXiMrv& ABase, std::function<TDateTime()> AMaintenant)
      : TVerificationArticleMrvCorrectionModification<TypeAuthentifiant>(ABase),
        FMaintenant(std::move(AMaintenant)) {}
  const char* NomClasse() const override { return "TVerificateurCoherenceAuthentifiant"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Comptes(FBaseXi).ArticleExiste(ANumeroArticle)) return;
    const TypeAuthentifiant& compte = Comptes(FBaseXi).Donnees(ANumeroArticle);
    if (compte.GenreAuthentifiant < 6 && compte.GenreConnexion < 5 && compte.GenreModifMDP < 3 &&
        compte.DateModifMDP <= Limite())
      return;
    AErreur = GenerationErreurStandard("Auhtentifiant avec valeurs incohérentes", ANumeroArticle);
  }

 protected:
  // Out-of-range kinds are left: the row fails again and goes at the next turn.
  void CorrigerArticle(TypeAuthentifiant& AArticle) override {
    if (AArticle.GenreModifMDP > 2) AArticle.GenreModifMDP = TMMDP_Initialisation;
    if (AArticle.DateModifMDP > Limite()) AArticle.DateModifMDP = FMaintenant();
  }

 private:
  TDateTime Limite() const { return FMaintenant() + 365000; }
  std::function<TDateTime()> FMaintenant;
};

// The population of an account is that of the person table that holds it,
// probed in a fixed order.
class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant final
    : public TVerificationArticleMrvCorrectionModification<TypeAuthentifiant> {
 public:
  using TVerificationArticleMrvCorrectionModification<
      TypeAuthentifiant>::TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurTestCoherenceGenreConnexionDeAuthentifiant";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& comptes = Comptes(FBaseXi);
    if (!comptes.ArticleExiste(ANumeroArticle) || comptes.NombreReferencements(ANumeroArticle) != 1)
      return;
    const std::pair<TXiClientServeur_*, TypeGenreConnexion> tables[] = {
        {TableDeBaseSiPresente<TXiProfesseur>(FBaseXi), GConnex_PersonnelProfs},
        {TableDeBaseSiPresente<TXiPersonnel>(FBaseXi), GConnex_PersonnelProfs},
        {TableDeBaseSiPresente<TXiResponsable>(FBaseXi), GConnex_Resp},
        {TableDeBaseSiPresente<TXiEleve>(FBaseXi), GConnex_Eleves},
        {TableDeBaseSiPresente<TXiMaitreDeStage>(FBaseXi), GConnex_MaitresStages},
        {TableDeBaseSiPresente<TXiInspecteurPedagogique>(FBaseXi), GConnex_Academie}};
    for (const auto& [table, genre] : tables) {
      if (!table || comptes.ArticlesReferencantDepuisTable(ANumeroArticle, table).empty()) continue;
      if (comptes.Donnees(ANumeroArticle).GenreConnexion == genre) return;
      FGenreConnexionValid = genre;
      AErreur =
          GenerationErreurStandard("Auhtentifiant incorrecte (GenreConnexion)", ANumeroArticle);
      return;
    }
  }

 protected:
  void CorrigerArticle(TypeAuthentifiant& AArticle) override {
    AArticle.GenreConnexion = FGenreConnexionValid;
  }

 private:
  TypeGenreConnexion FGenreConnexionValid = GConnex_PersonnelProfs;
};

// A login of the product's own kind has a password.
class TVerificateurMDPMorvexVideAuthentifiant final
    : public TVerificationArticleMrvCorrectionModificationAvecNumero<TypeAuthentifiant> {
 public:
  using TVerificationArticleMrvCorrectionModificationAvecNumero<
      TypeAuthentifiant>::TVerificationArticleMrvCorrectionModificationAvecNumero;
  const char* NomClasse() const override { return "TVerificateurMDPMorvexVideAuthentifiant"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& comptes = Comptes(FBaseXi);
    if (!comptes.ArticleExiste(ANumeroArticle)) return;
    const TypeAuthentifiant& compte = comptes.Donnees(ANumeroArticle);
    if (compte.GenreAuthentifiant != GAut_Morvex ||
        !ChaineSansBlancs(compte.MotDePasse.EnClair()).empty())
      return;
    AErreur = GenerationErreurStandard("Le mot de passe Morvex est vide.", ANumeroArticle);
  }

 protected:
  // Always rewritten: a row still without password goes at the next turn.
  bool CorrigerArticleNumero(TypeAuthentifiant& AArticle, uint32_t ANumeroArticle) override {
    if (AArticle.GenreAuthentifiant != GAut_Morvex) return true;
    if (TRequetesAuthentifiant* requetes = Generateur(AArticle.GenreConnexion, ANumeroArticle))
      requetes->MotDePasseParDefaut(GAut_Morvex, AArticle.MotDePasse);
    return true;
  }

 private:
  // The password generator of the kind of person that holds the account.
  TRequetesAuthentifiant* Generateur(TypeGenreConnexion AGenre, uint32_t ACompte) {
    auto tientCompte = [&](auto* ATable) {
      if (!ATable) return false;
      for (uint32_t personne : ATable->ListeNumeros())
        if (ATable->ArticleExiste(personne) &&
            ATable->Donnees(personne).NumeroAuthentifiant == ACompte)
          return true;
      return false;
    };
    switch (AGenre) {
      case GConnex_PersonnelProfs:
        if (tientCompte(TableDeBaseSiPresente<TXiProfesseur>(FBaseXi)))
          return FBaseXi.Requetes<TRequetesAuthentifiantProfesseur>();
        if (tientCompte(TableDeBaseSiPresente<TXiPersonnel>(FBaseXi)))
          return FBaseXi.Requetes<TRequetesAuthentifiantPersonnel>();
        return nullptr;
      case GConnex_Resp:
        return FBaseXi.Requetes<TRequetesAuthentifiantResponsable>();
      case GConnex_Eleves:
        return FBaseXi.Requetes<TRequetesAuthentifiantEleve>();
      case GConnex_MaitresStages:
        return FBaseXi.Requetes<TRequetesAuthentifiantMaitreDeStage>();
      case GConnex_Academie:
        return FBaseXi.Requetes<TRequetesAuthentifiantInspecteur>();
    }
    return nullptr;
  }
};

}  // namespace

TVerificateurAuthentifiant_Base::TVerificateurAuthentifiant_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &Comptes(ABase)) {}

void TVerificateurAuthentifiant::AjouterVerificateurs() {
  AjouterVerificationArticle(
      std::make_unique<TVerificateurUnSeulReferencementDeAuthentifiant>(FBaseXi));
  AjouterVerificationArticle(CreerVerificationCoherence(FBaseXi, {}));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurMDPMorvexVideAuthentifiant>(FBaseXi));
}

std::unique_ptr<TVerificationArticle> TVerificateurAuthentifiant::CreerVerificationCoherence(
    TBaseXiMrv& ABase, std::function<TDateTime()> AMaintenant) {
  if (!AMaintenant) AMaintenant = &TUtilitaireDateTime::Maintenant;
  return std::make_unique<TVerificateurCoherenceAuthentifiant>(ABase, std::move(AMaintenant));
}

void TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAuthentifiant>(
      ABase, std::make_unique<TVerificateurUnSeulReferencementDeAuthentifiant>(ABase), AErreurMere);
}

}  // namespace calvane
