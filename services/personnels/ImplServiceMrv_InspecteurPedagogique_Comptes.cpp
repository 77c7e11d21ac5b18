#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"

// The inspector's login accounts, of the academy space, through the accounts' service: logins
// and passwords stay enciphered end to end.

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"

namespace calvane {

TServiceInspecteurPedagogique::TComptes TServiceInspecteurPedagogique::Comptes() {
  return TComptes(*this, TableDeBase<TXiInspecteurPedagogique>(Base()), GConnex_Academie);
}

void TServiceInspecteurPedagogique::ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique,
                                                          TypeAuthentifiant& AAuthentifiant,
                                                          bool AActualiserDate) {
  Comptes().ModifierAuthentifiantExistant(ANumeroInspecteurPedagogique, AAuthentifiant,
                                          AActualiserDate);
}

void TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique,
                                                             TypeAuthentifiant& AAuthentifiantCAS,
                                                             bool AActualiserDate) {
  Comptes().ModifierAuthentifiantDe(ANumeroInspecteurPedagogique,
                                    &TypeInspecteurPedagogique::NumeroAuthentifiantCAS,
                                    AAuthentifiantCAS, AActualiserDate);
}

void TServiceInspecteurPedagogique::ModifierAuthentifiantImportENT(
    uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiantImportENT,
    bool AActualiserDate) {
  Comptes().ModifierAuthentifiantImportENT(ANumeroInspecteurPedagogique, AAuthentifiantImportENT,
                                           AActualiserDate);
}

void TServiceInspecteurPedagogique::ModifierLoginENT(uint32_t ANumeroInspecteurPedagogique,
                                                     const TypeLoginChiffre& ALoginENT) {
  Comptes().ModifierLoginENT(ANumeroInspecteurPedagogique, ALoginENT);
}

void TServiceInspecteurPedagogique::ModifierLoginCAS(uint32_t ANumeroInspecteurPedagogique,
                                                     const TypeLoginChiffre& ALoginCAS) {
  VerifierArticleModifiable(*this, TableDeBase<TXiInspecteurPedagogique>(Base()),
                            ANumeroInspecteurPedagogique);
  Comptes().ModifierLoginCAS(ANumeroInspecteurPedagogique, ALoginCAS);
}

void TServiceInspecteurPedagogique::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroInspecteurPedagogique, TypeGenreAuthentifiant AGenreAuthentifiant) {
  Comptes().AffecterAuthentifiantInitialDeGenre(ANumeroInspecteurPedagogique, AGenreAuthentifiant);
}

TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(
    const std::vector<uint32_t>& ATableauInspecteurPedagogique, TypeModeCalculLogin AMode,
    TypeOptionOperationTableau AOption) {
  return Comptes().ModifierLoginSelonModeTableau(
      ATableauInspecteurPedagogique, AMode, AOption,
      [this](uint32_t AInspecteur, TypeAuthentifiant& ACompte, bool AActualiserDate) {
        ModifierAuthentifiant(AInspecteur, ACompte, AActualiserDate);
      });
}

TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginENTTableau(
    const std::vector<uint32_t>& ATableauInspecteurs, TypeOptionOperationTableau AOption) {
  return Comptes().ModifierLoginENTTableau(
      ATableauInspecteurs, AOption, [this](uint32_t AInspecteur, const TypeLoginChiffre& ALogin) {
        ModifierLoginENT(AInspecteur, ALogin);
      });
}

TRef<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(
    const std::vector<uint32_t>& ATableauInspecteurPedagogique,
    TypeOptionOperationTableau AOption) {
  return Comptes().AffecterMotDePasseAleatoireTableau(
      ATableauInspecteurPedagogique, AOption,
      [this](uint32_t AInspecteur, TypeAuthentifiant& ACompte, bool AActualiserDate) {
        ModifierAuthentifiant(AInspecteur, ACompte, AActualiserDate);
      });
}

}  // namespace calvane
