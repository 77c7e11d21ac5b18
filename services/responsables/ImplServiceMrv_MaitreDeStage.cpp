#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "services/entreprises/CoordonneesPersonne.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/stages/ServiceRelationStageMaitreDeStage.h"
#include "services/relations/FormesStandardLien.h"
#include "services/responsables/ComptesPersonnes.h"
#include "services/responsables/ComptesServicePersonne.h"
#include "services/responsables/SuppressionsPersonnes.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMaitreDeStage,
                                        CALVANE_METHODES_IServiceMaitreDeStage)

void EnregistrerServicesMaitresDeStage() {
  EnregistrerServicesDeListe<TServicesMaitresDeStageMrv>();
}

namespace {

using F = TypeFormeStandard;
using T = TypeTestArticle;
using V = TypeVerbeTableau;
using TFormesMaitre = TFormesStandardLien<TXiMaitreDeStage>;
using TComptesMaitre = TComptesServicePersonne<TRequetesAuthentifiantMaitreDeStage,
                                               TXiMaitreDeStage, TypeMaitreDeStage>;

TXiMaitreDeStage& Maitres(TBaseXi& ABase) {
  return TableDeBase<TXiMaitreDeStage>(ABase);
}

// The table checks these references when the row is written; the service declares them only.
TParametreLigneLien Declare(std::string_view AParametre, TFonctionTableLien ATable) {
  return {AParametre, "", ATable, true, false};
}
TParametreLigneLien Entier(std::string_view AParametre, TFonctionTableLien ATable) {
  return {AParametre, "", ATable, true, false, {}, true};
}

TOperationLien Champ(std::string_view ANom, std::string_view AChamp,
                     std::vector<TParametreLigneLien> ALignes = {}, T ATest = T::Aucun) {
  return {ANom, F::ModificationChamp, "ANumeroMaitreDeStage", std::move(ALignes), ATest, {AChamp}};
}
TOperationLien Propre(std::string_view ANom, std::vector<TParametreLigneLien> ALignes = {}) {
  return {ANom, F::Propre, "ANumeroMaitreDeStage", std::move(ALignes)};
}
TOperationLien Tableau(std::string_view ANom, std::string_view AArticle, std::string_view AUnitaire,
                       std::vector<TParametreLigneLien> ALignes = {}, bool ACompterSucces = true) {
  return {ANom, F::Tableau, AArticle,        std::move(ALignes), T::Aucun,
          {},   AUnitaire,  V::Modification, ACompterSucces};
}

}  // namespace

