#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/DemandesOrientationDemoEssai.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

using essai::KGenreEleveDemo;
// The web members' genre of a parent.
constexpr int64_t KParentDemandeur = 5;
// Léa, of 4A, and her father.
constexpr uint32_t KLeaDemandee = 1;
constexpr uint32_t KPereDemandeur = 1;

// The row of ATable whose label (AChamp) is ALibelle; 0 when none.
template <class TTable, class TChamp>
uint32_t LigneNommeeOrientation(TTable& ATable, TChamp AChamp, const std::string& ALibelle) {
  for (const uint32_t numero : ATable.ListeNumeros().Items())
    if (ATable.Donnees(numero).*AChamp == ALibelle) return numero;
  return 0;
}

boost::json::object ElementOrientation(uint32_t ANumero) {
  return boost::json::object{{"N", std::to_string(ANumero)}};
}

class DemandesOrientationDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    FGeneral = LigneNommeeOrientation(TableDeBase<TXiOrientation>(*FBase),
                                      &TypeOrientation::Libelle, "2GT");
    FCap = LigneNommeeOrientation(TableDeBase<TXiOrientation>(*FBase), &TypeOrientation::Libelle,
                                  "CAP");
    FCuisine = LigneNommeeOrientation(TableDeBase<TXiSpecialite>(*FBase), &TypeSpecialite::Libelle,
                                      "CUISINE");
    FHugo = LigneNommeeOrientation(TableDeBase<TXiEtablissement>(*FBase), &TypeEtablissement::Nom,
                                   "LYCEE HUGO");
    ASSERT_TRUE(FGeneral && FCap && FCuisine && FHugo);
    FJour = ParametresDeBase<TParametresAnnee>(*FBase).GetPremiereDate() + 10;
    EffacerDemandes();
  }
  void TearDown() override { EffacerDemandes(); }

  // Léa's requests go between cases: the base is the program's.
  void EffacerDemandes() {
    auto& lignes = TableDeBase<TXiOrientationEleve>(*FBase);
    for (const uint32_t numero : lignes.OrientationsDEleve(KLeaDemandee)) lignes.Supprimer(numero);
  }

  // An entry of AUtilisateur (a parent unless said) for APupil on the day FJour.
  boost::json::object Saisie(boost::json::array ADemandes, uint32_t AEleve = KLeaDemandee,
                             uint32_t AUtilisateur = KPereDemandeur,
                             int64_t AGenre = KParentDemandeur) {
    boost::json::object saisie =
        essai::SaisieEnClair(AUtilisateur, AGenre,
                             boost::json::object{{"Eleve", ElementOrientation(AEleve)},
                                                 {"Demandes", std::move(ADemandes)}});
    saisie["InfosSaisie"].as_object()["DateServeurHttp"] =
        TJSONUtilitaire::CreerDateTime(true, FJour);
    return saisie;
  }
  boost::json::object CapCuisineHugo(uint32_t AOrdre) const {
    return boost::json::object{{"Ordre", AOrdre},
                               {"Orientation", ElementOrientation(FCap)},
                               {"Specialite", ElementOrientation(FCuisine)},
                               {"Etablissement", ElementOrientation(FHugo)},
                               {"Commentaire", "Il aime cuisiner."}};
  }
  boost::json::object General(uint32_t AOrdre) const {
    return boost::json::object{{"Ordre", AOrdre}, {"Orientation", ElementOrientation(FGeneral)}};
  }
  // Léa's first-round requests, by rank.
  std::vector<TypeOrientationEleve> Demandes() {
    auto& lignes = TableDeBase<TXiOrientationEleve>(*FBase);
    std::vector<TypeOrientationEleve> demandes;
    for (const uint32_t numero : lignes.OrientationsDEleve(KLeaDemandee))
      if (lignes.Donnees(numero).GenreOrientation == CO_DemandeFamilleT2)
        demandes.push_back(lignes.Donnees(numero));
    return demandes;
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FGeneral = 0, FCap = 0, FCuisine = 0, FHugo = 0;
  TDateTime FJour = 0;
};

// The father's two ranked requests are written as the first round's, told to the clients; an
// entry that leaves the second rank out deletes it and rewrites the first.
TEST_F(DemandesOrientationDemo, TheParentsRequestsAreWrittenAsTheRoundStands) {
  const auto commandes =
      AppliquerDemandesOrientationDemo(Saisie(boost::json::array{CapCuisineHugo(1), General(2)}));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 2u);
  std::vector<TypeOrientationEleve> demandes = Demandes();
  ASSERT_EQ(demandes.size(), 2u);
  const TypeOrientationEleve& premiere = demandes[0].Ordre == 1 ? demandes[0] : demandes[1];
  EXPECT_EQ(premiere.NumeroOrientation, FCap);
  EXPECT_EQ(premiere.NumeroSpecialite, FCuisine);
  EXPECT_EQ(premiere.NumeroEtablissement, FHugo);
  EXPECT_EQ(premiere.Commentaire, "Il aime cuisiner.");
  EXPECT_EQ(premiere.OrigineSaisie, OSO_Internet);

  ASSERT_TRUE(AppliquerDemandesOrientationDemo(Saisie(boost::json::array{General(1)})));
  demandes = Demandes();
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Ordre, 1u);
  EXPECT_EQ(demandes[0].NumeroOrientation, FGeneral);
  EXPECT_EQ(demandes[0].NumeroSpecialite, 0u);
  EXPECT_EQ(demandes[0].Commentaire, "");
}

