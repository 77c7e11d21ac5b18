#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_Appreciation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Class 3A takes template B for the autumn period; a maths service of 3A
// with two sub-subject services (algebra, geometry); Martin is a pupil.
class RequetesAppreciationTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesAppreciationTest() {
    F3A = NouvelleClasse("3A");
    FEleve = NouvelEleve("MARTIN");
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = "Automne";
    FPeriode = Table<TXiPeriodeNotation>().Creer(periode);
    TypeBulletin bulletin = Table<TXiBulletin>().NouvelArticle();
    bulletin.Nom = "B";
    // A template that shows nothing until a case shows some columns.
    for (auto& colonne : bulletin.Appreciations) colonne.Affiche = false;
    for (auto& generale : bulletin.AppreciationsGenerales.Elements) generale.Affiche = false;
    FBulletin = Table<TXiBulletin>().Creer(bulletin);
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
    relation.NumeroClasse = F3A;
    relation.NumeroPeriodeNotation = FPeriode;
    relation.NumeroBulletin = FBulletin;
    relations.Creer(relation);

    // A teacher row written without the checks of its many references.
    TypeProfesseur prof = Table<TXiProfesseur>().NouvelArticle();
    prof.Ident = Table<TXiProfesseur>().NouvelIdent();
    prof.Nom = "P1";
    FProf = Table<TXiProfesseur>().TCustomXi::Creer(&prof);
    FMaths = NouvelleMatiere("Maths");
    FService = Service(GS_Matiere, FMaths, 0);
    FAlgebre = Service(GS_SousMatiere, SousMatiere("Algebre"), FService);
    FGeometrie = Service(GS_SousMatiere, SousMatiere("Geometrie"), FService);
  }

  TRequetesAppreciation& Appreciations() { return Requetes<TRequetesAppreciation>(); }
  TXiService& Services() { return Table<TXiService>(); }

  uint32_t SousMatiere(const char* ALibelle) {
    TypeSousMatiere sousMatiere;
    sousMatiere.NumeroMatiereMere = FMaths;
    sousMatiere.Libelle = ALibelle;
    return Table<TXiSousMatiere>().Creer(sousMatiere);
  }
  // A service of 3A; a sub-subject service names its parent.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t APere) {
    TypeService service = Services().NouvelArticle();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = FProf;
    service.NumeroClasse = F3A;
    service.IdentServicePere = APere == 0 ? 0 : Services().IdentDeNumero(APere);
    const uint32_t numero = Services().Creer(service);
    if (APere == 0) {
      service = Services().Donnees(numero);
      service.IdentServicePere = service.Ident;
      Services().Modifier(numero, service);
    }
    return numero;
  }
  void CoEnseigne(uint32_t AService) {
    TypeService service = Services().Donnees(AService);
    service.EstEnCoEnseignement = true;
    Services().Modifier(AService, service);
  }
  uint32_t Appreciation(uint32_t AService, uint32_t ARang, const char* ATexte) {
    TypeAppreciation appreciation;
    appreciation.NumeroEleve = FEleve;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = FPeriode;
    appreciation.Rang = ARang;
    appreciation.Intitule = ATexte;
    return Table<TXiAppreciation>().Creer(appreciation);
  }
  void Montrer(std::initializer_list<uint32_t> ARangs,
               std::initializer_list<TypeAppreciationGenerale> AGenerales = {}) {
    TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletin);
    for (uint32_t rang : ARangs) bulletin.Appreciations[rang - 1].Affiche = true;
    for (TypeAppreciationGenerale genre : AGenerales)
      bulletin.AppreciationsGenerales[genre].Affiche = true;
    Table<TXiBulletin>().Modifier(FBulletin, bulletin);
  }
  std::string Texte(uint32_t AService, bool AAvecSousServices, uint32_t ARang = 1) {
    return Table<TXiAppreciation>().TexteAppreciation(AService, FEleve, ARang, F3A, FPeriode,
                                                      AAvecSousServices);
  }

  uint32_t F3A = 0;
  uint32_t FEleve = 0;
  uint32_t FPeriode = 0;
  uint32_t FBulletin = 0;
  uint32_t FProf = 0;
  uint32_t FMaths = 0;
  uint32_t FService = 0;
  uint32_t FAlgebre = 0;
  uint32_t FGeometrie = 0;
};