const TDescripteurServiceLien& TServiceMaitreDeStage::DescripteurStatique() {
  const auto civilite = Declare("ANumeroCivilite", &TableLien<TXiCivilite>);
  const auto entreprise = Declare("ANumeroEntreprise", &TableLien<TXiEntreprise>);
  const auto fonction = Declare("ANumeroFonctionEntreprise", &TableLien<TXiFonctionEntreprise>);
  const auto coordonnees = Entier("ACoordonnees", &TableLien<TXiCoordonnees>);
  const auto maitre = Entier("AMaitreDeStage", &TableLien<TXiMaitreDeStage>);
  static const TDescripteurServiceLien descripteur{
      "TServiceMaitreDeStage",
      &IServiceMaitreDeStage::Table,
      &TableLien<TXiMaitreDeStage>,
      {{"CreerAvecInfosCompletAuthDefaut",
        F::Creation,
        "",
        {civilite, fonction, entreprise, coordonnees}},
       {"Creer", F::Creation, "", {entreprise}},
       Propre("ModifierSurModeleAvecCoordonneesEtAuthentifiant",
              {maitre, coordonnees, Entier("AAuthentifiant", &TableLien<TXiAuthentifiant>)}),
       Propre("ModifierSurModeleAvecCoordonnees", {maitre, coordonnees}),
       Champ("ModifierCivilite", "NumeroCivilite", {civilite}),
       Tableau("ModifierCiviliteTableau", "ATableauMaitresDeStage", "ModifierCivilite", {civilite}),
       Champ("ModifierEntreprise", "NumeroEntreprise", {entreprise}),
       Tableau("ModifierEntrepriseTableau", "ATableauMaitresDeStage", "ModifierEntreprise",
               {entreprise}),
       Champ("ModifierNom", "Nom"),
       Champ("ModifierPrenoms", "Prenoms"),
       Propre("ModifierEmail"),
       Propre("ModifierTelFixe"),
       Propre("ModifierTelPort"),
       Propre("ModifierIndicatif"),
       Propre("ModifierNumeroFax"),
       Propre("ModifierSMSAutorise"),
       Propre("ModifierEstMaitreDeStage"),
       Propre("ModifierEstResponsableEntreprise"),
       Tableau("ModifierEstResponsableEntrepriseTableau", "ATableauContacts",
               "ModifierEstResponsableEntreprise"),
       Propre("ModifierDestMail"),
       Champ("ModifierNumeroEntreprise", "NumeroEntreprise", {entreprise}),
       Champ("ModifierDestinataireBulletin", "DestinataireBulletin"),
       Champ("ModifierDestinataireCourrier", "DestinataireLettre"),
       Propre("AffecterAuthentifiantInitialDeGenre"),
       Propre("ModifierLogin"),
       Tableau("ModifierLoginSelonModeTableau", "ATableauMaitresDeStage", "ModifierLogin"),
       Propre("ModifierLoginCAS"),
       Propre("ModifierLoginENT"),
       Propre("ModifierMotDePasse"),
       Tableau("ModifierMotDePasseAleatoireTableau", "ATableauMaitresDeStage",
               "ModifierMotDePasse"),
       Champ("ModifierFonctionEntreprise", "NumeroFonctionEntreprise", {fonction}, T::Modifiable),
       Tableau("ModifierLoginENTTableau", "ATableauMaitreDeStage", "ModifierLoginENT", {}, false),
       Propre("Supprimer"),
       {"SupprimerTableau",
        F::Tableau,
        "ATableauMaitresDeStage",
        {},
        T::Aucun,
        {},
        "Supprimer",
        V::Suppression}}};
  return descripteur;
}

// The contact details, if any, are made first; the default accounts are those the row lacks.
uint32_t TServiceMaitreDeStage::CreerAvecComptes(TypeMaitreDeStage& AMaitreDeStage) {
  CreerComptesParDefautManquants<TRequetesAuthentifiantMaitreDeStage>(
      Base(), Maitres(Base()), AMaitreDeStage, AMaitreDeStage.Prenoms, TypeCompteCASCree::Aucun);
  return Maitres(Base()).Creer(AMaitreDeStage);
}

void TServiceMaitreDeStage::CreerAvecInfosCompletAuthDefaut(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroCivilite,
    uint32_t ANumeroFonctionEntreprise, uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
    bool ADestinataireLettre, bool AEstMaitreDeStage, bool AEstResponsableEntreprise,
    TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeMaitreDeStage maitre = Maitres(Base()).NouvelArticle();
    maitre.Nom = ANom;
    maitre.Prenoms = APrenoms;
    maitre.NumeroCivilite = ANumeroCivilite;
    maitre.NumeroFonctionEntreprise = ANumeroFonctionEntreprise;
    maitre.NumeroEntreprise = ANumeroEntreprise;
    maitre.DestinataireBulletin = ADestinataireBulletin;
    maitre.DestinataireLettre = ADestinataireLettre;
    maitre.EstMaitreDeStage = AEstMaitreDeStage;
    maitre.EstResponsableEntreprise = AEstResponsableEntreprise;
    ServiceDe<IServiceCoordonnees>(*this)->CreerSurModele(ACoordonnees, maitre.NumeroCoordonnees);
    ANumeroCree = CreerAvecComptes(maitre);
    return {};
  });
}

