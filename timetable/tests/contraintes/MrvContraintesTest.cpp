#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ReserveVI.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using essai::GrilleHuitPlaces;

// A direct constraint that notes its applications and its end.
class TContrainteNotee : public TContrainte {
 public:
  TContrainteNotee(const TypeDiagnostics& ADiagnostics, std::vector<std::string>& AJournal,
                   std::string ANom)
      : TContrainte(nullptr, ADiagnostics), FJournal(AJournal), FNom(std::move(ANom)) {}
  ~TContrainteNotee() override { FJournal.push_back("libérée " + FNom); }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    FJournal.push_back("appliquée " + FNom);
  }

 private:
  std::vector<std::string>& FJournal;
  std::string FNom;
};

class JeuDeContraintes : public ::testing::Test {
 protected:
  JeuDeContraintes()
      : Info(GrilleHuitPlaces()),
        Jeu(nullptr, std::make_unique<TContexteContraintes>(Info), {DiagRecreation, DiagVoeuCours}),
        Valeurs(Info) {}
  std::unique_ptr<TContrainte> Notee(const TypeDiagnostics& ADiagnostics, const std::string& ANom) {
    return std::make_unique<TContrainteNotee>(ADiagnostics, Journal, ANom);
  }

  std::vector<std::string> Journal;
  TypeInfoGrilleCalcul Info;
  TJeuDeContraintes Jeu;
  TValeursPlaces Valeurs;
};

TEST_F(JeuDeContraintes, UneContrainteToutEntiereElimineeEstLibereeEtJamaisAppliquee) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({DiagRecreation}, "éliminée"));
  contraintes.push_back(nullptr);
  contraintes.push_back(Notee({}, "toujours"));
  contraintes.push_back(Notee({DiagRecreation, DiagOccupe}, "gardée"));
  Jeu.AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  EXPECT_EQ(Journal, std::vector<std::string>{"libérée éliminée"});
  ASSERT_EQ(Jeu.Contraintes(ncContrainteDeCours).size(), 2u);
  Jeu.AppliquerNiveau(ncContrainteDeCours, Valeurs, TypeDomaine::Plein());
  EXPECT_EQ(Journal, (std::vector<std::string>{"libérée éliminée", "appliquée toujours",
                                               "appliquée gardée"}));
}

TEST_F(JeuDeContraintes, ToutesSesRaisonsCoupeesUneContrainteNEstPasAppliquee) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({DiagVoeuRessource, DiagAbsenceRessource}, "coupée"));
  Jeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  Jeu.Contexte().SetDiagnosticsInactifs({DiagVoeuRessource, DiagAbsenceRessource});
  Jeu.AppliquerNiveau(ncContrainteDeRessource, Valeurs, TypeDomaine::Plein());
  EXPECT_TRUE(Journal.empty());
  Jeu.Contexte().SetDiagnosticsInactifs({DiagVoeuRessource});
  Jeu.AppliquerNiveau(ncContrainteDeRessource, Valeurs, TypeDomaine::Plein());
  EXPECT_EQ(Journal, std::vector<std::string>{"appliquée coupée"});
}

TEST_F(JeuDeContraintes, UneContrainteDetruiteQuitteSonJeu) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({}, "a"));
  contraintes.push_back(Notee({}, "b"));
  Jeu.AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  TContrainte* a = Jeu.Contraintes(ncContrainteDeCours)[0].get();
  EXPECT_EQ(a->Contexte(), &Jeu.Contexte());
  delete a;
  ASSERT_EQ(Jeu.Contraintes(ncContrainteDeCours).size(), 1u);
  TContrainte* b = Jeu.Contraintes(ncContrainteDeCours)[0].get();
  Jeu.SupprimerContrainte(b);
  EXPECT_TRUE(Jeu.Contraintes(ncContrainteDeCours).empty());
  EXPECT_FALSE(b->Applicable(TypeDomaine::Plein()));
  EXPECT_EQ(b->Contexte(), nullptr);
  delete b;
}

TEST(Violable, SansEcartEntreMatinEtSoirPasDePlageDeDejeuner) {
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  TContexteContraintes contexte(info);
  contexte.RessourceAEvaluer = {Salle, 9};
  TValeursPlaces grille(info);
  grille.Contexte = &contexte;
  TViolable violable(nullptr, DiagMaximumHoraireRessourceJourneeAB);
  violable.PreparerViolation(grille, DomaineDe({3}));
  EXPECT_EQ(violable.PreViolation.FIdentite.FNumeroRessource, 9u);
  EXPECT_EQ(violable.PreViolation.FDureeDP, 40u);
  EXPECT_TRUE(violable.DeltaSeuilViolation.FRespecte);
  violable.PlagerViolation(17, 19, pvJournee, 4, 4);
  EXPECT_EQ(violable.PreViolation.FDebutDP, 40u);
  EXPECT_EQ(violable.PreViolation.FIdentite.FPremierJour, 2);
  EXPECT_EQ(violable.PreViolation.FDureeComplicite, 3u);
  violable.PlagerViolation(17, 19, pvJournee, 4, 5);
  EXPECT_EQ(violable.PreViolation.FDebutDP, 20u);
  EXPECT_EQ(violable.PreViolation.FDureeDP, 1u);
}

