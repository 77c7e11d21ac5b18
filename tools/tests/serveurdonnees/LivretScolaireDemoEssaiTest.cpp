#include <gtest/gtest.h>

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/LivretScolaireDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// An entry in clear of that user: that pupil's yearly appraisal in that service.
boost::json::object SaisieLivret(uint32_t AUtilisateur, int64_t AGenre, uint32_t AService,
                                 uint32_t AEleve, const std::string& ATexte) {
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"Service", boost::json::object{{"N", std::to_string(AService)}}},
                          {"ListeEleves", boost::json::array{boost::json::object{
                                              {"N", std::to_string(AEleve)},
                                              {"G", essai::KGenreEleveDemo},
                                              {"AppreciationAnnuelle", ATexte}}}}});
}

// The kept base: DUPONT, his mathematics service of 4A, Léa (row 1), and what the booklet reads
// on her yearly line.
class LivretScolaireDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    for (const uint32_t numero : professeurs.ListeNumeros().Items())
      if (professeurs.Donnees(numero).Nom == "DUPONT") FDupont = numero;
    auto& services = TableDeBase<TXiService>(*FBase);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    for (const uint32_t numero : services.ListeNumeros().Items())
      if (matieres.Libelle(services.Donnees(numero).NumeroMatiere) == "MATHEMATIQUES" &&
          services.Donnees(numero).NumeroProfesseur == FDupont)
        FMaths = numero;
    ASSERT_NE(FDupont, 0u);
    ASSERT_NE(FMaths, 0u);
  }

  // The text the booklet shows on Léa's yearly line of mathematics; empty when she has none.
  std::string AppreciationDeLea() {
    auto& services = TableDeBase<TXiService>(*FBase);
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(*FBase);
    const uint32_t niveau = classes.Donnees(services.GetClasse(FMaths)).NumeroNiveau;
    return annuelles.GetLibelle(
        annuelles.ChercherAppreciationAnnuelle(1, niveau, services.GetMetaMatiere(FMaths), FMaths));
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FDupont = 0;
  uint32_t FMaths = 0;
};

// The service's teacher writes Léa's yearly appraisal, changes it, writes one longer than the
// booklet keeps, then empties it: each time the booklet's line reads what the base kept, and the
// change goes to the clients.
TEST_F(LivretScolaireDemo, TheServicesTeacherWritesChangesAndRemovesTheYearlyAppraisal) {
  const std::string longue(KLongueurMaxAppreciationAnnuelleDemo + 5, 'a');
  const struct {
    std::string Envoye;
    std::string Garde;
  } cas[] = {{"Une année solide", "Une année solide"},
             {"Une année très solide", "Une année très solide"},
             {longue, longue.substr(0, KLongueurMaxAppreciationAnnuelleDemo)},
             {"", ""}};
  for (const auto& un : cas) {
    const auto commandes =
        AppliquerLivretScolaireDemo(SaisieLivret(FDupont, KGenreEnseignant, FMaths, 1, un.Envoye));
    ASSERT_TRUE(commandes.has_value()) << un.Garde;
    EXPECT_EQ(commandes->size(), 1u) << un.Garde;
    EXPECT_EQ(AppreciationDeLea(), un.Garde);
  }
}

// An entry of no teacher, of a teacher who does not teach the service, about a pupil the service
// does not teach or that the base lacks, or without its text, is refused and
// changes nothing.
TEST_F(LivretScolaireDemo, AnEntryBeyondTheTeachersServiceIsRefused) {
  ASSERT_TRUE(AppliquerLivretScolaireDemo(
      SaisieLivret(FDupont, KGenreEnseignant, FMaths, 1, "Avant les refus")));
  // Made once: the base is the program's.
  static const uint32_t autreProfesseur = [this] {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "LEGRAND";
    professeur.NumeroAutorisation = professeurs.Donnees(FDupont).NumeroAutorisation;
    professeur.NumeroStatut = professeurs.Donnees(FDupont).NumeroStatut;
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = GConnex_PersonnelProfs;
    compte.Login.Creer("marc.legrand");
    compte.MotDePasse.Creer("Essai2");
    professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
        professeur.NumeroAuthentifiantDalvarin = comptes.Creer(compte);
    return professeurs.Creer(professeur);
  }();
  static const uint32_t sansClasse =
      CreerEleveDemo(*FBase, "eleve.livret", "Essai1", "SANSCLASSE", "Eva");
  ASSERT_NE(autreProfesseur, 0u);
  ASSERT_NE(sansClasse, 0u);
  boost::json::object sansTexte = SaisieLivret(FDupont, KGenreEnseignant, FMaths, 1, "");
  sansTexte["donnees"].as_object()["ListeEleves"].as_array()[0].as_object().erase(
      "AppreciationAnnuelle");
  boost::json::object sansEleves = SaisieLivret(FDupont, KGenreEnseignant, FMaths, 1, "");
  sansEleves["donnees"].as_object()["ListeEleves"] = boost::json::array();
  const std::string texte = "Refusée";
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"élève", SaisieLivret(1, essai::KGenreEleveDemo, FMaths, 1, texte)},
      {"professeur inconnu", SaisieLivret(999, KGenreEnseignant, FMaths, 1, texte)},
      {"professeur d'un autre service",
       SaisieLivret(autreProfesseur, KGenreEnseignant, FMaths, 1, texte)},
      {"service inconnu", SaisieLivret(FDupont, KGenreEnseignant, 999999, 1, texte)},
      {"élève inconnu", SaisieLivret(FDupont, KGenreEnseignant, FMaths, 999999, texte)},
      {"élève d'aucune classe", SaisieLivret(FDupont, KGenreEnseignant, FMaths, sansClasse, texte)},
      {"sans texte", sansTexte},
      {"sans élève", sansEleves},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerLivretScolaireDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(AppreciationDeLea(), "Avant les refus") << cas.Cas;
  }
  ASSERT_TRUE(AppliquerLivretScolaireDemo(SaisieLivret(FDupont, KGenreEnseignant, FMaths, 1, "")));
}