void TServiceMaitreDeStage::Creer(uint32_t ANumeroEntreprise, const std::string& ANom,
                                  const std::string& APrenoms, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeMaitreDeStage maitre = Maitres(Base()).NouvelArticle();
    maitre.NumeroEntreprise = ANumeroEntreprise;
    maitre.Nom = ANom;
    maitre.Prenoms = APrenoms;
    maitre.NumeroCivilite = 0;
    maitre.NumeroFonctionEntreprise = 0;
    maitre.NumeroCoordonnees = 0;
    ANumeroCree = CreerAvecComptes(maitre);
    return {};
  });
}

// The live web-space account takes the record (its date refreshed), or the record becomes the
// tutor's new one.
void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonneesEtAuthentifiant(
    uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage, TypeCoordonnees& ACoordonnees,
    TypeAuthentifiant& AAuthentifiant, bool) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeMaitreDeStage maitre;
    Maitres(Base()).LireArticle(ANumeroMaitreDeStage, maitre);
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    if (maitre.NumeroAuthentifiant != 0 &&
        TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(maitre.NumeroAuthentifiant)) {
      comptes->Modifier(maitre.NumeroAuthentifiant, AAuthentifiant, true);
      AMaitreDeStage.NumeroAuthentifiant = maitre.NumeroAuthentifiant;
    } else {
      comptes->Creer(AAuthentifiant, AMaitreDeStage.NumeroAuthentifiant);
    }
    ModifierSurModeleAvecCoordonnees(ANumeroMaitreDeStage, AMaitreDeStage, ACoordonnees);
    return {};
  });
}

// The contact row is written in place or made; then the row is replaced, keeping a live account
// the model names none for.
void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroMaitreDeStage,
                                                             TypeMaitreDeStage& AMaitreDeStage,
                                                             TypeCoordonnees& ACoordonnees) {
  EnTransaction([&]() -> TRef<IResultat> {
    AMaitreDeStage.NumeroCoordonnees =
        ModifierOuCreerCoordonneesDe(*this, Maitres(Base()), ANumeroMaitreDeStage, ACoordonnees);
    TComptesMaitre(*this, Maitres(Base()), GConnex_MaitresStages)
        .ModifierSurModele(
            ANumeroMaitreDeStage, AMaitreDeStage,
            {&TypeMaitreDeStage::NumeroAuthentifiant, &TypeMaitreDeStage::NumeroAuthentifiantCAS});
    return {};
  });
}

void TServiceMaitreDeStage::ModifierCivilite(uint32_t ANumeroMaitreDeStage,
                                             uint32_t ANumeroCivilite) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierCivilite", ANumeroMaitreDeStage, ANumeroCivilite);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierCiviliteTableau(
    const std::vector<uint32_t>& ATableauMaitresDeStage, uint32_t ANumeroCivilite,
    TypeOptionOperationTableau AOption) {
  return TFormesMaitre(*this, Descripteur())
      .Tableau("ModifierCiviliteTableau", ATableauMaitresDeStage, AOption,
               [&](uint32_t ANumero) { ModifierCivilite(ANumero, ANumeroCivilite); });
}

void TServiceMaitreDeStage::ModifierEntreprise(uint32_t ANumeroMaitreDeStage,
                                               uint32_t ANumeroEntreprise) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierEntreprise", ANumeroMaitreDeStage, ANumeroEntreprise);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierEntrepriseTableau(
    const std::vector<uint32_t>& ATableauMaitresDeStage, uint32_t ANumeroEntreprise,
    TypeOptionOperationTableau AOption) {
  return TFormesMaitre(*this, Descripteur())
      .Tableau("ModifierEntrepriseTableau", ATableauMaitresDeStage, AOption,
               [&](uint32_t ANumero) { ModifierEntreprise(ANumero, ANumeroEntreprise); });
}

void TServiceMaitreDeStage::ModifierNom(uint32_t ANumeroMaitreDeStage, const std::string& ANom) {
  TFormesMaitre(*this, Descripteur()).ModifierChamp("ModifierNom", ANumeroMaitreDeStage, ANom);
}

void TServiceMaitreDeStage::ModifierPrenoms(uint32_t ANumeroMaitreDeStage,
                                            const std::string& APrenom) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierPrenoms", ANumeroMaitreDeStage, APrenom);
}

