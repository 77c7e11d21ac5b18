#include <gtest/gtest.h>

#include <string>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleEssai.h"

namespace calvane {
namespace {

TEST(ContexteContraintes, LOccupationEtLaFinDeGrilleNeSeCoupentPas) {
  TContexteContraintes contexte(essai::GrilleHuitPlaces());
  contexte.SetDiagnosticsInactifs({DiagOccupe, DiagOccupeCoursPrioritaire, DiagOccupeVerrouilleDure,
                                   DiagHorsGrille, DiagVoeuCours});
  EXPECT_EQ(contexte.DiagnosticsInactifs(), TypeDiagnostics({DiagVoeuCours}));
}

TEST(ContexteContraintes, EcritSesOptions) {
  TContexteContraintes contexte(essai::GrilleHuitPlaces());
  contexte.OptionsEvaluation = {oeAvecDiagnostic, oeAvecPlaceUnique, oeAvecRessourceARemplacer,
                                oeAvecPermutations};
  contexte.CoursAEvaluer.PlaceUnique = 17;
  contexte.RessourceARemplacer = {Salle, 4};
  EXPECT_EQ(contexte.StrOptionsEvaluation(), "[ avDiag PU=17 RR=Salle/4 ]");
}

class ContexteCours : public ::testing::Test {
 protected:
  ContexteCours() : Contexte(*Essai.Base, false) { Contexte.InfoBase = essai::GrilleHuitPlaces(); }
  uint32_t NouveauProfesseur(const std::string& ANom) {
    TypeProfesseur professeur = Essai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = Essai.NouvelIdent();
    return Essai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t Cours(uint32_t ADuree, uint32_t APlace) {
    const uint32_t numero = Essai.Cours();
    auto& cours = Essai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.Place = APlace;
    ligne.DomaineCours = TypeDomaine::Plein();
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    return numero;
  }

  essai::TBaseCalculEssai Essai;
  TContexteContraintesCours Contexte;
};

TEST_F(ContexteCours, SurPlaceUniqueSeulsLaPlaceEtSonJourSontEvalues) {
  Contexte.CoursAEvaluer.PlaceUnique = 17;
  Contexte.CoursAEvaluerPlus.JourUnique = 2;
  EXPECT_TRUE(Contexte.PlaceEstAEvaluer(16));
  Contexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
  EXPECT_TRUE(Contexte.PlaceEstAEvaluer(17));
  EXPECT_TRUE(Contexte.JourEstAEvaluer(2));
  EXPECT_TRUE(Contexte.JourDeLaPlaceEstAEvaluer(23));
  EXPECT_FALSE(Contexte.PlaceEstAEvaluer(16));
  EXPECT_FALSE(Contexte.JourEstAEvaluer(1));
}

TEST_F(ContexteCours, UnCousinDeDeuxPlacesEnCinqBloqueLesDebutsTroisASix) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t evalue = Cours(3, 0);
  const uint32_t cousin = Cours(2, 8 + 5);
  const uint32_t relation = Essai.Lien(cousin, Professeur, prof);
  Contexte.CoursAEvaluer.Numero = evalue;
  Contexte.CoursAEvaluer.Duree = 3;
  Contexte.CoursAEvaluerPlus.NumeroPere = evalue;
  Contexte.RessourceAEvaluer = {Professeur, prof};
  Contexte.OuvrirPlacesOuCousinGenant();
  EXPECT_FALSE(
      Contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, cousin));
  Contexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      Essai.Table<TXiRelationCoursRessource>().Donnees(relation), cousin, false);
  Contexte.FermerPlacesOuCousinGenant();
  Contexte.OuvrirPlacesOuCousinGenant();
  Contexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      Essai.Table<TXiRelationCoursRessource>().Donnees(relation), cousin, false);
  ASSERT_TRUE(
      Contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, cousin));
  const TTableauDomaine* genants = Contexte.Genants();
  ASSERT_NE(genants, nullptr);
  for (uint32_t position = 0; position < 8; ++position)
    EXPECT_EQ(genants->GetDomaine(position).EstVide(), position < 3 || position > 6) << position;
  Contexte.FermerPlacesOuCousinGenant();
  EXPECT_EQ(Contexte.Genants(), nullptr);
}

}  // namespace
}  // namespace calvane
