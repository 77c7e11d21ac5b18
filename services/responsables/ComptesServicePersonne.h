#pragma once

// The login-account and contact-row operations that responsibles, staff and inspectors share,
// run through the base's accounts' and contacts' services. Logins and passwords are handled
// enciphered only: nothing here reads them in clear or writes them to a journal. A standard
// login that another person of the same population holds is refused. A CAS account that goes
// is first let go by its holder, so that the accounts' service finds nobody to give a new one.
// Main thread only; the service and the table outlive the object.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// "Modification impossible": the account or person to change is not there.
[[noreturn]] void LeverModificationImpossibleCompte();
// "Cet identifiant est déjà utilisé !".
[[noreturn]] void LeverLoginDejaUtilise();

template <class TRequetes, class TTable, class TLigne>
class TComptesServicePersonne {
 public:
  using TypeChamp = uint32_t TLigne::*;

  TComptesServicePersonne(const TServiceMorvex& AService, TTable& APersonnes,
                          TypeGenreConnexion AConnexion)
      : FService(AService), FPersonnes(APersonnes), FConnexion(AConnexion) {}

  // The field naming the person's account of a kind; null for a kind the row holds none of.
  static TypeChamp Champ(TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
      case GAut_Morvex:
        return &TLigne::NumeroAuthentifiant;
      case GAut_ENT:
        return &TLigne::NumeroAuthentifiantENT;
      case GAut_CAS:
        return &TLigne::NumeroAuthentifiantCAS;
      case GAut_ImportENT:
        if constexpr (requires { &TLigne::NumeroAuthentifiantImportENT; })
          return &TLigne::NumeroAuthentifiantImportENT;
        return nullptr;
      default:
        return nullptr;
    }
  }

  bool EstVivant(uint32_t ACompte) const {
    return ACompte != 0 && TableDeBase<TXiAuthentifiant>(FService.Base()).ArticleExiste(ACompte);
  }

  // The live account of that field of the person, "Modification impossible" otherwise.
  uint32_t CompteVivant(uint32_t APersonne, TypeChamp AChamp) const {
    TLigne ligne;
    FPersonnes.LireArticle(APersonne, ligne);
    if (!EstVivant(ligne.*AChamp)) LeverModificationImpossibleCompte();
    return ligne.*AChamp;
  }

  // The standard login; another person's refused before anything changes.
  void ModifierLogin(uint32_t APersonne, const TypeLoginChiffre& ALogin) {
    VerifierLoginLibre(APersonne, ALogin);
    FService.EnTransaction([&]() -> TRef<IResultat> {
      Comptes()->ModifierLogin(CompteVivant(APersonne, &TLigne::NumeroAuthentifiant), ALogin);
      return {};
    });
  }

  // The standard password and its mask; without a standard account, nothing unless
  // AExigerCompte.
  void ModifierMotDePasse(uint32_t APersonne, const TypeMotDePasseChiffre& AMotDePasse,
                          bool AMasquer, bool AExigerCompte) {
    TLigne ligne;
    FPersonnes.LireArticle(APersonne, ligne);
    FService.EnTransaction([&]() -> TRef<IResultat> {
      if (!EstVivant(ligne.NumeroAuthentifiant)) {
        if (AExigerCompte) LeverModificationImpossibleCompte();
        return {};
      }
      const TRef<IServiceAuthentifiant> comptes = Comptes();
      comptes->ModifierMotDePasse(ligne.NumeroAuthentifiant, AMotDePasse);
      comptes->ModifierMasquerMotDePasse(ligne.NumeroAuthentifiant, AMasquer);
      return {};
    });
  }

  // The whole standard account, which must be there.
  void ModifierAuthentifiantExistant(uint32_t APersonne, const TypeAuthentifiant& AAuthentifiant,
                                     bool AActualiserDate) {
    const uint32_t compte = CompteVivant(APersonne, &TLigne::NumeroAuthentifiant);
    VerifierLoginLibre(APersonne, AAuthentifiant.Login);
    Comptes()->Modifier(compte, AAuthentifiant, AActualiserDate);
  }

  // The whole account of that field: the live one is written, or the record is made the
  // person's new account of it.
  void ModifierAuthentifiantDe(uint32_t APersonne, TypeChamp AChamp,
                               TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) {
    FService.EnTransaction([&]() -> TRef<IResultat> {
      TLigne ligne;
      FPersonnes.LireArticle(APersonne, ligne);
      const TRef<IServiceAuthentifiant> comptes = Comptes();
      if (EstVivant(ligne.*AChamp)) {
        comptes->Modifier(ligne.*AChamp, AAuthentifiant, AActualiserDate);
        return {};
      }
      comptes->Creer(AAuthentifiant, ligne.*AChamp);
      FPersonnes.Modifier(APersonne, ligne);
      return {};
    });
  }

  // The account imported from an ENT: always of that kind, of the person's population, and
  // to be initialised.
  void ModifierAuthentifiantImportENT(uint32_t APersonne, TypeAuthentifiant& AAuthentifiant,
                                      bool AActualiserDate) {
    AAuthentifiant.GenreConnexion = FConnexion;
    AAuthentifiant.GenreAuthentifiant = GAut_ImportENT;
    AAuthentifiant.GenreModifMDP = TMMDP_Initialisation;
    ModifierAuthentifiantDe(APersonne, &TLigne::NumeroAuthentifiantImportENT, AAuthentifiant,
                            AActualiserDate);
  }

  // The ENT login, which must have its account; a person logs in through the ENT or through
  // CAS, not both: a CAS account goes.
  void ModifierLoginENT(uint32_t APersonne, const TypeLoginChiffre& ALoginENT) {
    if (!FPersonnes.ArticleExiste(APersonne)) LeverModificationImpossibleCompte();
    FService.EnTransaction([&]() -> TRef<IResultat> {
      const uint32_t ent = CompteVivant(APersonne, &TLigne::NumeroAuthentifiantENT);
      SupprimerCompteCAS(APersonne);
      Comptes()->ModifierLogin(ent, ALoginENT);
      return {};
    });
  }

  // The CAS login: on the live CAS account, or on a new one.
  void ModifierLoginCAS(uint32_t APersonne, const TypeLoginChiffre& ALoginCAS) {
    FService.EnTransaction([&]() -> TRef<IResultat> {
      TLigne ligne;
      FPersonnes.LireArticle(APersonne, ligne);
      const TRef<IServiceAuthentifiant> comptes = Comptes();
      if (EstVivant(ligne.NumeroAuthentifiantCAS)) {
        comptes->ModifierLogin(ligne.NumeroAuthentifiantCAS, ALoginCAS);
        return {};
      }
      TypeAuthentifiant compte = TableDeBase<TXiAuthentifiant>(FService.Base()).NouvelArticle();
      compte.GenreConnexion = FConnexion;
      compte.GenreAuthentifiant = GAut_CAS;
      compte.Login = ALoginCAS;
      comptes->Creer(compte, ligne.NumeroAuthentifiantCAS);
      FPersonnes.Modifier(APersonne, ligne);
      return {};
    });
  }

  // The initial account of the kind, made through the accounts' service with the login and
  // password the queries give, enciphered; none for CAS (the reference goes to 0), and none of
  // a kind the row holds none of, since nothing would name it. The replaced account stays.
  void AffecterAuthentifiantInitialDeGenre(uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
    TLigne ligne;
    FPersonnes.LireArticle(APersonne, ligne);
    FService.EnTransaction([&]() -> TRef<IResultat> {
      if (AGenre == GAut_CAS) {
        ligne.NumeroAuthentifiantCAS = 0;
        FPersonnes.Modifier(APersonne, ligne);
        return {};
      }
      const TypeChamp champ = AGenre == GAut_Morvex || AGenre == GAut_ENT ? Champ(AGenre) : nullptr;
      if (champ == nullptr) return {};
      TypeAuthentifiant compte = CompteInitial(APersonne, AGenre);
      uint32_t cree = 0;
      Comptes()->Creer(compte, cree);
      ligne.*champ = cree;
      FPersonnes.Modifier(APersonne, ligne);
      return {};
    });
  }

  // The record of the initial account of a kind for the person.
  TypeAuthentifiant CompteInitial(uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
    TRequetes& requetes = Requetes();
    const auto [nom, prenom] = requetes.NomEtPrenom(APersonne);
    TypeAuthentifiant compte = TableDeBase<TXiAuthentifiant>(FService.Base()).NouvelArticle();
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = FConnexion;
    // Unique among all logins, the person's current one too: both accounts live on.
    requetes.CalculerLoginParDefaut(nom, prenom, AGenre, 0, compte.Login);
    requetes.MotDePasseParDefaut(AGenre, compte.MotDePasse);
    compte.MD5MotDePasse = TypeEmpreinteMotDePasse{};
    return compte;
  }

  // A login computed by AMode from the person's names, for the standard kind and unique among
  // the others' standard logins.
  TypeLoginChiffre LoginSelonMode(uint32_t APersonne, TypeModeCalculLogin AMode) {
    TypeLoginChiffre login;
    Requetes().CalculerLogin(APersonne, AMode, login, GAut_Morvex);
    return login;
  }

  // A random unique ENT login.
  TypeLoginChiffre LoginENTAleatoire(uint32_t APersonne) {
    TypeLoginChiffre login;
    Requetes().CalculerLogin(APersonne, MCL_Aleatoire, login, GAut_ENT);
    return login;
  }

  // A random password following the base's rules.
  TypeMotDePasseChiffre MotDePasseAleatoire() {
    TypeMotDePasseChiffre motDePasse;
    Requetes().MotDePasseParDefaut(GAut_Morvex, motDePasse);
    return motDePasse;
  }

  // The person's standard account record, or a new one of the population when he has none.
  TypeAuthentifiant CompteStandard(uint32_t APersonne) {
    TypeAuthentifiant compte;
    Requetes().LireAuthentifiant(APersonne, GAut_Morvex, compte);
    return compte;
  }

  // The person moves to another contact row, the former one deleted when asked, once the
  // person no longer names it; a row another person holds is refused by the contacts' service.
  void ModifierReferenceCoordonnees(uint32_t APersonne, uint32_t ANumeroCoordonnees,
                                    bool AAvecSuppression) {
    FService.EnTransaction([&]() -> TRef<IResultat> {
      TLigne ligne;
      FPersonnes.LireArticle(APersonne, ligne);
      const uint32_t ancienne = ligne.NumeroCoordonnees;
      if (ancienne == ANumeroCoordonnees) return {};
      const TRef<IServiceCoordonnees> contacts = ServiceDe<IServiceCoordonnees>(FService);
      contacts->FaireSurChangement(0, ANumeroCoordonnees, false);
      ligne.NumeroCoordonnees = ANumeroCoordonnees;
      FPersonnes.Modifier(APersonne, ligne);
      if (AAvecSuppression && ancienne != 0 &&
          TableDeBase<TXiCoordonnees>(FService.Base()).ArticleExiste(ancienne))
        contacts->Supprimer(ancienne);
      return {};
    });
  }

  // Arrays of the population, person by person through the service's own operations
  // (AModifierAuthentifiant (person, record, refresh the password date), AModifierLoginENT
  // (person, login)), so that each keeps its checks: a login of the mode, a new random password,
  // a random ENT login (only its failures counted).
  template <class FModifierAuthentifiant>
  TRef<IResultat> ModifierLoginSelonModeTableau(const std::vector<uint32_t>& APersonnes,
                                                TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption,
                                                FModifierAuthentifiant&& AModifierAuthentifiant) {
    return ModifierTableauService(APersonnes, AOption, FPersonnes, [&](uint32_t APersonne) {
      TypeAuthentifiant compte = CompteStandard(APersonne);
      compte.Login = LoginSelonMode(APersonne, AMode);
      AModifierAuthentifiant(APersonne, compte, false);
    });
  }
  template <class FModifierAuthentifiant>
  TRef<IResultat> AffecterMotDePasseAleatoireTableau(
      const std::vector<uint32_t>& APersonnes, TypeOptionOperationTableau AOption,
      FModifierAuthentifiant&& AModifierAuthentifiant) {
    return ModifierTableauService(APersonnes, AOption, FPersonnes, [&](uint32_t APersonne) {
      TypeAuthentifiant compte = CompteStandard(APersonne);
      compte.MotDePasse = MotDePasseAleatoire();
      compte.MD5MotDePasse = TypeEmpreinteMotDePasse{};
      AModifierAuthentifiant(APersonne, compte, true);
    });
  }
  template <class FModifierLoginENT>
  TRef<IResultat> ModifierLoginENTTableau(const std::vector<uint32_t>& APersonnes,
                                          TypeOptionOperationTableau AOption,
                                          FModifierLoginENT&& AModifierLoginENT) {
    return ModifierTableauService(
        APersonnes, AOption, FPersonnes,
        [&](uint32_t APersonne) { AModifierLoginENT(APersonne, LoginENTAleatoire(APersonne)); },
        false);
  }

  // The whole row replaced: a contact row or an account another person holds is refused by
  // its service; a reference of AChamps that names no live account, 0 included, keeps the live
  // one it would replace (an account goes only through its own service or a live successor);
  // the former contact row and accounts go once the row no longer names them, so that their
  // services find no holder. The row keeps its Ident.
  void ModifierSurModele(uint32_t APersonne, TLigne& ANouvelle,
                         std::initializer_list<TypeChamp> AChamps) {
    FService.EnTransaction([&]() -> TRef<IResultat> {
      TLigne actuelle;
      FPersonnes.LireArticle(APersonne, actuelle);
      const TRef<IServiceCoordonnees> contacts = ServiceDe<IServiceCoordonnees>(FService);
      if (ANouvelle.NumeroCoordonnees != actuelle.NumeroCoordonnees)
        contacts->FaireSurChangement(0, ANouvelle.NumeroCoordonnees, false);
      const TRef<IServiceAuthentifiant> comptes = Comptes();
      std::vector<uint32_t> remplaces;
      for (const TypeChamp champ : AChamps) {
        if (!EstVivant(ANouvelle.*champ) && EstVivant(actuelle.*champ)) {
          ANouvelle.*champ = actuelle.*champ;
          continue;
        }
        if (ANouvelle.*champ == actuelle.*champ) continue;
        comptes->FaireSurChangement(0, ANouvelle.*champ);
        if (EstVivant(actuelle.*champ)) remplaces.push_back(actuelle.*champ);
      }
      ANouvelle.Ident = actuelle.Ident;
      FPersonnes.Modifier(APersonne, ANouvelle);
      if (actuelle.NumeroCoordonnees != ANouvelle.NumeroCoordonnees &&
          actuelle.NumeroCoordonnees != 0 &&
          TableDeBase<TXiCoordonnees>(FService.Base()).ArticleExiste(actuelle.NumeroCoordonnees))
        contacts->Supprimer(actuelle.NumeroCoordonnees);
      for (const uint32_t compte : remplaces) comptes->Supprimer(compte);
      return {};
    });
  }

  // The contact row replaced whole, or made from the record when the person has none.
  void ModifierCoordonnees(uint32_t APersonne, TypeCoordonnees& ACoordonnees) {
    FService.EnTransaction([&]() -> TRef<IResultat> {
      TLigne ligne;
      FPersonnes.LireArticle(APersonne, ligne);
      const TRef<IServiceCoordonnees> contacts = ServiceDe<IServiceCoordonnees>(FService);
      if (ligne.NumeroCoordonnees != 0 &&
          TableDeBase<TXiCoordonnees>(FService.Base()).ArticleExiste(ligne.NumeroCoordonnees)) {
        contacts->ModifierSurModele(ligne.NumeroCoordonnees, ACoordonnees);
        return {};
      }
      contacts->CreerSurModele(ACoordonnees, ligne.NumeroCoordonnees);
      FPersonnes.Modifier(APersonne, ligne);
      return {};
    });
  }

  // A standard login held by another person than APersonne (by anybody for 0) is refused; an
  // empty login is nobody's.
  void VerifierLoginLibre(uint32_t APersonne, const TypeLoginChiffre& ALogin) {
    if (ALogin.FValeurChiffree.empty()) return;
    if (Requetes().LoginUtiliseParAutre(ALogin, GAut_Morvex, APersonne)) LeverLoginDejaUtilise();
  }

  // The person lets the CAS account go before the accounts' service deletes it.
  void SupprimerCompteCAS(uint32_t APersonne) {
    TLigne ligne;
    FPersonnes.LireArticle(APersonne, ligne);
    const uint32_t cas = ligne.NumeroAuthentifiantCAS;
    if (!EstVivant(cas)) return;
    ligne.NumeroAuthentifiantCAS = 0;
    FPersonnes.Modifier(APersonne, ligne);
    Comptes()->Supprimer(cas);
  }

 private:
  TRequetes& Requetes() const {
    auto* requetes = RequetesDeBaseMrv<TRequetes>(FService.Base());
    if (requetes == nullptr)
      throw EOperationNonApplicable("Opération non applicable : comptes sans leurs requêtes");
    return *requetes;
  }
  TRef<IServiceAuthentifiant> Comptes() const { return ServiceDe<IServiceAuthentifiant>(FService); }

  const TServiceMorvex& FService;
  TTable& FPersonnes;
  TypeGenreConnexion FConnexion;
};

}  // namespace calvane