// An entry in clear of that teacher: that pupil's level on that item in that service.
boost::json::object SaisieNiveau(uint32_t AProfesseur, uint32_t AService, uint32_t AEleve,
                                 uint32_t AItem, int64_t ANiveau) {
  return essai::SaisieEnClair(
      AProfesseur, KGenreEnseignant,
      boost::json::object{
          {"Service", boost::json::object{{"N", std::to_string(AService)}}},
          {"ListeEleves", boost::json::array{boost::json::object{
                              {"N", std::to_string(AEleve)},
                              {"G", essai::KGenreEleveDemo},
                              {"ListeCompetences",
                               boost::json::array{boost::json::object{
                                   {"N", std::to_string(AItem)}, {"Evaluation", ANiveau}}}}}}}});
}

// Hugo's stream booklet: his mathematics teacher BLANC, BLANC's service, the item "Chercher".
class LivretFiliereDemo : public LivretScolaireDemo {
 protected:
  void SetUp() override {
    LivretScolaireDemo::SetUp();
    if (HasFatalFailure()) return;
    for (const uint32_t numero : TableDeBase<TXiProfesseur>(*FBase).ListeNumeros().Items())
      if (TableDeBase<TXiProfesseur>(*FBase).Donnees(numero).Nom == "BLANC") FBlanc = numero;
    for (const uint32_t numero : TableDeBase<TXiEleve>(*FBase).ListeNumeros().Items())
      if (TableDeBase<TXiEleve>(*FBase).Donnees(numero).Nom == "ROCHE") FHugo = numero;
    auto& services = TableDeBase<TXiService>(*FBase);
    for (const uint32_t numero : services.ListeNumeros().Items())
      if (services.Donnees(numero).NumeroProfesseur == FBlanc) FServiceBlanc = numero;
    auto& items = TableDeBase<TXiItemLivretScolaire>(*FBase);
    for (const uint32_t numero : items.ListeNumeros().Items())
      if (items.Donnees(numero).Libelle == "Chercher") FChercher = numero;
    ASSERT_NE(FBlanc, 0u);
    ASSERT_NE(FHugo, 0u);
    ASSERT_NE(FServiceBlanc, 0u);
    ASSERT_NE(FChercher, 0u);
  }

  int32_t NiveauDeHugo() {
    return TableDeBase<TXiEvaluationLivretScolaire>(*FBase).GetEvaluation(FHugo, FChercher);
  }

  uint32_t FBlanc = 0, FHugo = 0, FServiceBlanc = 0, FChercher = 0;
};

// The service's teacher gives Hugo a level on an item of his stream's teaching, changes it, then
// removes it: the booklet reads each.
TEST_F(LivretFiliereDemo, TheServicesTeacherSetsAPupilsLevelOnABookletItem) {
  for (const int64_t niveau : {3, 1, 0}) {
    const auto commandes =
        AppliquerLivretScolaireDemo(SaisieNiveau(FBlanc, FServiceBlanc, FHugo, FChercher, niveau));
    ASSERT_TRUE(commandes.has_value()) << niveau;
    EXPECT_EQ(commandes->size(), 1u) << niveau;
    EXPECT_EQ(NiveauDeHugo(), niveau);
  }
}

// A level past the teaching's last, below none, on an unknown item, by a teacher of another
// class, or for a pupil whose stream does not teach the item: refused, nothing written.
TEST_F(LivretFiliereDemo, ALevelBeyondThePupilsBookletIsRefused) {
  ASSERT_TRUE(
      AppliquerLivretScolaireDemo(SaisieNiveau(FBlanc, FServiceBlanc, FHugo, FChercher, 2)));
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"niveau trop haut", SaisieNiveau(FBlanc, FServiceBlanc, FHugo, FChercher, 5)},
      {"niveau négatif", SaisieNiveau(FBlanc, FServiceBlanc, FHugo, FChercher, -1)},
      {"item inconnu", SaisieNiveau(FBlanc, FServiceBlanc, FHugo, 999999, 3)},
      {"professeur d'une autre classe", SaisieNiveau(FDupont, FServiceBlanc, FHugo, FChercher, 3)},
      {"élève d'une autre filière", SaisieNiveau(FDupont, FMaths, 1, FChercher, 3)},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerLivretScolaireDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(NiveauDeHugo(), 2) << cas.Cas;
    EXPECT_EQ(TableDeBase<TXiEvaluationLivretScolaire>(*FBase).GetEvaluation(1, FChercher), 0)
        << cas.Cas;
  }
  ASSERT_TRUE(
      AppliquerLivretScolaireDemo(SaisieNiveau(FBlanc, FServiceBlanc, FHugo, FChercher, 0)));
}

}  // namespace
}  // namespace calvane
