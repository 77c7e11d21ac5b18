#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/responsables/ComptesPersonnes.h"
#include "services/responsables/SuppressionsPersonnes.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiInspecteurPedagogique& Inspecteurs(TBaseXi& ABase) {
  return TableDeBase<TXiInspecteurPedagogique>(ABase);
}

}  // namespace

void TServiceInspecteurPedagogique::CreerSurModele(
    TypeInspecteurPedagogique& AInspecteurPedagogique, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    CreerComptesParDefautManquants<TRequetesAuthentifiantInspecteur>(
        Base(), Inspecteurs(Base()), AInspecteurPedagogique, AInspecteurPedagogique.Prenom,
        TypeCompteCASCree::GardeSIlExiste);
    ANumeroCree = Inspecteurs(Base()).Creer(AInspecteurPedagogique);
    return {};
  });
}

void TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(
    TypeInspecteurPedagogique& AInspecteurPedagogique, TypeCoordonnees& ACoordonnees,
    uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    AInspecteurPedagogique.NumeroCoordonnees =
        TableDeBase<TXiCoordonnees>(Base()).Creer(ACoordonnees);
    CreerSurModele(AInspecteurPedagogique, ANumeroCree);
    return {};
  });
}

void TServiceInspecteurPedagogique::Creer(const std::string& ANom, const std::string& APrenom,
                                          uint32_t& ANumeroCree) {
  TypeInspecteurPedagogique inspecteur = Inspecteurs(Base()).NouvelArticle();
  inspecteur.Nom = ANom;
  inspecteur.Prenom = APrenom;
  CreerSurModele(inspecteur, ANumeroCree);
}

void TServiceInspecteurPedagogique::ModifierCivilite(uint32_t ANumeroInspecteurPedagogique,
                                                     uint32_t ANumeroCivilite) {
  ModifierChampService(
      *this, Inspecteurs(Base()), ANumeroInspecteurPedagogique,
      [&](TypeInspecteurPedagogique& AInspecteur) { AInspecteur.NumeroCivilite = ANumeroCivilite; },
      true);
}

TRef<IResultat> TServiceInspecteurPedagogique::ModifierCiviliteTableau(
    const std::vector<uint32_t>& ATableauInspecteurPedagogique, uint32_t ANumeroCivilite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauInspecteurPedagogique, AOption, Inspecteurs(Base()),
      [&](uint32_t AInspecteur) { ModifierCivilite(AInspecteur, ANumeroCivilite); });
}

void TServiceInspecteurPedagogique::ModifierTableauDiscipline(
    uint32_t ANumeroInspecteurPedagogique, const std::vector<uint32_t>& ATableauDiscipline) {
  VerifierArticleModifiable(*this, Inspecteurs(Base()), ANumeroInspecteurPedagogique);
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceRelationInspecteurDiscipline> liens =
        ServiceDe<IServiceRelationInspecteurDiscipline>(*this);
    const std::vector<uint32_t> anciens =
        TableDeBase<TXiRelationInspecteurDiscipline>(Base()).RelationsDInspecteur(
            ANumeroInspecteurPedagogique);
    if (!anciens.empty()) liens->SupprimerTableau(anciens, OOT_AnnulerSiErreur);
    if (!ATableauDiscipline.empty())
      liens->CreerTableau(ANumeroInspecteurPedagogique, ATableauDiscipline, OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceInspecteurPedagogique::ModifierTableauDisciplineTableau(
    const std::vector<uint32_t>& ATableauInspecteurPedagogique,
    const std::vector<uint32_t>& ATableauDiscipline, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauInspecteurPedagogique, AOption, Inspecteurs(Base()),
      [&](uint32_t AInspecteur) { ModifierTableauDiscipline(AInspecteur, ATableauDiscipline); });
}

void TServiceInspecteurPedagogique::ModifierNom(uint32_t ANumeroInspecteurPedagogique,
                                                const std::string& ANom) {
  ModifierChampService(
      *this, Inspecteurs(Base()), ANumeroInspecteurPedagogique,
      [&](TypeInspecteurPedagogique& AInspecteur) { AInspecteur.Nom = ANom; }, true);
}

void TServiceInspecteurPedagogique::ModifierPrenom(uint32_t ANumeroInspecteurPedagogique,
                                                   const std::string& APrenom) {
  ModifierChampService(
      *this, Inspecteurs(Base()), ANumeroInspecteurPedagogique,
      [&](TypeInspecteurPedagogique& AInspecteur) { AInspecteur.Prenom = APrenom; }, true);
}

void TServiceInspecteurPedagogique::ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique,
                                                        TypeCoordonnees& ACoordonnees) {
  Comptes().ModifierCoordonnees(ANumeroInspecteurPedagogique, ACoordonnees);
}

