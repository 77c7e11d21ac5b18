#include "services/responsables/ImplServiceMrv_Responsable.h"

// The responsible's login accounts and the replacement of his contact row, through the
// accounts' and contacts' services: logins and passwords stay enciphered end to end.

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"

namespace calvane {

TServiceResponsable::TComptes TServiceResponsable::Comptes() {
  return TComptes(*this, TableDeBase<TXiResponsable>(Base()), GConnex_Resp);
}

void TServiceResponsable::CreerAvecInfosComplet(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroSituation,
    uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
    bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
    uint32_t ANbEnfantsEtablissement, uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees,
    TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantENT,
    uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeResponsable responsable = TableDeBase<TXiResponsable>(Base()).NouvelArticle();
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroSituation = ANumeroSituation;
    responsable.NumeroCivilite = ANumeroCivilite;
    responsable.NumeroProfession = ANumeroProfession;
    responsable.IdPrv = AIdPrv;
    responsable.EstDelegue = AEstDelegue;
    responsable.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    responsable.NbEnfantsACharge = ANbEnfantsACharge;
    responsable.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
    responsable.NbEnfantsEtablissement = ANbEnfantsEtablissement;
    responsable.IdentSconet = AIdentSconet;
    ServiceDe<IServiceCoordonnees>(*this)->CreerSurModele(ACoordonnees,
                                                          responsable.NumeroCoordonnees);
    TComptes comptes = Comptes();
    comptes.VerifierLoginLibre(0, AAuthentifiant.Login);
    const TRef<IServiceAuthentifiant> service = ServiceDe<IServiceAuthentifiant>(*this);
    service->Creer(AAuthentifiant, responsable.NumeroAuthentifiant);
    service->Creer(AAuthentifiantENT, responsable.NumeroAuthentifiantENT);
    VerifierIdentite(responsable, ACoordonnees.Adresse1, 0);
    ANumeroCree = CreerLigne(responsable);
    return {};
  });
}

void TServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable,
                                                           TypeResponsable& AResponsable,
                                                           TypeCoordonnees& ACoordonnees) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeResponsable actuel;
    TableDeBase<TXiResponsable>(Base()).LireArticle(ANumeroResponsable, actuel);
    const TRef<IServiceCoordonnees> contacts = ServiceDe<IServiceCoordonnees>(*this);
    if (TableDeBase<TXiCoordonnees>(Base()).ArticleExiste(actuel.NumeroCoordonnees)) {
      contacts->ModifierSurModele(actuel.NumeroCoordonnees, ACoordonnees);
      AResponsable.NumeroCoordonnees = actuel.NumeroCoordonnees;
    } else {
      contacts->CreerSurModele(ACoordonnees, AResponsable.NumeroCoordonnees);
    }
    ModifierSurModele(ANumeroResponsable, AResponsable);
    return {};
  });
}

TRef<IResultat> TServiceResponsable::ModifierLogin(uint32_t ANumeroResponsable,
                                                   const TypeLoginChiffre& ALogin) {
  Comptes().ModifierLogin(ANumeroResponsable, ALogin);
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierLoginSelonModeTableau(
    const std::vector<uint32_t>& ATableauResponsables, TypeModeCalculLogin AMode,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauResponsables, AOption, TableDeBase<TXiResponsable>(Base()),
                                [&](uint32_t AResponsable) {
                                  ModifierLogin(AResponsable,
                                                Comptes().LoginSelonMode(AResponsable, AMode));
                                });
}

TRef<IResultat> TServiceResponsable::ModifierMotDePasse(uint32_t ANumeroResponsable,
                                                        const TypeMotDePasseChiffre& AMotDePasse,
                                                        bool AMasquerMotDePasse) {
  Comptes().ModifierMotDePasse(ANumeroResponsable, AMotDePasse, AMasquerMotDePasse, false);
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierMotDePasseAleatoireTableau(
    const std::vector<uint32_t>& ATableauResponsables, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauResponsables, AOption, TableDeBase<TXiResponsable>(Base()),
                                [&](uint32_t AResponsable) {
                                  ModifierMotDePasse(AResponsable, Comptes().MotDePasseAleatoire(),
                                                     false);
                                });
}

