#include "storage/tables/entreprises/ServicesMaitreDeStageLocaux.h"

namespace calvane {

uint32_t TServicesMaitreDeStageLocaux::CreerAvecInfosCompletAuthDefaut(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroCivilite,
    uint32_t ANumeroFonction, uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
    bool ADestinataireLettre, bool AEstMaitreDeStage, bool AEstResponsableEntreprise,
    const TypeCoordonnees& ACoordonnees) {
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
  const uint32_t numero = FMaitres.Creer(maitre);
  FJournal.push_back("CreerMaitreDeStage " + std::to_string(numero));
  return numero;
}

void TServicesMaitreDeStageLocaux::ModifierEstMaitreDeStage(uint32_t ANumeroMaitre, bool AValeur) {
  TypeMaitreDeStage maitre;
  FMaitres.LireArticle(ANumeroMaitre, maitre);
  maitre.EstMaitreDeStage = AValeur;
  FMaitres.Modifier(ANumeroMaitre, maitre);
  FJournal.push_back("ModifierEstMaitreDeStage " + std::to_string(ANumeroMaitre));
}

void TServicesMaitreDeStageLocaux::ModifierEstResponsableEntreprise(uint32_t ANumeroMaitre,
                                                                    bool AValeur) {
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
  if (maitre.NumeroCoordonnees != 0 && FCoordonnees.ArticleExiste(maitre.NumeroCoordonnees)) {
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
