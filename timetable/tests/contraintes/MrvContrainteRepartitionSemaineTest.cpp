#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteRepartitionSemaine.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Five days of eight places, two a sequence; a class busy 20 places in
// week 1 and 26 in week 2.
class RepartitionSemaine : public ::testing::Test {
 protected:
  RepartitionSemaine() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 4;
    grille.PlacesParSequence = 2;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    FInfo = parametres.GetInfoGrilleCalcul();
    FClasse = FEssai.Classe("5B");
    for (uint32_t place = 0; place < 20; ++place) Cours(place, DomaineDe({1, 2}), Pose);
    for (uint32_t place = 20; place < 26; ++place) Cours(place, DomaineDe({2}), Pose);
  }
  uint32_t Cours(uint32_t APlace, const TypeDomaine& ASemaines, TypeEtatCours AEtat) {
    const uint32_t numero = FEssai.Cours();
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Place = APlace;
    ligne.Duree = 1;
    ligne.Etat = AEtat;
    ligne.DomaineCours = ASemaines;
    ligne.DomainePotentiel = ASemaines;
    cours.Modifier(numero, ligne);
    FEssai.Lien(numero, Classe, FClasse);
    return numero;
  }
  // The values of weeks 1 and 2, place by place, under a set with or
  // without the constraint.
  std::vector<int32_t> Evaluer(uint32_t ACours, bool AAvecContrainte,
                               TypeModeEvaluationCours AMode) {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    contexte->InfoBase = FInfo;
    TJeuDeContraintesCours jeu(*FEssai.Base, nullptr, std::move(contexte), TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    if (AAvecContrainte)
      contraintes.push_back(std::make_unique<TContrainteRepartitionSemaine>(FEssai.Base.get()));
    jeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
    TValeursPlaces valeurs{FInfo};
    jeu.AppliquerContraintesCoursNumero(TypeDateEffet{}, ACours, DomaineDe({1, 2}), AMode, nullptr,
                                        nullptr, {}, valeurs, cModeManuel);
    std::vector<int32_t> resultat;
    for (int32_t semaine : {1, 2})
      for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place)
        resultat.push_back(valeurs.GetValeur(semaine, place));
    return resultat;
  }

  essai::TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  uint32_t FClasse = 0;
};

TEST_F(RepartitionSemaine, LaSemaineLaMoinsChargeeGagneLEcartSurChaquePlace) {
  const uint32_t cours = Cours(0, DomaineDe({1, 2}), APoser);
  const std::vector<int32_t> avec = Evaluer(cours, true, meEvaluerCoursMeilleurePlace);
  const std::vector<int32_t> sans = Evaluer(cours, false, meEvaluerCoursMeilleurePlace);
  ASSERT_EQ(avec.size(), 80u);
  for (size_t place = 0; place < 40; ++place) {
    EXPECT_EQ(avec[place] - sans[place], 6) << place;
    EXPECT_EQ(avec[40 + place], sans[40 + place]) << place;
  }
}

// A placed course of three places in week 1 that names the class twice
// loads week 1 by three: 23 against 26 places.
TEST_F(RepartitionSemaine, UnCoursQuiNommeDeuxFoisLaClasseNeLaChargeQuUneFois) {
  const uint32_t doublon = Cours(30, DomaineDe({1}), Pose);
  auto& cours = FEssai.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(doublon);
  ligne.Duree = 3;
  cours.Modifier(doublon, ligne);
  FEssai.Lien(doublon, Classe, FClasse);
  const uint32_t evalue = Cours(0, DomaineDe({1, 2}), APoser);
  const std::vector<int32_t> avec = Evaluer(evalue, true, meEvaluerCoursMeilleurePlace);
  const std::vector<int32_t> sans = Evaluer(evalue, false, meEvaluerCoursMeilleurePlace);
  for (size_t place = 0; place < 40; ++place) {
    EXPECT_EQ(avec[place] - sans[place], 3) << place;
    EXPECT_EQ(avec[40 + place], sans[40 + place]) << place;
  }
}

TEST_F(RepartitionSemaine, HorsRechercheDeMeilleurePlaceRienNePese) {
  const uint32_t cours = Cours(0, DomaineDe({1, 2}), APoser);
  const std::vector<int32_t> avec = Evaluer(cours, true, meEvaluerCoursPlacesPossibles);
  const std::vector<int32_t> sans = Evaluer(cours, false, meEvaluerCoursPlacesPossibles);
  EXPECT_EQ(avec, sans);
}

}  // namespace
}  // namespace calvane