// A new row is made blank and then given the address by the contacts' own operation, which
// also sets the permission that goes with it.
void TServiceMaitreDeStage::ModifierEmail(uint32_t ANumeroMaitreDeStage,
                                          const std::string& AEmail) {
  ModifierCoordonneeDe(*this, Maitres(Base()), ANumeroMaitreDeStage,
                       {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
                          AContacts.ModifierEmail(ANumero, AEmail, true);
                        },
                        {},
                        true});
}

void TServiceMaitreDeStage::ModifierTelFixe(uint32_t ANumeroMaitreDeStage,
                                            const std::string& ATelFixe) {
  ModifierCoordonneeDe(*this, Maitres(Base()), ANumeroMaitreDeStage,
                       {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
                          AContacts.ModifierTelephoneFixe(ANumero, ATelFixe);
                        },
                        [&](TypeCoordonnees& ANouvelle) { ANouvelle.TelephoneFixe = ATelFixe; }});
}

// The stored dialling code stays with the new number, and the other way round.
void TServiceMaitreDeStage::ModifierTelPort(uint32_t ANumeroMaitreDeStage,
                                            const std::string& ATelPort) {
  ModifierCoordonneeDe(
      *this, Maitres(Base()), ANumeroMaitreDeStage,
      ChangementTelephonePortable(*this, &TypeTelephonePortable::Numero, ATelPort));
}

void TServiceMaitreDeStage::ModifierIndicatif(uint32_t ANumeroMaitreDeStage,
                                              const std::string& AIndicatif) {
  ModifierCoordonneeDe(
      *this, Maitres(Base()), ANumeroMaitreDeStage,
      ChangementTelephonePortable(*this, &TypeTelephonePortable::Indicatif, AIndicatif));
}

// The fax number is kept as the contact row's other telephone.
void TServiceMaitreDeStage::ModifierNumeroFax(uint32_t ANumeroMaitreDeStage,
                                              const std::string& ANumeroFax) {
  ModifierCoordonneeDe(
      *this, Maitres(Base()), ANumeroMaitreDeStage,
      {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
         AContacts.ModifierAutreTelephone(ANumero, ANumeroFax);
       },
       [&](TypeCoordonnees& ANouvelle) { ANouvelle.AutreTelephone = ANumeroFax; }});
}

void TServiceMaitreDeStage::ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) {
  ModifierCoordonneeDe(*this, Maitres(Base()), ANumeroMaitreDeStage,
                       {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
                          AContacts.ModifierSMSAutorise(ANumero, ASMSAutorise);
                        },
                        [&](TypeCoordonnees& ANouvelle) { ANouvelle.SMSAutorise = ASMSAutorise; }});
}

void TServiceMaitreDeStage::ModifierDestMail(uint32_t ANumeroMaitreDeStage, bool AEmailAutorise) {
  ModifierCoordonneeDe(
      *this, Maitres(Base()), ANumeroMaitreDeStage,
      {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
         AContacts.ModifierEmailAutorise(ANumero, AEmailAutorise);
       },
       [&](TypeCoordonnees& ANouvelle) { ANouvelle.EmailAutorise = AEmailAutorise; }});
}

void TServiceMaitreDeStage::ModifierDrapeau(uint32_t AMaitreDeStage,
                                            bool TypeMaitreDeStage::*AChamp, bool AValeur) {
  TypeMaitreDeStage maitre;
  Maitres(Base()).LireArticle(AMaitreDeStage, maitre);
  EnTransaction([&]() -> TRef<IResultat> {
    maitre.*AChamp = AValeur;
    Maitres(Base()).Modifier(AMaitreDeStage, maitre);
    return {};
  });
}

void TServiceMaitreDeStage::ModifierEstMaitreDeStage(uint32_t ANumeroMaitreDeStage,
                                                     bool AEstMaitreDeStage) {
  ModifierDrapeau(ANumeroMaitreDeStage, &TypeMaitreDeStage::EstMaitreDeStage, AEstMaitreDeStage);
}

