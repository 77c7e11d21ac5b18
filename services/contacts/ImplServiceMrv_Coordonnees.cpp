#include "services/contacts/ImplServiceMrv_Coordonnees.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/texte/CasseAscii.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

// The first holder of the row in table X gives it up through its service S's setter, keeping
// the row itself for the deletion that follows.
template <class X, class S>
void DetacherPremierTenant(const TServiceBase& AService, TXiCoordonnees& ACoordonnees,
                           uint32_t ANumeroCoordonnees,
                           void (S::*AModifier)(uint32_t, uint32_t, bool)) {
  auto* table = TableDeBaseSiPresente<X>(AService.Base());
  if (!table) return;
  const std::vector<uint32_t> tenants =
      ACoordonnees.ArticlesReferencantDepuisTable(ANumeroCoordonnees, table);
  if (!tenants.empty()) (ServiceDe<S>(AService).get()->*AModifier)(tenants.front(), 0, false);
}

}  // namespace

template <class F>
void TServiceCoordonnees::ModifierChamp(uint32_t ANumeroCoordonnees, F&& AChangement) {
  ModifierChampService(*this, TableDeBase<TXiCoordonnees>(Base()), ANumeroCoordonnees,
                       std::forward<F>(AChangement), true);
}

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiCoordonnees>(Base()).Creer(ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees,
                                            const TypeCoordonnees& ACoordonnees) {
  TypeCoordonnees coordonnees = ACoordonnees;
  ModifierArticleService(*this, TableDeBase<TXiCoordonnees>(Base()), ANumeroCoordonnees,
                         coordonnees, false);
}

void TServiceCoordonnees::ModifierAdresse1(uint32_t ANumeroCoordonnees,
                                           const std::string& AAdresse1) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.Adresse1 = AAdresse1; });
}

void TServiceCoordonnees::ModifierAdresse2(uint32_t ANumeroCoordonnees,
                                           const std::string& AAdresse2) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.Adresse2 = AAdresse2; });
}

void TServiceCoordonnees::ModifierAdresse3(uint32_t ANumeroCoordonnees,
                                           const std::string& AAdresse3) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.Adresse3 = AAdresse3; });
}

void TServiceCoordonnees::ModifierAdresse4(uint32_t ANumeroCoordonnees,
                                           const std::string& AAdresse4) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.Adresse4 = AAdresse4; });
}

void TServiceCoordonnees::ModifierCodePostal(uint32_t ANumeroCoordonnees,
                                             const std::string& ACodePostal) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.CodePostal = ACodePostal; });
}

void TServiceCoordonnees::ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.NumeroVille = ANumeroVille; });
}

TRef<IResultat> TServiceCoordonnees::ModifierNumeroVilleTableau(
    const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCoordonnees, AOption, TableDeBase<TXiCoordonnees>(Base()),
      [&](uint32_t ANumero) { ModifierNumeroVille(ANumero, ANumeroVille); });
}

void TServiceCoordonnees::ModifierNumeroDepartement(uint32_t ANumeroCoordonnees,
                                                    uint32_t ANumeroDepartement) {
  ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& AContact) {
    AContact.NumeroDepartement = ANumeroDepartement;
  });
}

TRef<IResultat> TServiceCoordonnees::ModifierNumeroDepartementTableau(
    const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroDepartement,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCoordonnees, AOption, TableDeBase<TXiCoordonnees>(Base()),
      [&](uint32_t ANumero) { ModifierNumeroDepartement(ANumero, ANumeroDepartement); });
}

void TServiceCoordonnees::ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.NumeroPays = ANumeroPays; });
}

TRef<IResultat> TServiceCoordonnees::ModifierNumeroPaysTableau(
    const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCoordonnees, AOption, TableDeBase<TXiCoordonnees>(Base()),
      [&](uint32_t ANumero) { ModifierNumeroPays(ANumero, ANumeroPays); });
}

void TServiceCoordonnees::ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.AdressePrivee = AAdressePrivee; });
}

void TServiceCoordonnees::ModifierTelephoneFixe(uint32_t ANumeroCoordonnees,
                                                const std::string& ATelephoneFixe) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.TelephoneFixe = ATelephoneFixe; });
}

void TServiceCoordonnees::ModifierTelephonePortable(
    uint32_t ANumeroCoordonnees, const TypeTelephonePortable& ATelephonePortable) {
  const auto* contact = ParametresDeBaseSiPresent<TParametresContact>(Base());
  const std::string indicatif = contact ? contact->GetIndicatifTelephonique() : std::string();
  ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& AContact) {
    // The rule's message is for a person at a screen; none is shown here.
    std::string message;
    AContact.TelephonePortable = CorrigerIndicatif(ATelephonePortable, indicatif, message);
  });
}

void TServiceCoordonnees::ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.SMSAutorise = ASMSAutorise; });
}

void TServiceCoordonnees::ModifierAutreTelephone(uint32_t ANumeroCoordonnees,
                                                 const std::string& AAutreTelephone) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.AutreTelephone = AAutreTelephone; });
}