// A cousin constraint that counts in one borrowed grid and fails on one cousin.
class TContrainteCousinEssai : public TContrainteIndirecteCours {
 public:
  TContrainteCousinEssai(TBaseXiMrv& ABase, uint32_t ACoursQuiEchoue)
      : TContrainteIndirecteCours(&ABase, {DiagPicOccupation}, DiagAucun),
        FCoursQuiEchoue(ACoursQuiEchoue) {
    SetNombreValeursIntermediaires(1);
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    const uint32_t cours = TableDeBase<TXiCours>(*FBaseXiMrv).Courant().NumeroArticleCourant();
    Vus.push_back(cours);
    Emprunte = ValeursIntermediaires();
    if (cours == FCoursQuiEchoue) throw std::runtime_error("cousin en échec");
    AValeursPlaces.InterdirePlace(ADomaine, 0, DiagPicOccupation, DiagnoPourRessource, false);
  }
  std::vector<uint32_t> Vus;
  TValeursIntermediaires* Emprunte = nullptr;

 private:
  uint32_t FCoursQuiEchoue;
};

class ContraintesDeCousins : public ::testing::Test {
 protected:
  ContraintesDeCousins() : Info(GrilleHuitPlaces()), Valeurs(Info) {
    TypeProfesseur professeur = Essai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = Essai.NouvelIdent();
    Prof = Essai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    Evalue = Cours(DomaineDe({1, 2}));
    Premier = Cours(DomaineDe({1, 2}));
    Second = Cours(DomaineDe({7}));
    RelationPremier = Essai.Lien(Premier, Professeur, Prof);
    RelationSecond = Essai.Lien(Second, Professeur, Prof);
    auto contexte = std::make_unique<TContexteContraintesCours>(*Essai.Base, false);
    contexte->InfoBase = Info;
    contexte->CoursAEvaluer = {Evalue, 1, 0, Info.PlacesParSemaine};
    contexte->RessourceAEvaluer = {Professeur, Prof};
    Jeu = std::make_unique<TJeuDeContraintes>(Essai.Base.get(), std::move(contexte),
                                              TypeDiagnostics());
    Valeurs.Initialiser(&Jeu->Contexte(), nullptr, nullptr, TypeDomaine::Plein(), false);
  }
  uint32_t Cours(const TypeDomaine& ASemaines) {
    const uint32_t numero = Essai.Cours();
    TypeCours ligne = Essai.Table<TXiCours>().Donnees(numero);
    ligne.Duree = 1;
    ligne.DomaineCours = ASemaines;
    ligne.DomainePotentiel = ASemaines;
    Essai.Table<TXiCours>().Modifier(numero, ligne);
    return numero;
  }
  TContrainteCousinEssai& Ajouter(uint32_t ACoursQuiEchoue) {
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteCousinEssai>(*Essai.Base, ACoursQuiEchoue));
    auto& contrainte = static_cast<TContrainteCousinEssai&>(*contraintes.back());
    Jeu->AjouterContraintes(ncContrainteDeCousin, std::move(contraintes));
    return contrainte;
  }

  essai::TBaseCalculEssai Essai;
  TypeInfoGrilleCalcul Info;
  TValeursPlaces Valeurs;
  std::unique_ptr<TJeuDeContraintes> Jeu;
  uint32_t Prof = 0;
  uint32_t Evalue = 0;
  uint32_t Premier = 0;
  uint32_t Second = 0;
  uint32_t RelationPremier = 0;
  uint32_t RelationSecond = 0;
};

TEST_F(ContraintesDeCousins, UnCousinHorsDesSemainesEvalueesNeToucheRien) {
  TContrainteCousinEssai& contrainte = Ajouter(0);
  Jeu->AppliquerContraintesRessource(Valeurs, DomaineDe({1, 2}), {RelationPremier, RelationSecond});
  EXPECT_EQ(contrainte.Vus, std::vector<uint32_t>{Premier});
  EXPECT_EQ(Valeurs.PlacesImpossibles(0), DomaineDe({1, 2}));
  ASSERT_NE(contrainte.Emprunte, nullptr);
  EXPECT_EQ(contrainte.Emprunte->ValeursPlaces(), nullptr);
  EXPECT_EQ(contrainte.ValeursIntermediaires(), nullptr);
}

// A failing cousin once left the borrowed grid attached and the tables on the cousin.
TEST_F(ContraintesDeCousins, UnCousinEnEchecRendTout) {
  TContrainteCousinEssai& contrainte = Ajouter(Premier);
  auto& cours = Essai.Table<TXiCours>();
  auto& relations = Essai.Table<TXiRelationCoursRessource>();
  ASSERT_TRUE(cours.Courant().Acceder(Evalue));
  ASSERT_TRUE(relations.Courant().Acceder(RelationSecond));
  EXPECT_THROW(Jeu->AppliquerContraintesRessource(Valeurs, DomaineDe({1, 2}), {RelationPremier}),
               std::runtime_error);
  EXPECT_EQ(cours.Courant().NumeroArticleCourant(), Evalue);
  EXPECT_EQ(relations.Courant().NumeroArticleCourant(), RelationSecond);
  ASSERT_NE(contrainte.Emprunte, nullptr);
  EXPECT_EQ(contrainte.Emprunte->ValeursPlaces(), nullptr);
  EXPECT_EQ(contrainte.ValeursIntermediaires(), nullptr);
  EXPECT_TRUE(contrainte.PlacesOuCousinGenantParJour.empty());
}

}  // namespace
}  // namespace calvane