TRef<IResultat> TServiceResponsable::ModifierLoginENT(uint32_t ANumeroResponsable,
                                                      const TypeLoginChiffre& ALoginENT) {
  Comptes().ModifierLoginENT(ANumeroResponsable, ALoginENT);
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierLoginCAS(uint32_t ANumeroResponsable,
                                                      const TypeLoginChiffre& ALoginCAS) {
  Comptes().ModifierLoginCAS(ANumeroResponsable, ALoginCAS);
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierLoginENTTableau(
    const std::vector<uint32_t>& ATableauResponsables, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauResponsables, AOption, TableDeBase<TXiResponsable>(Base()),
                                [&](uint32_t AResponsable) {
                                  ModifierLoginENT(AResponsable,
                                                   Comptes().LoginENTAleatoire(AResponsable));
                                });
}

void TServiceResponsable::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroResponsable, TypeGenreAuthentifiant AGenreAuthentifiant) {
  Comptes().AffecterAuthentifiantInitialDeGenre(ANumeroResponsable, AGenreAuthentifiant);
}

void TServiceResponsable::AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) {
  TypeAuthentifiant compte = Comptes().CompteInitial(ANumeroResponsable, GAut_Morvex);
  ModifierAuthentifiant(ANumeroResponsable, compte, true);
}

void TServiceResponsable::AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) {
  TypeAuthentifiant compte = Comptes().CompteInitial(ANumeroResponsable, GAut_ENT);
  ModifierAuthentifiantENT(ANumeroResponsable, compte, true);
}

void TServiceResponsable::AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) {
  // The account row itself stays.
  ModifierChampService(
      *this, TableDeBase<TXiResponsable>(Base()), ANumeroResponsable,
      [](TypeResponsable& AResponsable) { AResponsable.NumeroAuthentifiantCAS = 0; }, true);
}

void TServiceResponsable::ModifierAuthentifiant(uint32_t ANumeroResponsable,
                                                TypeAuthentifiant& AAuthentifiant,
                                                bool AActualiserDate) {
  TComptes comptes = Comptes();
  comptes.VerifierLoginLibre(ANumeroResponsable, AAuthentifiant.Login);
  comptes.ModifierAuthentifiantDe(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiant,
                                  AAuthentifiant, AActualiserDate);
}

void TServiceResponsable::ModifierAuthentifiantENT(uint32_t ANumeroResponsable,
                                                   TypeAuthentifiant& AAuthentifiantENT,
                                                   bool AActualiserDate) {
  EnTransaction([&]() -> TRef<IResultat> {
    TComptes comptes = Comptes();
    comptes.SupprimerCompteCAS(ANumeroResponsable);
    comptes.ModifierAuthentifiantDe(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantENT,
                                    AAuthentifiantENT, AActualiserDate);
    return {};
  });
}

void TServiceResponsable::ModifierAuthentifiantImportENT(uint32_t ANumeroResponsable,
                                                         TypeAuthentifiant& AAuthentifiantImportENT,
                                                         bool AActualiserDate) {
  Comptes().ModifierAuthentifiantImportENT(ANumeroResponsable, AAuthentifiantImportENT,
                                           AActualiserDate);
}

void TServiceResponsable::ModifierAuthentifiantCAS(uint32_t ANumeroResponsable,
                                                   TypeAuthentifiant& AAuthentifiantCAS,
                                                   bool AActualiserDate) {
  Comptes().ModifierAuthentifiantDe(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantCAS,
                                    AAuthentifiantCAS, AActualiserDate);
}

void TServiceResponsable::ModifierCoordonnees(uint32_t ANumeroResponsable,
                                              uint32_t ANumeroCoordonnees, bool AAvecSuppression) {
  VerifierArticleModifiable(*this, TableDeBase<TXiResponsable>(Base()), ANumeroResponsable);
  Comptes().ModifierReferenceCoordonnees(ANumeroResponsable, ANumeroCoordonnees, AAvecSuppression);
}

}  // namespace calvane