void TServiceCoordonnees::ModifierEmail(uint32_t ANumeroCoordonnees, const std::string& AEmail,
                                        bool ACorrDefautEmailAutorise) {
  ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& AContact) {
    AppliquerEmailCoordonnees(AContact, AEmail, ACorrDefautEmailAutorise);
  });
}

void TServiceCoordonnees::ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.EmailAutorise = AEmailAutorise; });
}

void TServiceCoordonnees::ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees,
                                                         bool ACourrierPapierAutorise) {
  ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& AContact) {
    AContact.CourrierPapierAutorise = ACourrierPapierAutorise;
  });
}

void TServiceCoordonnees::ModifierSiteInternet(uint32_t ANumeroCoordonnees,
                                               const std::string& ASiteInternet) {
  ModifierChamp(ANumeroCoordonnees,
                [&](TypeCoordonnees& AContact) { AContact.SiteInternet = ASiteInternet; });
}

TRef<IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(
    const std::string& AAncienIndicatif, const std::string& ANouvelIndicatif,
    TypeOptionOperationTableau AOption) {
  auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
  const std::vector<uint32_t> numeros = coordonnees.ListeNumeros().Items();
  return ModifierTableauService(numeros, AOption, coordonnees, [&](uint32_t ANumero) {
    VerifierArticleModifiable(*this, coordonnees, ANumero);
    TypeCoordonnees contact;
    coordonnees.LireArticle(ANumero, contact);
    if (!EgalesSansCasseAscii(contact.TelephonePortable.Indicatif, AAncienIndicatif)) return;
    contact.TelephonePortable.Indicatif = ANouvelIndicatif;
    coordonnees.Modifier(ANumero, contact);
  });
}

void TServiceCoordonnees::FaireSurChangement(uint32_t ANumeroOldCoordonnees,
                                             uint32_t ANumeroNewCoordonnees,
                                             bool AAvecSuppression) {
  if (ANumeroOldCoordonnees == ANumeroNewCoordonnees) return;
  auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
  // Two people never share one contact row.
  if (coordonnees.ArticleExiste(ANumeroNewCoordonnees) &&
      coordonnees.NombreReferencements(ANumeroNewCoordonnees) > 0)
    throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationImpossible>()));
  if (AAvecSuppression && coordonnees.ArticleExiste(ANumeroOldCoordonnees))
    ServiceDe<IServiceCoordonnees>(*this)->Supprimer(ANumeroOldCoordonnees);
}

void TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
  auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
  SupprimerArticleService(*this, coordonnees, ANumeroCoordonnees, [&] {
    if (auto* etablissements = TableDeBaseSiPresente<TXiEtablissement>(Base())) {
      const std::vector<uint32_t> tenants =
          coordonnees.ArticlesReferencantDepuisTable(ANumeroCoordonnees, etablissements);
      if (!tenants.empty()) {
        TypeEtablissement etablissement = etablissements->Donnees(tenants.front());
        etablissement.NumeroCoordonnees = 0;
        etablissements->Modifier(tenants.front(), etablissement);
      }
    }
    DetacherPremierTenant<TXiPersonnel, IServicePersonnel>(
        *this, coordonnees, ANumeroCoordonnees, &IServicePersonnel::ModifierReferenceCoordonnees);
    DetacherPremierTenant<TXiEleve, IServiceEleve>(*this, coordonnees, ANumeroCoordonnees,
                                                   &IServiceEleve::ModifierCoordonnees);
    DetacherPremierTenant<TXiResponsable, IServiceResponsable>(
        *this, coordonnees, ANumeroCoordonnees, &IServiceResponsable::ModifierCoordonnees);
    DetacherPremierTenant<TXiProfesseur, IServiceProfesseur>(
        *this, coordonnees, ANumeroCoordonnees, &IServiceProfesseur::ModifierNumeroCoordonnees);
  });
}

TRef<IResultat> TServiceCoordonnees::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCoordonnees, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCoordonnees, AOption, TableDeBase<TXiCoordonnees>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceCoordonnees::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoordonnees>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* coordonnees = &TableDeBase<TXiCoordonnees>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ACoordonnees", RuzBase(), coordonnees);
  DeclarerArticleService(description, "ModifierSurModele", "ACoordonnees", RuzBase(), coordonnees);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(),
                               coordonnees);
  for (const TMethodeTable& methode : IServiceCoordonnees::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres) {
      if (parametre.Nom == "ANumeroCoordonnees" || parametre.Nom == "ANumeroOldCoordonnees" ||
          parametre.Nom == "ANumeroNewCoordonnees")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(),
                                     coordonnees);
      else if (parametre.Nom == "ATableauCoordonnees")
        DeclarerNumeroArticleService(description, methode.Nom, "ATableauCoordonnees.Elements",
                                     RuzBase(), coordonnees);
    }
}

}  // namespace calvane
