#include "storage/verificateurs/VerificateurMrv_Responsable.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/basestockee/VerificateurTable.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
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

// The text-message flag of the guardian's contact details is a byte that holds 0
// or 1; another value is set from the mobile number, and a second correction
// deletes the guardian.
class TVerificateurSMSAutorise final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurSMSAutorise"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCoordonnees* coordonnees = Coordonnees(ANumeroArticle);
    if (!coordonnees || coordonnees->SMSAutorise <= 1) return;
    AErreur = GenerationErreurStandard(
        "Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " +
            std::to_string(ANumeroArticle),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceResponsable> service = ServiceDeBase<IServiceResponsable>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceResponsable");
      return;
    }
    const std::string numero = std::to_string(ANumeroArticle);
    if (AOptions.FNombreCorrections == 1) {
      const TypeCoordonnees* coordonnees = Coordonnees(ANumeroArticle);
      service->ModifierAutorisationSMS(
          ANumeroArticle, coordonnees && !coordonnees->TelephonePortable.Numero.empty());
      AErreur = GenerationErreurStandard(
          "Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + numero,
          ANumeroArticle);
      AOptions.FContinuer = true;
      return;
    }
    AOptions.SetArret(true);
    service->Supprimer(ANumeroArticle);
    AErreur =
        GenerationErreurStandard("Suppression du Responsable numéro " + numero, ANumeroArticle);
  }

 private:
  const TypeCoordonnees* Coordonnees(uint32_t AResponsable) {
    const TypeResponsable* responsable = Responsable(FBaseXi, AResponsable);
    if (!responsable) return nullptr;
    auto& coordonnees = TableDeBase<TXiCoordonnees>(FBaseXi);
    return coordonnees.ArticleExiste(responsable->NumeroCoordonnees)
               ? &coordonnees.Donnees(responsable->NumeroCoordonnees)
               : nullptr;
  }
};

// The guardian's unique key (names, title, first address line) stored
// without blanks at its ends; a stripped key already taken gets "_" and the
// first free number on its three texts. A second correction deletes the
// guardian.
class TVerificateurClesUniquesDeResponsableSansTrim final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurClesUniquesDeResponsableSansTrim"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeResponsable* responsable = Responsable(FBaseXi, ANumeroArticle);
    if (!responsable) return;
    const TypeCoordonnees coordonnees = Coordonnees(*responsable);
    const std::string nom(ChaineSansBlancs(responsable->Nom));
    const std::string prenoms(ChaineSansBlancs(responsable->Prenoms));
    const std::string adresse(ChaineSansBlancs(coordonnees.Adresse1));
    if (nom == responsable->Nom && prenoms == responsable->Prenoms &&
        adresse == coordonnees.Adresse1)
      return;
    const std::string numero = std::to_string(ANumeroArticle);
    AErreur = GenerationErreurStandard(
        Existe(nom, prenoms, responsable->NumeroCivilite, adresse)
            ? "Le responsable numéro " + numero + " existe déjà sans espace"
            : "Une des clés uniques du responsable numéro " + numero + " contient des espaces",
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceResponsable> service = ServiceDeBase<IServiceResponsable>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceResponsable");
      return;
    }
    const std::string numero = std::to_string(ANumeroArticle);
    if (AOptions.FNombreCorrections == 1) {
      TypeResponsable responsable = TableDeBase<TXiResponsable>(FBaseXi).Donnees(ANumeroArticle);
      TypeCoordonnees coordonnees = Coordonnees(responsable);
      responsable.Nom = std::string(ChaineSansBlancs(responsable.Nom));
      responsable.Prenoms = std::string(ChaineSansBlancs(responsable.Prenoms));
      coordonnees.Adresse1 = std::string(ChaineSansBlancs(coordonnees.Adresse1));
      std::string suffixe;
      for (int32_t essai = 1; essai <= 100; ++essai) {
        if (!Existe(responsable.Nom + suffixe, responsable.Prenoms + suffixe,
                    responsable.NumeroCivilite, coordonnees.Adresse1 + suffixe))
          break;
        suffixe = "_" + std::to_string(essai);
      }
      responsable.Nom += suffixe;
      responsable.Prenoms += suffixe;
      coordonnees.Adresse1 += suffixe;
      service->ModifierSurModeleAvecCoordonnees(ANumeroArticle, responsable, coordonnees);
      AErreur = GenerationErreurStandard("Trim sur clés uniques du responsable numéro " + numero,
                                         ANumeroArticle);
      AOptions.FContinuer = true;
      return;
    }
    AOptions.SetArret(true);
    service->Supprimer(ANumeroArticle);
    AErreur =
        GenerationErreurStandard("Suppression du Responsable numéro " + numero, ANumeroArticle);
  }

 private:
  // The guardian's contact details, or new default ones when it has none.
  TypeCoordonnees Coordonnees(const TypeResponsable& AResponsable) {
    auto& coordonnees = TableDeBase<TXiCoordonnees>(FBaseXi);
    if (coordonnees.ArticleExiste(AResponsable.NumeroCoordonnees))
      return coordonnees.Donnees(AResponsable.NumeroCoordonnees);
    return coordonnees.NouvelArticle();
  }
  bool Existe(const std::string& ANom, const std::string& APrenoms, uint32_t ACivilite,
              const std::string& AAdresse) {
    return TableDeBase<TXiResponsable>(FBaseXi).ResponsableDeNomPrenomsCiviliteAdresse(
               ANom, APrenoms, false, ACivilite, AAdresse) != 0;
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
  AjouterVerificationArticle(std::make_unique<TVerificateurSMSAutorise>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClesUniquesDeResponsableSansTrim>(FBaseXi));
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