void TServiceMaitreDeStage::ModifierEstResponsableEntreprise(uint32_t ANumeroMaitreDeStage,
                                                             bool AEstResponsableEntreprise) {
  ModifierDrapeau(ANumeroMaitreDeStage, &TypeMaitreDeStage::EstResponsableEntreprise,
                  AEstResponsableEntreprise);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierEstResponsableEntrepriseTableau(
    const std::vector<uint32_t>& ATableauContacts, bool AEstResponsableEntreprise,
    TypeOptionOperationTableau AOption) {
  return TFormesMaitre(*this, Descripteur())
      .Tableau("ModifierEstResponsableEntrepriseTableau", ATableauContacts, AOption,
               [&](uint32_t ANumero) {
                 ModifierEstResponsableEntreprise(ANumero, AEstResponsableEntreprise);
               });
}

void TServiceMaitreDeStage::ModifierNumeroEntreprise(uint32_t ANumeroMaitreDeStage,
                                                     uint32_t ANumeroEntreprise) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierNumeroEntreprise", ANumeroMaitreDeStage, ANumeroEntreprise);
}

void TServiceMaitreDeStage::ModifierDestinataireBulletin(uint32_t ANumeroMaitreDeStage,
                                                         bool ADestinataireBulletin) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierDestinataireBulletin", ANumeroMaitreDeStage, ADestinataireBulletin);
}

void TServiceMaitreDeStage::ModifierDestinataireCourrier(uint32_t ANumeroMaitreDeStage,
                                                         bool ADestinataireLettre) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierDestinataireCourrier", ANumeroMaitreDeStage, ADestinataireLettre);
}

// The accounts' service calls this just before it deletes the account the field held.
void TServiceMaitreDeStage::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroMaitreDeStage, TypeGenreAuthentifiant AGenreAuthentifiant) {
  TComptesMaitre(*this, Maitres(Base()), GConnex_MaitresStages)
      .AffecterAuthentifiantInitialDeGenre(ANumeroMaitreDeStage, AGenreAuthentifiant);
}

