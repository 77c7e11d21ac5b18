#include "services/personnels/ImplServiceMrv_Personnel.h"

// The staff member's whole-row change, login accounts and contact row, through the accounts'
// and contacts' services: logins and passwords stay enciphered end to end.

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"

namespace calvane {

TServicePersonnel::TComptes TServicePersonnel::Comptes() {
  return TComptes(*this, TableDeBase<TXiPersonnel>(Base()), GConnex_PersonnelProfs);
}

TRef<IResultat> TServicePersonnel::ModifierSurModele(uint32_t ANumeroPersonnel,
                                                     TypePersonnel& APersonnel) {
  // The ENT and imported-ENT references are stored as given.
  Comptes().ModifierSurModele(
      ANumeroPersonnel, APersonnel,
      {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantCAS});
  return {};
}

void TServicePersonnel::ModifierCoordonnees(uint32_t ANumeroPersonnel,
                                            TypeCoordonnees& ACoordonnees) {
  Comptes().ModifierCoordonnees(ANumeroPersonnel, ACoordonnees);
}

void TServicePersonnel::ModifierReferenceCoordonnees(uint32_t ANumeroPersonnel,
                                                     uint32_t ANumeroCoordonnees,
                                                     bool AAvecSuppression) {
  VerifierArticleModifiable(*this, TableDeBase<TXiPersonnel>(Base()), ANumeroPersonnel);
  Comptes().ModifierReferenceCoordonnees(ANumeroPersonnel, ANumeroCoordonnees, AAvecSuppression);
}

void TServicePersonnel::ModifierAuthentifiant(uint32_t ANumeroPersonnel,
                                              TypeAuthentifiant& AAuthentifiant,
                                              bool AActualiserDate) {
  VerifierArticleModifiable(*this, TableDeBase<TXiPersonnel>(Base()), ANumeroPersonnel);
  Comptes().ModifierAuthentifiantExistant(ANumeroPersonnel, AAuthentifiant, AActualiserDate);
}

void TServicePersonnel::ModifierAuthentifiantImportENT(uint32_t ANumeroPersonnel,
                                                       TypeAuthentifiant& AAuthentifiantImportENT,
                                                       bool AActualiserDate) {
  Comptes().ModifierAuthentifiantImportENT(ANumeroPersonnel, AAuthentifiantImportENT,
                                           AActualiserDate);
}

void TServicePersonnel::ModifierLoginInternet(uint32_t ANumeroPersonnel,
                                              const TypeLoginChiffre& ALogin) {
  VerifierArticleModifiable(*this, TableDeBase<TXiPersonnel>(Base()), ANumeroPersonnel);
  Comptes().ModifierLogin(ANumeroPersonnel, ALogin);
}

void TServicePersonnel::ModifierMotDePasseInternet(uint32_t ANumeroPersonnel,
                                                   const TypeMotDePasseChiffre& AMotDePasseInternet,
                                                   bool AMasquerLeMot) {
  Comptes().ModifierMotDePasse(ANumeroPersonnel, AMotDePasseInternet, AMasquerLeMot, true);
}

void TServicePersonnel::ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel,
                                                 TypeAuthentifiant& AAuthentifiantCAS,
                                                 bool AActualiserDate) {
  Comptes().ModifierAuthentifiantDe(ANumeroPersonnel, &TypePersonnel::NumeroAuthentifiantCAS,
                                    AAuthentifiantCAS, AActualiserDate);
}

void TServicePersonnel::ModifierLoginENT(uint32_t ANumeroPersonnel,
                                         const TypeLoginChiffre& ALoginENT) {
  Comptes().ModifierLoginENT(ANumeroPersonnel, ALoginENT);
}

void TServicePersonnel::ModifierLoginCAS(uint32_t ANumeroPersonnel,
                                         const TypeLoginChiffre& ALoginCAS) {
  VerifierArticleModifiable(*this, TableDeBase<TXiPersonnel>(Base()), ANumeroPersonnel);
  Comptes().ModifierLoginCAS(ANumeroPersonnel, ALoginCAS);
}

void TServicePersonnel::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroPersonnel, TypeGenreAuthentifiant AGenreAuthentifiant) {
  Comptes().AffecterAuthentifiantInitialDeGenre(ANumeroPersonnel, AGenreAuthentifiant);
}

TRef<IResultat> TServicePersonnel::ModifierLoginENTTableau(
    const std::vector<uint32_t>& ATableauPersonnel, TypeOptionOperationTableau AOption) {
  return Comptes().ModifierLoginENTTableau(
      ATableauPersonnel, AOption, [this](uint32_t APersonnel, const TypeLoginChiffre& ALogin) {
        ModifierLoginENT(APersonnel, ALogin);
      });
}

TRef<IResultat> TServicePersonnel::ModifierLoginSelonModeTableau(
    const std::vector<uint32_t>& ATableauPersonnel, TypeModeCalculLogin AMode,
    TypeOptionOperationTableau AOption) {
  return Comptes().ModifierLoginSelonModeTableau(
      ATableauPersonnel, AMode, AOption,
      [this](uint32_t APersonnel, TypeAuthentifiant& ACompte, bool AActualiserDate) {
        ModifierAuthentifiant(APersonnel, ACompte, AActualiserDate);
      });
}

TRef<IResultat> TServicePersonnel::AffecterMotDePasseAleatoireTableau(
    const std::vector<uint32_t>& ATableauPersonnel, TypeOptionOperationTableau AOption) {
  return Comptes().AffecterMotDePasseAleatoireTableau(
      ATableauPersonnel, AOption,
      [this](uint32_t APersonnel, TypeAuthentifiant& ACompte, bool AActualiserDate) {
        ModifierAuthentifiant(APersonnel, ACompte, AActualiserDate);
      });
}

}  // namespace calvane
