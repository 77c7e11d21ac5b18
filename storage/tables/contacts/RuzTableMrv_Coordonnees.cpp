#include "storage/tables/contacts/RuzTableMrv_Coordonnees.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

bool TRuzCoordonnees::ArticlesChiffresPourVersion(const TypeVersion& AVersion) {
  // The first three numbers, a shorter version completed with zeros.
  return TypeVersion(AVersion, 3) >= TypeVersion{23, 0, 0};
}

bool TRuzCoordonnees::EstChiffre() {
  return TRuzXiMrvType::EstChiffre() || ArticlesChiffresPourVersion(RuzBaseMrv().GetVersionBase());
}

void TRuzCoordonnees::RuzVersArticle(const TypeRuzCoordonnees& ARuz, TypeCoordonnees& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto numero = [&](const char* AClasse, uint32_t AIdent) {
    return IdentVersNumero(base.TableParNomClasse(AClasse), AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.Adresse1 = ARuz.Adresse1;
  AArticle.Adresse2 = ARuz.Adresse2;
  AArticle.Adresse3 = ARuz.Adresse3;
  AArticle.Adresse4 = ARuz.Adresse4;
  AArticle.CodePostal = ARuz.CodePostal;
  AArticle.NumeroVille = numero("TXiVille", ARuz.IdentVille);
  AArticle.NumeroDepartement = numero("TXiDepartement", ARuz.IdentDepartement);
  AArticle.NumeroPays = numero("TXiPays", ARuz.IdentPays);
  AArticle.AdressePrivee = ARuz.AdressePrivee;
  AArticle.TelephoneFixe = ARuz.TelephoneFixe;
  AArticle.TelephonePortable.Indicatif = ARuz.TelephonePortable.Indicatif;
  AArticle.TelephonePortable.Numero = ARuz.TelephonePortable.Numero;
  AArticle.SMSAutorise = ARuz.SMSAutorise;
  AArticle.AutreTelephone = ARuz.AutreTelephone;
  AArticle.Email = ARuz.EMail;
  AArticle.EmailAutorise = ARuz.EMailAutorise;
  AArticle.CourrierPapierAutorise = ARuz.CourrierPapierAutorise;
  AArticle.SiteInternet = ARuz.SiteInternet;
}

void TRuzCoordonnees::ArticleVersRuz(const TypeCoordonnees& AArticle, TypeRuzCoordonnees& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](const char* AClasse, uint32_t ANumero) {
    return NumeroVersIdent(base.TableParNomClasse(AClasse), ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.Adresse1 = AArticle.Adresse1;
  ARuz.Adresse2 = AArticle.Adresse2;
  ARuz.Adresse3 = AArticle.Adresse3;
  ARuz.Adresse4 = AArticle.Adresse4;
  ARuz.CodePostal = AArticle.CodePostal;
  ARuz.IdentVille = ident("TXiVille", AArticle.NumeroVille);
  ARuz.IdentDepartement = ident("TXiDepartement", AArticle.NumeroDepartement);
  ARuz.IdentPays = ident("TXiPays", AArticle.NumeroPays);
  ARuz.AdressePrivee = AArticle.AdressePrivee;
  ARuz.TelephoneFixe = AArticle.TelephoneFixe;
  ARuz.TelephonePortable.Indicatif = AArticle.TelephonePortable.Indicatif;
  ARuz.TelephonePortable.Numero = AArticle.TelephonePortable.Numero;
  ARuz.SMSAutorise = AArticle.SMSAutorise;
  ARuz.AutreTelephone = AArticle.AutreTelephone;
  ARuz.EMail = AArticle.Email;
  ARuz.EMailAutorise = AArticle.EmailAutorise;
  ARuz.CourrierPapierAutorise = AArticle.CourrierPapierAutorise;
  ARuz.SiteInternet = AArticle.SiteInternet;
}

}  // namespace calvane
