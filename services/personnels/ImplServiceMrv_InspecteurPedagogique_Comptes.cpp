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
  return ModifierTableauService(ATableauInspecteurPedagogique, AOption,
                                TableDeBase<TXiInspecteurPedagogique>(Base()),
                                [&](uint32_t AInspecteur) {
                                  TComptes comptes = Comptes();
                                  TypeAuthentifiant compte = comptes.CompteStandard(AInspecteur);
                                  compte.Login = comptes.LoginSelonMode(AInspecteur, AMode);
                                  ModifierAuthentifiant(AInspecteur, compte, false);
                                });
}

TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginENTTableau(
    const std::vector<uint32_t>& ATableauInspecteurs, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauInspecteurs, AOption, TableDeBase<TXiInspecteurPedagogique>(Base()),
      [&](uint32_t AInspecteur) {
        ModifierLoginENT(AInspecteur, Comptes().LoginENTAleatoire(AInspecteur));
      },
      false);
}

TRef<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(
    const std::vector<uint32_t>& ATableauInspecteurPedagogique,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauInspecteurPedagogique, AOption,
                                TableDeBase<TXiInspecteurPedagogique>(Base()),
                                [&](uint32_t AInspecteur) {
                                  TComptes comptes = Comptes();
                                  TypeAuthentifiant compte = comptes.CompteStandard(AInspecteur);
                                  compte.MotDePasse = comptes.MotDePasseAleatoire();
                                  compte.MD5MotDePasse = TypeEmpreinteMotDePasse{};
                                  ModifierAuthentifiant(AInspecteur, compte, true);
                                });
}

}  // namespace calvane