void TServiceInspecteurPedagogique::Supprimer(uint32_t ANumeroInspecteurPedagogique) {
  VerifierArticleSupprimable(*this, Inspecteurs(Base()), ANumeroInspecteurPedagogique);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeInspecteurPedagogique inspecteur;
    Inspecteurs(Base()).LireArticle(ANumeroInspecteurPedagogique, inspecteur);
    SupprimerActualitesDePublic(*this, InternetPublic_Inspecteur, ANumeroInspecteurPedagogique);
    SupprimerEvenementsDePublic(*this, InternetPublic_Inspecteur, ANumeroInspecteurPedagogique);
    SupprimerStatistiquesInternet(*this, Espace_Academie, ANumeroInspecteurPedagogique);
    const TRef<IServiceRelationInspecteurDiscipline> liens =
        ServiceDe<IServiceRelationInspecteurDiscipline>(*this);
    for (uint32_t lien : TableDeBase<TXiRelationInspecteurDiscipline>(Base()).RelationsDInspecteur(
             ANumeroInspecteurPedagogique))
      liens->Supprimer(lien);
    auto& professeurs = TableDeBase<TXiProfesseur>(Base());
    const TRef<IServiceProfesseur> serviceProfesseurs = ServiceDeBase<IServiceProfesseur>(&Base());
    for (uint32_t professeur : professeurs) {
      if (professeurs.Donnees(professeur).NumeroInspecteur != ANumeroInspecteurPedagogique)
        continue;
      if (serviceProfesseurs) {
        serviceProfesseurs->ModifierInspecteur(professeur, 0);
      } else {
        TypeProfesseur ligne = professeurs.Donnees(professeur);
        ligne.NumeroInspecteur = 0;
        professeurs.Modifier(professeur, ligne);
      }
    }
    DonnerALAdministrationCeQuIlAEcrit(*this, GIA_Inspecteur, ANumeroInspecteurPedagogique, false);
    OublierDansLettresEnvoyees(Base(), GI_IPR, ANumeroInspecteurPedagogique);
    OublierDansSMSEnvoyes(*this, GI_IPR, ANumeroInspecteurPedagogique);
    SupprimerVisasDe(*this, GIA_Inspecteur, ANumeroInspecteurPedagogique);
    Inspecteurs(Base()).Supprimer(ANumeroInspecteurPedagogique);
    SupprimerCoordonneesEtComptesDe(Base(), inspecteur);
    return {};
  });
}

TRef<IResultat> TServiceInspecteurPedagogique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInspecteurPedagogique,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauInspecteurPedagogique, AOption, Inspecteurs(Base()),
                                 [this](uint32_t AInspecteur) { Supprimer(AInspecteur); });
}

bool TServiceInspecteurPedagogique::EstInspecteurSupprimable(uint32_t ANumeroInspecteurPedagogique,
                                                             bool& AReferenceParProfesseur,
                                                             bool& ARefuseParTable) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  AReferenceParProfesseur = false;
  for (uint32_t professeur : professeurs)
    if (professeurs.Donnees(professeur).NumeroInspecteur == ANumeroInspecteurPedagogique)
      AReferenceParProfesseur = true;
  ARefuseParTable = false;
  if (auto* visas = TableDeBaseSiPresente<TXiVisaCahierDeTexte>(Base()))
    for (uint32_t visa : *visas)
      if (visas->Donnees(visa).GenreIndividu == GIA_Inspecteur &&
          visas->Donnees(visa).NumeroIndividu == ANumeroInspecteurPedagogique)
        return false;
  return !ARefuseParTable;
}

