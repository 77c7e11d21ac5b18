// The engine's temporary courses on a server-made base: created, changed and removed through
// the base's local course service, in the in-memory copy only.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {
namespace {

constexpr uint32_t kMoinsUn = 0xFFFFFFFFu;

class CoursTemporairesServeur : public ::testing::Test {
 protected:
  // The factories first: the base's local list is made from them.
  static bool Enregistrer() {
    EnregistrerUnitesServeur();
    return true;
  }
  CoursTemporairesServeur() {
    FBase = dynamic_cast<TBaseXiMrv*>(FEssai.FBase.get());
    TSetupBaseXi::SetServices(*FEssai.FBase, FEssai.FLocale.get());
  }
  ~CoursTemporairesServeur() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  uint32_t Temporaire() {
    TypeCours cours = TableDeBase<TXiCours>(*FBase).NouvelArticle();
    cours.Duree = 1;
    return CreerCoursTemporaire(*FBase, cours);
  }
  const TypeCours& Ligne(uint32_t ACours) { return TableDeBase<TXiCours>(*FBase).Donnees(ACours); }

  bool FEnregistre = Enregistrer();
  essai::TBaseServeurEssai FEssai;
  TBaseXiMrv* FBase = nullptr;
};

TEST_F(CoursTemporairesServeur, LaBaseDuServeurPreteSonServiceLocalDesCours) {
  ASSERT_NE(FBase, nullptr);
  EXPECT_TRUE(ServiceCoursLocal(*FBase));
  // A list without it: the rows are written straight into the tables.
  TListeProxiesServicesInvocables vide;
  TSetupBaseXi::SetServices(*FEssai.FBase, &vide);
  EXPECT_FALSE(ServiceCoursLocal(*FBase));
  TSetupBaseXi::SetServices(*FEssai.FBase, FEssai.FLocale.get());
}

TEST_F(CoursTemporairesServeur, UnCoursTemporaireEstCreeParLeServiceLocal) {
  ASSERT_NE(FBase, nullptr);
  const uint32_t premier = Temporaire();
  const uint32_t second = Temporaire();
  EXPECT_EQ(Ligne(premier).Ident, kMoinsUn);
  EXPECT_EQ(Ligne(second).Ident, kMoinsUn - 1);
  // The service numbers the course as any new one, and makes it its own parent.
  EXPECT_NE(Ligne(premier).IdentifiantCours, 0u);
  EXPECT_NE(Ligne(premier).IdentifiantCours, Ligne(second).IdentifiantCours);
  EXPECT_EQ(Ligne(premier).NumeroCoursPere, premier);
  EXPECT_TRUE(EstCoursTemporaire(*FBase, second));

  SupprimerCoursTemporaire(*FBase, second);
  EXPECT_FALSE(TableDeBase<TXiCours>(*FBase).ArticleExiste(second));
  EXPECT_EQ(Ligne(Temporaire()).Ident, kMoinsUn - 1);
}

TEST_F(CoursTemporairesServeur, UnFilsTemporaireEstRelieASonPereEtPartAvecSesLiens) {
  ASSERT_NE(FBase, nullptr);
  const uint32_t pere = Temporaire();
  TypeCours fils = TableDeBase<TXiCours>(*FBase).NouvelArticle();
  fils.Duree = 1;
  fils.Parente = CoursFils;
  fils.NumeroCoursPere = pere;
  const uint32_t numeroFils = CreerCoursTemporaire(*FBase, fils);
  auto& liens = TableDeBase<TXiRelationCours>(*FBase);
  ASSERT_EQ(liens.RelationsDeFils(numeroFils).size(), 1u);
  SupprimerCoursTemporaire(*FBase, numeroFils);
  EXPECT_TRUE(liens.RelationsDePere(pere).empty());
}

TEST_F(CoursTemporairesServeur, LaMatiereEtLeSiteDUnCoursTemporaireChangentSeuls) {
  ASSERT_NE(FBase, nullptr);
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere ligneMatiere = matieres.NouvelArticle();
  ligneMatiere.Libelle = "Latin";
  const uint32_t latin = matieres.Creer(ligneMatiere);
  auto& sites = TableDeBase<TXiSite>(*FBase);
  TypeSite ligneSite = sites.NouvelArticle();
  ligneSite.Nom = "Annexe";
  const uint32_t annexe = sites.Creer(ligneSite);
  const uint32_t cours = Temporaire();
  const uint32_t duree = Ligne(cours).Duree;
  ModifierMatiereCoursLocal(*FBase, cours, latin);
  ModifierSiteCoursLocal(*FBase, cours, annexe);
  EXPECT_EQ(Ligne(cours).NumeroMatiere, latin);
  EXPECT_EQ(Ligne(cours).NumeroSite, annexe);
  EXPECT_EQ(Ligne(cours).Duree, duree);
}

TEST_F(CoursTemporairesServeur, SeuleLaCopieTemporaireDUnCoursChangeDeMatiere) {
  ASSERT_NE(FBase, nullptr);
  auto& table = TableDeBase<TXiCours>(*FBase);
  TypeCours ligne = table.NouvelArticle();
  ligne.Duree = 1;
  ligne.Ident = 12;
  const uint32_t ordinaire = table.TCustomXi::Creer(&ligne);
  const uint32_t matiere = table.Donnees(ordinaire).NumeroMatiere;
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere ligneMatiere = matieres.NouvelArticle();
  ligneMatiere.Libelle = "Grec";
  const uint32_t grec = matieres.Creer(ligneMatiere);
  ASSERT_NE(grec, matiere);
  TypeDomaine semaine;
  semaine.AjouterSemaine(5);
  TDiagnosticRessourcesDeCoursParSemaine diagnostic(*FBase, MatiereEx, semaine, TypeDateEffet{});
  uint32_t regarde = ordinaire;
  EXPECT_FALSE(diagnostic.RemplacerRessourceEx(regarde, MatiereEx, 0, grec, 0));
  EXPECT_EQ(table.Donnees(ordinaire).NumeroMatiere, matiere);
  regarde = diagnostic.CreerCopieTemporaire(ordinaire);
  const uint32_t copie = regarde;
  // The substitute service changes the copy's subject and keeps it.
  EXPECT_TRUE(diagnostic.RemplacerRessourceEx(regarde, MatiereEx, 0, grec, 0));
  EXPECT_EQ(regarde, copie);
  EXPECT_EQ(table.Donnees(regarde).NumeroMatiere, grec);
  // A subject that is no row is no refusal: the error reaches the caller.
  EXPECT_THROW(diagnostic.RemplacerRessourceEx(regarde, MatiereEx, 0, grec + 1000, 0),
               EExceptionArticleInexistant);
  EXPECT_FALSE(diagnostic.RemplacerRessourceEx(regarde, EleveEx, 0, 1, 0));
  // The copy is a substitute of the weeks looked at: without any there is none.
  TDiagnosticRessourcesDeCoursParSemaine sansSemaine(*FBase, MatiereEx, TypeDomaine(),
                                                     TypeDateEffet{});
  EXPECT_THROW(sansSemaine.CreerCopieTemporaire(ordinaire), EArgumentInvalide);
}

TEST_F(CoursTemporairesServeur, LeCoursDEssaiEstFaitEtLibereParLeServiceDesSubstituts) {
  ASSERT_NE(FBase, nullptr);
  ASSERT_TRUE(ServiceSubstitut(*FBase));
  TypeDomaine semaines;
  for (int32_t semaine = 3; semaine <= 9; ++semaine) semaines.AjouterSemaine(semaine);
  auto& droits = TableDeBase<TXiPrecisionDroit>(*FBase);
  const size_t droitsAvant = droits.NombreArticles();
  const TypePrecisionDroitPour pour{GPDP_Utilisateur, 4};
  TypeEnsembleGenreRessourceEtNumero refusees;
  const uint32_t cours =
      CreerCoursTmpAvecRessources(*FBase, {}, {}, true, pour, semaines, 2, refusees);
  EXPECT_EQ(Ligne(cours).Ident, kMoinsUn);
  EXPECT_EQ(Ligne(cours).StatutCours, EnseignementRemplacement);
  // Made by the service: numbered like any new course.
  EXPECT_NE(Ligne(cours).IdentifiantCours, 0u);
  EXPECT_EQ(Ligne(cours).Duree, 2u);
  EXPECT_EQ(Ligne(cours).DomainePotentiel, semaines);
  EXPECT_EQ(Ligne(cours).DomaineCours, semaines);
  const std::vector<uint32_t> siens = droits.PrecisionsDuCours(cours);
  ASSERT_EQ(siens.size(), 1u);
  EXPECT_EQ(droits.Donnees(siens.front()).Genre, GPD_SuppressionCours);
  EXPECT_EQ(droits.Donnees(siens.front()).Pour.Genre, GPDP_Utilisateur);
  EXPECT_EQ(droits.Donnees(siens.front()).Pour.NumeroPour, 4u);

  LibererSubstitutTemporaire(*FBase, cours);
  EXPECT_FALSE(TableDeBase<TXiCours>(*FBase).ArticleExiste(cours));
  EXPECT_EQ(droits.NombreArticles(), droitsAvant);
  // The service refuses a course without weeks.
  EXPECT_THROW(CreerCoursTmpAvecRessources(*FBase, {}, {}, false, {}, TypeDomaine(), 1, refusees),
               EArgumentInvalide);
}

}  // namespace
}  // namespace calvane