TEST_F(RequetesAppreciationTest, AServiceWithoutTextTakesItsSubSubjectsEachAfterABlank) {
  Appreciation(FAlgebre, 1, "A");
  Appreciation(FGeometrie, 1, "B");
  EXPECT_EQ(Texte(FService, true), " A B");
  EXPECT_EQ(Texte(FService, false), "");
  Appreciation(FService, 1, "  Bien \r\n");
  EXPECT_EQ(Texte(FService, true), "Bien") << "its own trimmed text when not co-taught";
  CoEnseigne(FService);
  EXPECT_EQ(Texte(FService, true), "Bien A B");
}

TEST_F(RequetesAppreciationTest, AppraisalsDifferingByRankCoexistButNotTwiceTheSameKey) {
  Appreciation(FService, 1, "Un");
  EXPECT_NE(Appreciation(FService, 2, "Deux"), 0u);
  EXPECT_ANY_THROW(Appreciation(FService, 2, "Encore"));
  EXPECT_EQ(Texte(FService, false, 2), "Deux");
}

TEST_F(RequetesAppreciationTest, TheTemplateChoosesTheColumnsAndGeneralAppraisalsShown) {
  Appreciation(FService, 1, "Un");
  Appreciation(FService, 2, "Deux");
  Appreciation(0, AG_Assiduite + 1, "Assidu");
  Appreciation(0, AG_Globale + 1, "Global");
  auto& requetes = Appreciations();
  EXPECT_EQ(requetes.TexteAppreciationsDuService(FService, FEleve, F3A, FPeriode, false), "");
  EXPECT_EQ(requetes.TexteAppreciationsGenerales(FEleve, F3A, FPeriode), "");
  Montrer({2}, {AG_Globale, AG_Autonomie});
  EXPECT_EQ(requetes.TexteAppreciationsDuService(FService, FEleve, F3A, FPeriode, false), " Deux");
  EXPECT_EQ(requetes.TexteAppreciationsGenerales(FEleve, F3A, FPeriode), "  Global")
      << "autonomy is shown without text, then the overall appraisal";
  Montrer({1, 3}, {AG_Assiduite});
  EXPECT_EQ(requetes.TexteAppreciationsDuService(FService, FEleve, F3A, FPeriode, false),
            " Un Deux ");
  EXPECT_EQ(requetes.TexteAppreciationsGenerales(FEleve, F3A, FPeriode), " Assidu  Global");
  EXPECT_EQ(requetes.TexteAppreciationsDuService(FService, FEleve, F3A, 999, false), "")
      << "no template for another period";
}

TEST_F(RequetesAppreciationTest, APupilsAppraisalsOfAServiceAndItsFamily) {
  EXPECT_FALSE(Appreciations().ServiceAvecAppreciations(FService));
  const uint32_t propre = Appreciation(FService, 1, "Un");
  const uint32_t algebre = Appreciation(FAlgebre, 1, "A");
  TypeEnsembleCardinal liste;
  Appreciations().AppreciationsDeLEleveSurService(FEleve, FService, false, liste);
  EXPECT_EQ(liste.Items(), Numeros{propre});
  Appreciations().AppreciationsDeLEleveSurService(FEleve, FService, true, liste);
  EXPECT_EQ(liste.Items(), (Numeros{propre, algebre}));
  EXPECT_TRUE(Appreciations().ServiceAvecAppreciations(FGeometrie))
      << "through its subject-level service";
  EXPECT_FALSE(Appreciations().ServiceAvecAppreciations(999));
}

TEST_F(RequetesAppreciationTest, AYearlyAppraisalMarksTheFamilyOfItsService) {
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "3e";
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "Mathematiques";
  TypeAppreciationAnnuelle annuelle = Table<TXiAppreciationAnnuelle>().NouvelArticle();
  annuelle.NumeroEleve = FEleve;
  annuelle.NumeroNiveau = Table<TXiNiveau>().Creer(niveau);
  annuelle.NumeroMetaMatiere = Table<TXiMetaMatiere>().Creer(meta);
  annuelle.NumeroService = FGeometrie;
  annuelle.Libelle = "Progres";
  const uint32_t numero = Table<TXiAppreciationAnnuelle>().Creer(annuelle);
  EXPECT_TRUE(Appreciations().ServiceAvecAppreciations(FService));
  TypeEnsembleCardinal liste;
  Appreciations().AppreciationsAnnuellesDeLEleveSurService(FEleve, FService, true, liste);
  EXPECT_EQ(liste.Items(), Numeros{numero});
  Appreciations().AppreciationsAnnuellesDeLEleveSurService(FEleve, FService, false, liste);
  EXPECT_TRUE(liste.Items().empty());
}

}  // namespace
}  // namespace calvane