void TServiceInspecteurPedagogique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInspecteurPedagogique>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceInspecteurPedagogique(), RuzBase(),
                          {{"InspecteurPedagogique", &Inspecteurs(Base())},
                           {"Civilite", TableDeBaseSiPresente<TXiCivilite>(Base())},
                           {"Discipline", TableDeBaseSiPresente<TXiDiscipline>(Base())}});
  for (const char* methode : {"CreerSurModele", "CreerSurModeleAvecCoordonnees"})
    DeclarerArticleService(description, methode, "AInspecteurPedagogique", RuzBase(),
                           &Inspecteurs(Base()));
  for (const char* methode : {"CreerSurModeleAvecCoordonnees", "ModifierCoordonnees"})
    DeclarerArticleService(description, methode, "ACoordonnees", RuzBase(),
                           TableDeBaseSiPresente<TXiCoordonnees>(Base()));
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(Base());
  for (const auto& [methode, parametre] :
       {std::pair{"ModifierAuthentifiant", "AAuthentifiant"},
        std::pair{"ModifierAuthentifiantCAS", "AAuthentifiantCAS"},
        std::pair{"ModifierAuthentifiantImportENT", "AAuthentifiantImportENT"}})
    DeclarerArticleService(description, methode, parametre, RuzBase(), comptes);
}

void TServiceRelationInspecteurDiscipline::Creer(uint32_t ANumeroInspecteur,
                                                 uint32_t ANumeroDiscipline,
                                                 uint32_t& ANumeroCree) {
  auto& liens = TableDeBase<TXiRelationInspecteurDiscipline>(Base());
  TypeRelationInspecteurDiscipline lien = liens.NouvelArticle();
  lien.NumeroInspecteur = ANumeroInspecteur;
  lien.NumeroDiscipline = ANumeroDiscipline;
  ANumeroCree = liens.Creer(lien);
}

TRef<IResultat> TServiceRelationInspecteurDiscipline::CreerTableau(
    uint32_t ANumeroInspecteur, const std::vector<uint32_t>& ATableauDisciplines,
    TypeOptionOperationTableau AOption) {
  Inspecteurs(Base()).VerifierArticleExiste(ANumeroInspecteur, false);
  return CreerTableauService(ATableauDisciplines, AOption, TableDeBase<TXiDiscipline>(Base()),
                             [&](uint32_t ADiscipline) {
                               uint32_t cree = 0;
                               Creer(ANumeroInspecteur, ADiscipline, cree);
                             });
}

void TServiceRelationInspecteurDiscipline::Supprimer(uint32_t ANumeroRelationInspecteurDiscipline) {
  auto& liens = TableDeBase<TXiRelationInspecteurDiscipline>(Base());
  VerifierArticleSupprimable(*this, liens, ANumeroRelationInspecteurDiscipline);
  liens.Supprimer(ANumeroRelationInspecteurDiscipline);
}

TRef<IResultat> TServiceRelationInspecteurDiscipline::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsInspecteurDiscipline,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsInspecteurDiscipline, AOption,
                                 TableDeBase<TXiRelationInspecteurDiscipline>(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationInspecteurDiscipline::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationInspecteurDiscipline>(false, 10);
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServiceRelationInspecteurDiscipline(),
      RuzBase(),
      {{"RelationInspecteurDiscipline",
        TableDeBaseSiPresente<TXiRelationInspecteurDiscipline>(Base())},
       {"InspecteurPedagogique", TableDeBaseSiPresente<TXiInspecteurPedagogique>(Base())},
       {"Discipline", TableDeBaseSiPresente<TXiDiscipline>(Base())}});
}

}  // namespace calvane
