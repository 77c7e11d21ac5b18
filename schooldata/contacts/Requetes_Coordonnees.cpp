#include "schooldata/contacts/Requetes_Coordonnees.h"

namespace calvane {

TRequetesCoordonnees::TRequetesCoordonnees(TXiCoordonnees& ACoordonnees, TXiVille& AVilles,
                                           TXiPays& APays, TXiDepartement& ADepartements)
    : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays), FDepartements(ADepartements) {}

void TRequetesCoordonnees::InfosAdresse(uint32_t ACoordonnees, TypeInfosAdresse& AInfos) const {
  AInfos = TypeInfosAdresse{};
  const TypeCoordonnees coordonnees = FCoordonnees.ArticleOuDefaut(ACoordonnees);
  AInfos.Adresse1 = coordonnees.Adresse1;
  AInfos.Adresse2 = coordonnees.Adresse2;
  AInfos.Adresse3 = coordonnees.Adresse3;
  AInfos.Adresse4 = coordonnees.Adresse4;
  AInfos.CodePostal = coordonnees.CodePostal;
  TypeVille ville;
  if (FVilles.LireArticleSiExistant(coordonnees.NumeroVille, ville)) AInfos.Ville = ville.Libelle;
  TypePays pays;
  if (FPays.LireArticleSiExistant(coordonnees.NumeroPays, pays)) AInfos.Pays = pays.Nom;
  const uint32_t departement = FCoordonnees.ArticleExiste(ACoordonnees)
                                   ? FCoordonnees.DepartementDeCoordonnees(ACoordonnees)
                                   : 0;
  AInfos.CodeDepartement = FDepartements.CodeDeDepartement(departement);
  AInfos.NumeroVille = coordonnees.NumeroVille;
  AInfos.NumeroDepartement = departement;
  AInfos.NumeroPays = coordonnees.NumeroPays;
  AInfos.AdressePrivee = coordonnees.AdressePrivee;
  AInfos.CourrierPapierAutorise = coordonnees.CourrierPapierAutorise;
}

void TRequetesCoordonnees::InfosTelephone(uint32_t ACoordonnees, TypeInfosTelephone& AInfos) const {
  AInfos = TypeInfosTelephone{};
  const TypeCoordonnees coordonnees = FCoordonnees.ArticleOuDefaut(ACoordonnees);
  AInfos.TelephoneFixe = coordonnees.TelephoneFixe;
  AInfos.IndicatifTelPortable = coordonnees.TelephonePortable.Indicatif;
  AInfos.NumeroTelPortable = coordonnees.TelephonePortable.Numero;
  AInfos.AutreTelephone = coordonnees.AutreTelephone;
  AInfos.SMSAutorise = coordonnees.SMSAutorise;
}

void TRequetesCoordonnees::InfosWeb(uint32_t ACoordonnees, TypeInfosWeb& AInfos) const {
  AInfos = TypeInfosWeb{};
  const TypeCoordonnees coordonnees = FCoordonnees.ArticleOuDefaut(ACoordonnees);
  AInfos.Email = coordonnees.Email;
  AInfos.SiteInternet = coordonnees.SiteInternet;
  AInfos.EMailAutorise = coordonnees.EmailAutorise;
}

}  // namespace calvane
