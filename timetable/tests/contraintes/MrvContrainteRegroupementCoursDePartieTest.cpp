#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteRegroupementCoursDePartie.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Five days of eight places; a class in three parts, A and C sharing pupils.
class RegroupementCoursDePartie : public ::testing::Test {
 protected:
  RegroupementCoursDePartie() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 8;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    FInfo = parametres.GetInfoGrilleCalcul();
    ParametresDeBase<TParametresCalculateur>(*FEssai.Base).SetOptionsCalcul(Regroupement, -11);
    const uint32_t classe = FEssai.Classe("4C");
    FA = FEssai.Partie(classe, "A");
    FB = FEssai.Partie(classe, "B");
    FC = FEssai.Partie(classe, "C");
    FEssai.Table<TXiRelationPartiesDeClasse>().Creer(TypeRelationPartiesDeClasse{0, FA, FC, false});
  }
  uint32_t Cours(uint32_t APartie, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat) {
    const uint32_t numero = FEssai.Cours();
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Place = APlace;
    ligne.Duree = ADuree;
    ligne.Etat = AEtat;
    ligne.DomaineCours = DomaineDe({1, 2});
    ligne.DomainePotentiel = DomaineDe({1, 2});
    cours.Modifier(numero, ligne);
    FEssai.Lien(numero, PartieDivision, APartie);
    return numero;
  }
  // Week 1's values place by place, with or without the constraint.
  std::vector<int32_t> Evaluer(uint32_t ACours, bool AAvecContrainte,
                               TypeModeEvaluationCours AMode = meEvaluerCoursMeilleurePlace) {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    contexte->InfoBase = FInfo;
    TJeuDeContraintesCours jeu(*FEssai.Base, nullptr, std::move(contexte), TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    if (AAvecContrainte)
      contraintes.push_back(
          std::make_unique<TContrainteRegroupementCoursDePartie>(FEssai.Base.get()));
    jeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
    TValeursPlaces valeurs{FInfo};
    jeu.AppliquerContraintesCoursNumero(TypeDateEffet{}, ACours, DomaineDe({1}), AMode, nullptr,
                                        nullptr, {}, valeurs, cModeManuel);
    std::vector<int32_t> resultat;
    for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place)
      resultat.push_back(valeurs.GetValeur(1, place));
    return resultat;
  }

  essai::TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  uint32_t FA = 0;
  uint32_t FB = 0;
  uint32_t FC = 0;
};

TEST_F(RegroupementCoursDePartie, SeulesLesPartiesSansEleveCommunAttirentLeCours) {
  Cours(FB, 12, 2, Pose);
  Cours(FC, 20, 1, Pose);
  Cours(FB, 30, 1, APoser);
  const uint32_t cours = Cours(FA, 0, 1, APoser);
  const std::vector<int32_t> avec = Evaluer(cours, true);
  const std::vector<int32_t> sans = Evaluer(cours, false);
  std::vector<uint32_t> attirantes;
  for (uint32_t place = 0; place < avec.size(); ++place) {
    if (avec[place] == sans[place]) continue;
    EXPECT_EQ(avec[place] - sans[place], -5) << place;
    attirantes.push_back(place);
  }
  // B's placed course only: C shares A's pupils and B's course at 30 waits.
  EXPECT_EQ(attirantes, (std::vector<uint32_t>{12, 13}));
}

TEST_F(RegroupementCoursDePartie, AUnePlaceUniqueOuSansMeilleurePlaceRienNePese) {
  Cours(FB, 12, 2, Pose);
  const uint32_t cours = Cours(FA, 0, 1, APoser);
  for (TypeModeEvaluationCours mode : {meEvaluerCoursPlacesPossibles, meEvaluerCoursPlaceUnique})
    EXPECT_EQ(Evaluer(cours, true, mode), Evaluer(cours, false, mode)) << mode;
}

}  // namespace
}  // namespace calvane