void TServiceMaitreDeStage::ModifierLogin(uint32_t ANumeroMaitreDeStage,
                                          const TypeLoginChiffre& ALogin) {
  TComptesMaitre(*this, Maitres(Base()), GConnex_MaitresStages)
      .ModifierLogin(ANumeroMaitreDeStage, ALogin);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierLoginSelonModeTableau(
    const std::vector<uint32_t>& ATableauMaitresDeStage, TypeModeCalculLogin AMode,
    TypeOptionOperationTableau AOption) {
  TComptesMaitre comptes(*this, Maitres(Base()), GConnex_MaitresStages);
  return TFormesMaitre(*this, Descripteur())
      .Tableau("ModifierLoginSelonModeTableau", ATableauMaitresDeStage, AOption,
               [&](uint32_t ANumero) {
                 ModifierLogin(ANumero, comptes.LoginSelonMode(ANumero, AMode));
               });
}

void TServiceMaitreDeStage::ModifierLoginCAS(uint32_t ANumeroMaitreDeStage,
                                             const TypeLoginChiffre& ALoginCAS) {
  TComptesMaitre(*this, Maitres(Base()), GConnex_MaitresStages)
      .ModifierLoginCAS(ANumeroMaitreDeStage, ALoginCAS);
}

// A tutor with an ENT login keeps no CAS account.
void TServiceMaitreDeStage::ModifierLoginENT(uint32_t ANumeroMaitreDeStage,
                                             const TypeLoginChiffre& ALoginENT) {
  TComptesMaitre(*this, Maitres(Base()), GConnex_MaitresStages)
      .ModifierLoginENT(ANumeroMaitreDeStage, ALoginENT);
}

// Without a web-space account nothing changes and nothing is refused.
void TServiceMaitreDeStage::ModifierMotDePasse(uint32_t ANumeroMaitreDeStage,
                                               const TypeMotDePasseChiffre& AMotDePasse,
                                               bool AMasquerMotDePasse) {
  TComptesMaitre(*this, Maitres(Base()), GConnex_MaitresStages)
      .ModifierMotDePasse(ANumeroMaitreDeStage, AMotDePasse, AMasquerMotDePasse, false);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierMotDePasseAleatoireTableau(
    const std::vector<uint32_t>& ATableauMaitresDeStage, TypeOptionOperationTableau AOption) {
  TComptesMaitre comptes(*this, Maitres(Base()), GConnex_MaitresStages);
  return TFormesMaitre(*this, Descripteur())
      .Tableau("ModifierMotDePasseAleatoireTableau", ATableauMaitresDeStage, AOption,
               [&](uint32_t ANumero) {
                 ModifierMotDePasse(ANumero, comptes.MotDePasseAleatoire(), false);
               });
}

void TServiceMaitreDeStage::ModifierFonctionEntreprise(uint32_t ANumeroMaitreDeStage,
                                                       uint32_t ANumeroFonctionEntreprise) {
  TFormesMaitre(*this, Descripteur())
      .ModifierChamp("ModifierFonctionEntreprise", ANumeroMaitreDeStage, ANumeroFonctionEntreprise);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierLoginENTTableau(
    const std::vector<uint32_t>& ATableauMaitreDeStage, TypeOptionOperationTableau AOption) {
  TComptesMaitre comptes(*this, Maitres(Base()), GConnex_MaitresStages);
  return TFormesMaitre(*this, Descripteur())
      .Tableau("ModifierLoginENTTableau", ATableauMaitreDeStage, AOption, [&](uint32_t ANumero) {
        ModifierLoginENT(ANumero, comptes.LoginENTAleatoire(ANumero));
      });
}

// What names the tutor goes first, each through its service; the row, then its contact row
// and its accounts, which nothing names any more.
void TServiceMaitreDeStage::Supprimer(uint32_t ANumeroMaitreDeStage) {
  TBaseXi& base = Base();
  TXiMaitreDeStage& maitres = Maitres(base);
  VerifierArticleSupprimable(*this, maitres, ANumeroMaitreDeStage);
  EnTransaction([&]() -> TRef<IResultat> {
    maitres.VerifierArticleExiste(ANumeroMaitreDeStage, false);
    SupprimerStatistiquesInternet(*this, Espace_Entreprise, ANumeroMaitreDeStage);
    if (auto* liens = TableDeBaseSiPresente<TXiRelationStageMaitreDeStage>(base))
      if (const std::vector<uint32_t> numeros =
              maitres.ArticlesReferencantDepuisTable(ANumeroMaitreDeStage, liens);
          !numeros.empty())
        ServiceDe<IServiceRelationStageMaitreDeStage>(*this)->SupprimerTableau(numeros,
                                                                               OOT_AnnulerSiErreur);
    // A tutor is named as a tutor or as a company's staff: both kinds read the tutors' table.
    for (const TypeGenreIndividu genre : {GI_MaitreDeStage, GI_PersonnelEntreprise}) {
      OublierDansLettresEnvoyees(base, genre, ANumeroMaitreDeStage);
      OublierDansSMSEnvoyes(*this, genre, ANumeroMaitreDeStage);
    }
    SupprimerActualitesDePublic(*this, InternetPublic_MaitreDeStage, ANumeroMaitreDeStage);
    TypeMaitreDeStage maitre;
    maitres.LireArticle(ANumeroMaitreDeStage, maitre);
    maitres.Supprimer(ANumeroMaitreDeStage);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(base);
    if (maitre.NumeroCoordonnees != 0 && coordonnees.ArticleExiste(maitre.NumeroCoordonnees))
      ServiceDe<IServiceCoordonnees>(*this)->Supprimer(maitre.NumeroCoordonnees);
    SupprimerCoordonneesEtComptes(
        base, 0,
        {maitre.NumeroAuthentifiant, maitre.NumeroAuthentifiantCAS, maitre.NumeroAuthentifiantENT});
    return {};
  });
}

TRef<IResultat> TServiceMaitreDeStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMaitresDeStage, TypeOptionOperationTableau AOption) {
  return TFormesMaitre(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauMaitresDeStage, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