// What the parent may not enter is refused and changes nothing: another family's child, a
// pupil's own entry, more requests than the level allows, a rank twice or beyond it, a choice
// outside the school's list or one that does not go with the orientation, no list at all.
TEST_F(DemandesOrientationDemo, WhatTheParentMayNotEnterIsRefused) {
  ASSERT_TRUE(AppliquerDemandesOrientationDemo(Saisie(boost::json::array{General(1)})));
  // A pupil of 4A of another family.
  static const uint32_t enfantDAutrui = [this] {
    const uint32_t eleve = CreerEleveDemo(*FBase, "eve.autre", "Demo0", "AUTRE", "Ève");
    InscrireEleveDemo(
        *FBase, eleve,
        LigneNommeeOrientation(TableDeBase<TXiClasse>(*FBase), &TypeClasse::Nom, "4A"));
    return eleve;
  }();
  boost::json::object specialiteDuGeneral = General(1);
  specialiteDuGeneral["Specialite"] = ElementOrientation(FCuisine);
  boost::json::object orientationInconnue = General(1);
  orientationInconnue["Orientation"] = ElementOrientation(999999);
  boost::json::object sansOrientation{{"Ordre", 1}};
  boost::json::object etablissementInconnu = CapCuisineHugo(1);
  etablissementInconnu["Etablissement"] = ElementOrientation(999999);
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"enfant d'une autre famille", Saisie(boost::json::array{CapCuisineHugo(1)}, enfantDAutrui)},
      {"élève",
       Saisie(boost::json::array{CapCuisineHugo(1)}, KLeaDemandee, KLeaDemandee, KGenreEleveDemo)},
      {"parent inconnu", Saisie(boost::json::array{CapCuisineHugo(1)}, KLeaDemandee, 999)},
      {"trois demandes", Saisie(boost::json::array{General(1), General(2), CapCuisineHugo(3)})},
      {"rang deux fois", Saisie(boost::json::array{General(1), CapCuisineHugo(1)})},
      {"rang au-delà", Saisie(boost::json::array{General(3)})},
      {"rang zéro", Saisie(boost::json::array{General(0)})},
      {"orientation inconnue", Saisie(boost::json::array{orientationInconnue})},
      {"sans orientation", Saisie(boost::json::array{sansOrientation})},
      {"spécialité d'une autre orientation", Saisie(boost::json::array{specialiteDuGeneral})},
      {"établissement inconnu", Saisie(boost::json::array{etablissementInconnu})},
      {"sans demandes",
       essai::SaisieEnClair(KPereDemandeur, KParentDemandeur,
                            boost::json::object{{"Eleve", ElementOrientation(KLeaDemandee)}})}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerDemandesOrientationDemo(cas.Saisie).has_value()) << cas.Cas;
    const std::vector<TypeOrientationEleve> demandes = Demandes();
    ASSERT_EQ(demandes.size(), 1u) << cas.Cas;
    EXPECT_EQ(demandes[0].NumeroOrientation, FGeneral) << cas.Cas;
  }
}

// A comment longer than the school keeps is cut to its first characters.
TEST_F(DemandesOrientationDemo, ALongCommentIsCut) {
  boost::json::object demande = CapCuisineHugo(1);
  demande["Commentaire"] = std::string(KLongueurMaxCommentaireOrientationDemo, 'x') + "yz";
  ASSERT_TRUE(AppliquerDemandesOrientationDemo(Saisie(boost::json::array{demande})));
  const std::vector<TypeOrientationEleve> demandes = Demandes();
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Commentaire, std::string(KLongueurMaxCommentaireOrientationDemo, 'x'));
}

// The first round is open up to its last day included: ending the day before the entry closes
// it, ending on the entry's day does not; the round reopens when the class's dates say so.
TEST_F(DemandesOrientationDemo, TheRequestsAreClosedOutsideTheRounds) {
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  const uint32_t classe = LigneNommeeOrientation(classes, &TypeClasse::Nom, "4A");
  ASSERT_NE(classe, 0u);
  const TypeClasse avant = classes.Donnees(classe);
  const struct {
    const char* Cas;
    TDateTime FinPremierTour;
    bool Prise;
  } cas[] = {{"fini la veille", FJour - 1, false}, {"fini le jour même", FJour, true}};
  for (const auto& un : cas) {
    TypeClasse dates = avant;
    dates.DatesSaisieOrientations[1] = un.FinPremierTour;
    classes.Modifier(classe, dates);
    const bool prise =
        AppliquerDemandesOrientationDemo(Saisie(boost::json::array{General(1)})).has_value();
    classes.Modifier(classe, avant);
    EXPECT_EQ(prise, un.Prise) << un.Cas;
    EXPECT_EQ(Demandes().size(), un.Prise ? 1u : 0u) << un.Cas;
    EffacerDemandes();
  }
  EXPECT_TRUE(AppliquerDemandesOrientationDemo(Saisie(boost::json::array{General(1)})));
}

}  // namespace
}  // namespace calvane
