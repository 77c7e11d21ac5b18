#include "storage/tables/entreprises/ServicesMaitreDeStageLocaux.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TServicesMaitreDeStageLocaux::CreerAvecInfosCompletAuthDefaut(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroCivilite,
    uint32_t ANumeroFonction, uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
    bool ADestinataireLettre, bool AEstMaitreDeStage, bool AEstResponsableEntreprise,
    const TypeCoordonnees& ACoordonnees) {
  if (const TRef<IServiceMaitreDeStage> service = ServiceDeBase<IServiceMaitreDeStage>(FBase)) {
    TypeCoordonnees coordonnees = ACoordonnees;
    uint32_t numero = 0;
    service->CreerAvecInfosCompletAuthDefaut(
        ANom, APrenoms, ANumeroCivilite, ANumeroFonction, ANumeroEntreprise, ADestinataireBulletin,
        ADestinataireLettre, AEstMaitreDeStage, AEstResponsableEntreprise, coordonnees, numero);
    FJournal.push_back("CreerMaitreDeStage " + std::to_string(numero));
    if (!FMaitres.ArticleExiste(numero)) throw Exception("Article inexistant");
    return numero;
  }
  TypeCoordonnees coordonnees = ACoordonnees;
  coordonnees.Ident = 0;
  const uint32_t numeroCoordonnees = FCoordonnees.Creer(coordonnees);
  TypeMaitreDeStage maitre = FMaitres.NouvelArticle();
  maitre.Nom = ANom;
  maitre.Prenoms = APrenoms;
  maitre.NumeroCivilite = ANumeroCivilite;
  maitre.NumeroFonctionEntreprise = ANumeroFonction;
  maitre.NumeroEntreprise = ANumeroEntreprise;
  maitre.DestinataireBulletin = ADestinataireBulletin;
  maitre.DestinataireLettre = ADestinataireLettre;
  maitre.EstMaitreDeStage = AEstMaitreDeStage;
  maitre.EstResponsableEntreprise = AEstResponsableEntreprise;
  maitre.NumeroCoordonnees = numeroCoordonnees;
  auto* authentifiants = FBase ? dynamic_cast<TXiAuthentifiant*>(
                                     FBase->GetTableFromType(TXiAuthentifiant::ClasseStatique()))
                               : nullptr;
  const auto* configuration =
      FBase ? ParametresDeBaseSiPresent<TParametresConfiguration>(*FBase) : nullptr;
  if (authentifiants && configuration) {
    TRequetesAuthentifiantMaitreDeStage comptes(*authentifiants, *configuration, FMaitres);
    maitre.NumeroAuthentifiant = comptes.CreerCompteParDefaut(ANom, APrenoms, GAut_Morvex);
    maitre.NumeroAuthentifiantENT = comptes.CreerCompteParDefaut(ANom, APrenoms, GAut_ENT);
  }
  const uint32_t numero = FMaitres.Creer(maitre);
  FJournal.push_back("CreerMaitreDeStage " + std::to_string(numero));
  return numero;
}

void TServicesMaitreDeStageLocaux::ModifierEstMaitreDeStage(uint32_t ANumeroMaitre, bool AValeur) {
  if (const TRef<IServiceMaitreDeStage> service = ServiceDeBase<IServiceMaitreDeStage>(FBase)) {
    service->ModifierEstMaitreDeStage(ANumeroMaitre, AValeur);
    FJournal.push_back("ModifierEstMaitreDeStage " + std::to_string(ANumeroMaitre));
    return;
  }
  TypeMaitreDeStage maitre;
  FMaitres.LireArticle(ANumeroMaitre, maitre);
  maitre.EstMaitreDeStage = AValeur;
  FMaitres.Modifier(ANumeroMaitre, maitre);
  FJournal.push_back("ModifierEstMaitreDeStage " + std::to_string(ANumeroMaitre));
}

void TServicesMaitreDeStageLocaux::ModifierEstResponsableEntreprise(uint32_t ANumeroMaitre,
                                                                    bool AValeur) {
  if (const TRef<IServiceMaitreDeStage> service = ServiceDeBase<IServiceMaitreDeStage>(FBase)) {
    service->ModifierEstResponsableEntreprise(ANumeroMaitre, AValeur);
    FJournal.push_back("ModifierEstResponsableEntreprise " + std::to_string(ANumeroMaitre));
    return;
  }
  TypeMaitreDeStage maitre;
  FMaitres.LireArticle(ANumeroMaitre, maitre);
  maitre.EstResponsableEntreprise = AValeur;
  FMaitres.Modifier(ANumeroMaitre, maitre);
  FJournal.push_back("ModifierEstResponsableEntreprise " + std::to_string(ANumeroMaitre));
}

void TServicesMaitreDeStageLocaux::ModifierCoordonneesSurModele(
    uint32_t ANumeroMaitre, const TypeCoordonnees& ACoordonnees) {
  TypeMaitreDeStage maitre;
  FMaitres.LireArticle(ANumeroMaitre, maitre);
  TypeCoordonnees coordonnees = ACoordonnees;
  const TRef<IServiceCoordonnees> service = ServiceDeBase<IServiceCoordonnees>(FBase);
  if (service && maitre.NumeroCoordonnees != 0 &&
      FCoordonnees.ArticleExiste(maitre.NumeroCoordonnees)) {
    service->ModifierSurModele(maitre.NumeroCoordonnees, coordonnees);
  } else if (maitre.NumeroCoordonnees != 0 &&
             FCoordonnees.ArticleExiste(maitre.NumeroCoordonnees)) {
    coordonnees.Ident = FCoordonnees.Donnees(maitre.NumeroCoordonnees).Ident;
    FCoordonnees.Modifier(maitre.NumeroCoordonnees, coordonnees);
  } else {
    coordonnees.Ident = 0;
    maitre.NumeroCoordonnees = FCoordonnees.Creer(coordonnees);
    FMaitres.Modifier(ANumeroMaitre, maitre);
  }
  FJournal.push_back("ModifierCoordonnees " + std::to_string(ANumeroMaitre));
}

}  // namespace calvane
