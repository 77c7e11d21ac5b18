#include "services/eleves/ImplServiceMrv_Eleve.h"

// The pupil's login accounts: logins and passwords stay enciphered end to end.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"

namespace calvane {

uint32_t TServiceEleve::CompteExistant(const TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  uint32_t TypeEleve::*const champ = TRequetesAuthentifiantEleve::ChampCompte(AGenre);
  const uint32_t compte = champ != nullptr ? AEleve.*champ : 0;
  if (compte == 0 || !TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(compte))
    LeverModificationImpossible();
  return compte;
}

void TServiceEleve::CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  uint32_t TypeEleve::*const champ = TRequetesAuthentifiantEleve::ChampCompte(AGenre);
  // A kind the row cannot name would leave an account that nobody holds.
  if (champ == nullptr)
    throw EArgumentInvalide("Genre d'authentifiant invalide : " + std::to_string(AGenre));
  if (AGenre == GAut_CAS) {
    AEleve.NumeroAuthentifiantCAS = 0;
    return;
  }
  AEleve.*champ = RequetesComptes(Base()).CreerCompteParDefaut(AEleve.Nom, AEleve.Prenom, AGenre);
}

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    CreerAuthentifiantInitial(eleve, AGenreAuthentifiant);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

void TServiceEleve::ModifierLogin(uint32_t ANumeroEleve, const TypeLoginChiffre& ALogin) {
  if (RequetesComptes(Base()).LoginUtiliseParAutre(ALogin, GAut_Morvex, ANumeroEleve))
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseLoginDejaUtilise>()));
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  ServiceDe<IServiceAuthentifiant>(*this)->ModifierLogin(CompteExistant(eleve, GAut_Morvex),
                                                         ALogin);
}

void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve,
                                       const TypeMotDePasseChiffre& AMotDePasse,
                                       bool AMasquerLeMot) {
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t compte = CompteExistant(eleve, GAut_Morvex);
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    comptes->ModifierMotDePasse(compte, AMotDePasse);
    comptes->ModifierMasquerMotDePasse(compte, AMasquerLeMot);
    return {};
  });
}

void TServiceEleve::ModifierLoginENT(uint32_t ANumeroEleve, const TypeLoginChiffre& ALoginENT) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeEleve eleve;
    Eleves(Base()).LireArticle(ANumeroEleve, eleve);
    const uint32_t ent = CompteExistant(eleve, GAut_ENT);
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    // A pupil logs in through its ENT or through CAS, not both.
    if (eleve.NumeroAuthentifiantCAS != 0 &&
        TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(eleve.NumeroAuthentifiantCAS))
      comptes->Supprimer(eleve.NumeroAuthentifiantCAS);
    comptes->ModifierLogin(ent, ALoginENT);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierLoginENTTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    TypeLoginChiffre login;
    RequetesComptes(Base()).CalculerLogin(AEleve, MCL_Aleatoire, login, GAut_ENT);
    ModifierLoginENT(AEleve, login);
  });
}

void TServiceEleve::ModifierLoginDeGenre(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre,
                                         const TypeLoginChiffre& ALogin) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t TypeEleve::*const champ = TRequetesAuthentifiantEleve::ChampCompte(AGenre);
    auto& authentifiants = TableDeBase<TXiAuthentifiant>(Base());
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    if (eleve.*champ != 0 && authentifiants.ArticleExiste(eleve.*champ)) {
      comptes->ModifierLogin(eleve.*champ, ALogin);
      return {};
    }
    TypeAuthentifiant compte = authentifiants.NouvelArticle();
    compte.GenreConnexion = GConnex_Eleves;
    compte.GenreAuthentifiant = AGenre;
    compte.Login = ALogin;
    comptes->Creer(compte, eleve.*champ);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

void TServiceEleve::ModifierLoginCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& ALoginCAS) {
  ModifierLoginDeGenre(ANumeroEleve, GAut_CAS, ALoginCAS);
}

void TServiceEleve::ModifierAuthentifiantIManuel(uint32_t ANumeroEleve,
                                                 const TypeLoginChiffre& ALoginIManuel) {
  ModifierLoginDeGenre(ANumeroEleve, GAut_IManuel, ALoginIManuel);
}

void TServiceEleve::ModifierAuthentifiantImportENT(uint32_t ANumeroEleve,
                                                   TypeAuthentifiant& AAuthentifiantImportENT,
                                                   bool AActualiserDate) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    AAuthentifiantImportENT.GenreConnexion = GConnex_Eleves;
    AAuthentifiantImportENT.GenreAuthentifiant = GAut_ImportENT;
    AAuthentifiantImportENT.GenreModifMDP = TMMDP_Initialisation;
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    const uint32_t existant = eleve.NumeroAuthentifiantImportENT;
    if (existant != 0 && TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(existant)) {
      comptes->Modifier(existant, AAuthentifiantImportENT, AActualiserDate);
      return {};
    }
    comptes->Creer(AAuthentifiantImportENT, eleve.NumeroAuthentifiantImportENT);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

TRef<IResultat> TServiceEleve::SupprimerLoginCASTableau(const std::vector<uint32_t>& ATableauEleves,
                                                        TypeOptionOperationTableau) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    for (const uint32_t numero : ATableauEleves) {
      TypeEleve eleve;
      if (!eleves.LireArticleSiExistant(numero, eleve) || eleve.NumeroAuthentifiantCAS == 0)
        continue;
      comptes->Supprimer(eleve.NumeroAuthentifiantCAS);
    }
    return {};
  });
  return {};
}

}  // namespace calvane
