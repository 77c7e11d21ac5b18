#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/ServiceRelationClassePP.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tables/classes/RuzTableMrv_Classe.h"
#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/tables/classes/ClassesStockeesEssai.h"

namespace calvane {
namespace {

using essai::ImageClasses;
using essai::LigneClasseAvant2400;
using essai::TBaseEtImage;
using essai::TReferencesClasse;

std::string LecteurClasse(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

struct TCasLecteursClasse {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;      // empty: no stored table
  const char* Historique;  // empty: no stored table
};

class LecteursClasses : public testing::TestWithParam<TCasLecteursClasse> {};

TEST_P(LecteursClasses, SelonProduitEtVersion) {
  const TCasLecteursClasse& cas = GetParam();
  TBaseEtImage image = ImageClasses(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurClasse(image, "CLASSE"), cas.Classe);
  EXPECT_EQ(LecteurClasse(image, "CLASSEHISTORIQUE"), cas.Historique);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursClasses,
    testing::Values(
        TCasLecteursClasse{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, "", ""},
        TCasLecteursClasse{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzClasseAvant2400", "TRuzClasseHistorique"},
        TCasLecteursClasse{"Zav15", PQS_ZAV, {15, 0, 0, 0}, "TRuzClasseAvant2400", ""},
        TCasLecteursClasse{
            "Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzClasseAvant2400", "TRuzClasseHistorique"},
        TCasLecteursClasse{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "TRuzClasseAvant2400", ""},
        TCasLecteursClasse{
            "Calvane23", PQS_CALVANE, {23, 9, 9, 9}, "TRuzClasseAvant2400", "TRuzClasseHistorique"},
        TCasLecteursClasse{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzClasse", "TRuzClasseHistorique"},
        TCasLecteursClasse{
            "Ov3", PQS_OV, {3, 0, 0, 0}, "TRuzClasseAvant2400", "TRuzClasseHistorique"}),
    [](const testing::TestParamInfo<TCasLecteursClasse>& AInfo) { return AInfo.param.Nom; });

// A 23.x base: the class whose principal teachers are 0 and 57 gets one
// relation and a level; the empty class gets neither and becomes the table's
// empty class.
TEST(ClassesStockees, BlocDeBase23RecreeLesProfesseursPrincipaux) {
  TBaseEtImage image = ImageClasses({23, 0, 0, 0});
  const TReferencesClasse references(image);
  const Octets bloc = Entier(12) + Entier(2) + Octets{'A', 'r', 'T', 'i'} +
                      LigneClasseAvant2400(11, 0, "2nde A", 0, 0, 57) + Octets{'A', 'r', 'T', 'i'} +
                      LigneClasseAvant2400(12, 1, "", 0, 0, 0);
  const TRef<IErreur> erreur = image.LireBloc("CLASSE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  auto& classes = image.Base->Table<TXiClasse>();
  const uint32_t classe = classes.NumeroDIdent(11);
  const uint32_t vide = classes.NumeroDIdent(12);
  ASSERT_NE(classe, 0u);
  ASSERT_NE(vide, 0u);
  const TypeClasse& lue = classes.Donnees(classe);
  EXPECT_EQ(lue.Nom, "2nde A");
  EXPECT_EQ(lue.Effectif, 28u);
  EXPECT_EQ(lue.Couleur, 0x00FF8000);
  EXPECT_EQ(lue.NumeroEtablissementBase, references.EtablissementBase);
  EXPECT_EQ(lue.NumeroContraintes, references.Contraintes);
  EXPECT_TRUE(lue.RelevePersonnalise);
  EXPECT_FALSE(lue.BulletinPersonnalise);
  EXPECT_TRUE(lue.PublierSaisieOrientations[0]);
  EXPECT_FALSE(lue.PublierSaisieOrientations[1]);
  EXPECT_TRUE(lue.PublierSaisieOrientations[2]);
  EXPECT_EQ(lue.DatePublierBrevet, 45000.0);
  EXPECT_EQ(lue.SuffixePourGroupe, "-g");
  EXPECT_TRUE(lue.Visible);
  EXPECT_EQ(classes.NumeroClasseVide, vide);

  auto& relations = image.Base->Table<TXiRelationClassePP>();
  EXPECT_EQ(relations.ProfesseursPrincipauxDeClasse(classe),
            std::vector<uint32_t>{references.Professeur});
  EXPECT_TRUE(relations.ProfesseursPrincipauxDeClasse(vide).empty());
  EXPECT_EQ(relations.NombreArticles(), 1);

  auto* table = dynamic_cast<TRuzClasseAvant2400*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  const std::vector<std::string> attendu = {"InitialiserNiveau " + std::to_string(classe) + " 0",
                                            "CreerRelationClassePP " + std::to_string(classe) +
                                                " " + std::to_string(references.Professeur)};
  EXPECT_EQ(table->Services().Journal(), attendu);
}

// A principal teacher that no longer exists gives the reference error; the
// other one is still related.
TEST(ClassesStockees, ProfesseurPrincipalInconnuEstIgnore) {
  TBaseEtImage image = ImageClasses({23, 5, 0, 0});
  const TReferencesClasse references(image);
  auto* table = dynamic_cast<TRuzClasseAvant2400*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->ActionPP, nullptr);
  TypeClasse classe = references.NouvelleClasse(image, "1ere B");
  const uint32_t numero = image.Base->Table<TXiClasse>().Creer(classe);
  table->ActionPP->Init();
  table->ActionPP->SetInfos(99, 57);
  EXPECT_EQ(table->ActionPP->IdentsNumerosPP(), (std::vector<uint32_t>{99, 57}));
  TRef<IErreur> erreur;
  table->ActionPP->DoExecuter(numero, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(image.Base->Table<TXiRelationClassePP>().ProfesseursPrincipauxDeClasse(numero),
            std::vector<uint32_t>{references.Professeur});
  // Disarmed, it does nothing.
  table->ActionPP->Init();
  TRef<IErreur> rien;
  table->ActionPP->DoExecuter(numero, rien);
  EXPECT_FALSE(rien);
  EXPECT_EQ(image.Base->Table<TXiRelationClassePP>().NombreArticles(), 1);
}

// A relation the table refuses ends the loop with the class's message.
TEST(ClassesStockees, EchecDeRelationDonneLeMessageDeLaClasse) {
  TBaseEtImage image = ImageClasses({23, 0, 0, 0});
  const TReferencesClasse references(image);
  auto* table = dynamic_cast<TRuzClasseAvant2400*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  table->ActionPP->Init();
  table->ActionPP->SetInfos(57, 0);
  // No class 999: the relation would refer to nothing.
  TRef<IErreur> erreur;
  table->ActionPP->DoExecuter(999, erreur);
  EXPECT_NE(essai::Messages(erreur).find(
                "Erreur à la récupération des professeurs principaux de la classe No 999"),
            std::string::npos)
      << essai::Messages(erreur);
  EXPECT_EQ(image.Base->Table<TXiRelationClassePP>().NombreArticles(), 0);
}

// The level and the transcript model: mandatory only for a replayed
// modification of a class other than the empty one.
struct TCasNiveauClasse {
  const char* Nom;
  uint8_t Mode;
  TypeOrigineCreationClasse Origine;
  bool Erreur;
};

class NiveauClasse : public testing::TestWithParam<TCasNiveauClasse> {};

TEST_P(NiveauClasse, ObligatoireSelonLeMode) {
  const TCasNiveauClasse& cas = GetParam();
  TBaseEtImage image = ImageClasses({24, 0, 0, 0});
  const TReferencesClasse references(image);
  auto* table = dynamic_cast<TRuzClasse*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  TypeRuzClasse ruz;
  ruz.Ident = 40;
  ruz.OrigineCreation = cas.Origine;
  ruz.IdentEtablissementBase = 500;
  ruz.IdentContraintes = 600;
  TypeClasse article;
  article.EstExtrait = true;
  article.EstExtraitPostBac = true;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, cas.Mode, erreur);
  EXPECT_EQ(static_cast<bool>(erreur), cas.Erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.NumeroNiveau, 0u);
  EXPECT_TRUE(article.Visible);
  EXPECT_TRUE(article.EstExtrait);
  EXPECT_EQ(article.EstExtraitPostBac, cas.Mode != TRuzXiMrv::kModeLecture);
  ruz.IdentNiveau = 700;
  table->ConvertirDepuisRuz(ruz, article, cas.Mode, erreur);
  EXPECT_EQ(article.NumeroNiveau, references.Niveau);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NiveauClasse,
    testing::Values(
        TCasNiveauClasse{"Lecture", TRuzXiMrv::kModeLecture, OCCL_Utilisateur, false},
        TCasNiveauClasse{"Modification", TRuzXiMrv::kModeModification, OCCL_Utilisateur, true},
        TCasNiveauClasse{"ModificationVide", TRuzXiMrv::kModeModification, OCCL_Vide, false}),
    [](const testing::TestParamInfo<TCasNiveauClasse>& AInfo) { return AInfo.param.Nom; });

// The current record: the colour is stored before the constraints.
TEST(ClassesStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImageClasses({24, 0, 0, 0});
  const TReferencesClasse references(image);
  auto* table = dynamic_cast<TRuzClasse*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  TypeClasse article;
  article.Ident = 8;
  article.Nom = "6A";
  article.GenreNotation = Trimestrielle;
  article.NumeroNiveau = references.Niveau;
  article.Effectif = 3;
  article.NumeroEtablissementBase = references.EtablissementBase;
  article.NumeroContraintes = references.Contraintes;
  article.Couleur = 0x00112233;
  article.PublierSaisieOrientations[2] = true;
  article.PublierCompetence = true;
  article.SuffixePourGroupe = "x";
  TypeRuzClasse ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzClasse>().Ecrire(formateur, &ruz);
  const Octets attendu =
      Entier(8) + Octets{0} + Chaine("6A") + Entier(0) + Octets{1} + Entier(700) + Octets{0, 0} +
      Entier(0) + Entier(0) + Chaine("") + Entier(3) + Entier(0) + Chaine("") + Entier(500) +
      Octets{0x33, 0x22, 0x11, 0x00} + Entier(600) + Octets(48, 0) + Octets{0, 0, 1} + Octets{0} +
      Octets(8, 0) + Octets{1} + Octets(8, 0) + Entier(0) + Chaine("x");
  EXPECT_EQ(Contenu(flux), attendu);
}

// The empty class: found by origin, else a user's class with an empty name
// is adopted, else one is created; nothing changes when creation is forbidden.
struct TCasClasseVide {
  const char* Nom;
  bool AvecClasseVide;
  bool AvecClasseSansNom;
  bool CreationInterdite;
  bool Resultat;     // a class becomes the empty class
  bool Creation;     // one was created
  bool OrigineVide;  // the result carries OCCL_Vide afterwards
};

class ClasseVide : public testing::TestWithParam<TCasClasseVide> {};

TEST_P(ClasseVide, AssureeSelonLaBase) {
  const TCasClasseVide& cas = GetParam();
  TBaseEtImage image = ImageClasses({24, 0, 0, 0});
  const TReferencesClasse references(image);
  auto& classes = image.Base->Table<TXiClasse>();
  ASSERT_NE(classes.Creer(references.NouvelleClasse(image, "5C")), 0u);
  uint32_t existante = 0;
  if (cas.AvecClasseVide || cas.AvecClasseSansNom) {
    TypeClasse classe = references.NouvelleClasse(image, cas.AvecClasseVide ? "renommee" : "");
    classe.OrigineCreation = cas.AvecClasseVide ? OCCL_Vide : OCCL_Utilisateur;
    existante = classes.Creer(classe);
  }
  const int32_t avant = classes.NombreArticles();
  TGestionnaireArticlesInitiauxClasse gestionnaire(classes, *image.Ruz);
  gestionnaire.CreerArticlesPrealables(cas.CreationInterdite);
  EXPECT_EQ(classes.NumeroClasseVide != 0, cas.Resultat);
  EXPECT_EQ(classes.NombreArticles(), avant + (cas.Creation ? 1 : 0));
  EXPECT_EQ(gestionnaire.Services().Journal().size(), cas.Creation ? 1u : 0u);
  if (existante != 0) {
    EXPECT_EQ(classes.NumeroClasseVide, existante);
  }
  if (classes.NumeroClasseVide != 0) {
    EXPECT_EQ(classes.Donnees(classes.NumeroClasseVide).OrigineCreation == OCCL_Vide,
              cas.OrigineVide);
    EXPECT_EQ(classes.Donnees(classes.NumeroClasseVide).Nom, cas.AvecClasseVide ? "renommee" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClasseVide,
    testing::Values(TCasClasseVide{"ParOrigine", true, false, false, true, false, true},
                    TCasClasseVide{"ParOrigineInterdite", true, false, true, true, false, true},
                    TCasClasseVide{"SansNomAdoptee", false, true, false, true, false, true},
                    TCasClasseVide{"SansNomInterdite", false, true, true, true, false, false},
                    TCasClasseVide{"Creee", false, false, false, true, true, true},
                    TCasClasseVide{"AucuneInterdite", false, false, true, false, false, false}),
    [](const testing::TestParamInfo<TCasClasseVide>& AInfo) { return AInfo.param.Nom; });

// The older reader gives a level to a class read without one, not to the
// empty class nor to a class that has one.
TEST(ClassesStockees, NiveauInitialiseSaufClasseVide) {
  TBaseEtImage image = ImageClasses({23, 0, 0, 0});
  auto* table = dynamic_cast<TRuzClasseAvant2400*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  TypeRuzClasseAvant2400 ruz;
  struct {
    TypeOrigineCreationClasse Origine;
    uint32_t Niveau;
    bool Initialise;
  } const cas[] = {
      {OCCL_Utilisateur, 0, true}, {OCCL_Vide, 0, false}, {OCCL_Utilisateur, 3, false}};
  uint32_t numero = 20;
  for (const auto& c : cas) {
    TypeClasse article;
    article.OrigineCreation = c.Origine;
    article.NumeroNiveau = c.Niveau;
    const size_t avant = table->Services().Journal().size();
    TRef<IErreur> erreur;
    table->ApresCreationArticleLu(ruz, ++numero, erreur, article);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(table->Services().Journal().size(), avant + (c.Initialise ? 1 : 0)) << numero;
  }
}

TEST(ClassesStockees, ClasseHistoriqueOctetsEtNiveauDisparu) {
  TBaseEtImage image = ImageClasses({24, 0, 0, 0});
  const TReferencesClasse references(image);
  auto* table =
      dynamic_cast<TRuzClasseHistorique*>(image.Ruz->GetRuzDonneeParNom("CLASSEHISTORIQUE"));
  ASSERT_NE(table, nullptr);
  const Octets ligne = Entier(4) + Chaine("3e B") + Entier(700);
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzClasseHistorique ruz;
  TSerialiseurArticle::De<TypeRuzClasseHistorique>().Lire(lecture, &ruz);
  TypeClasseHistorique article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Nom, "3e B");
  EXPECT_EQ(article.NumeroNiveau, references.Niveau);
  ruz.IdentNiveau = 701;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(article.NumeroNiveau, 0u);
}

// A class service that records its calls and makes the class on the table,
// or answers a number of no row.
class TServiceClasseEssai : public TObjetInterfacable, public TServiceClasseNonApplicable {
  CALVANE_CLASSE(TServiceClasseEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceClasse)

 public:
  TServiceClasseEssai(TXiClasse& AClasses, uint32_t AContraintes)
      : FClasses(AClasses), FContraintes(AContraintes) {}
  void Creer(const std::string& ANom, bool ACreationClasseParDefaut,
             uint32_t& ANumeroCree) override {
    Appels.push_back("Creer [" + ANom + "] " + std::to_string(ACreationClasseParDefaut));
    if (SansLigne) {
      ANumeroCree = 4242;
      return;
    }
    TypeClasse classe = FClasses.NouvelArticle();
    classe.Nom = ANom;
    classe.NumeroContraintes = FContraintes;
    ANumeroCree = FClasses.Creer(classe);
  }
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>&, uint32_t,
                                                TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierMaquetteReleve(uint32_t, uint32_t) override {}
  void InitialiserNiveau(uint32_t ANumeroClasse, bool AAvecRepercutionSurGroupe) override {
    Appels.push_back("InitialiserNiveau " + std::to_string(ANumeroClasse) + " " +
                     std::to_string(AAvecRepercutionSurGroupe));
  }
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  TXiClasse& FClasses;
  uint32_t FContraintes;
};

// A principal-teacher service that records its calls and makes the relation
// on the table, or answers a number of no row.
class TServiceRelationClassePPEssai : public TObjetInterfacable,
                                      public TServiceRelationClassePPNonApplicable {
  CALVANE_CLASSE(TServiceRelationClassePPEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationClassePP)

 public:
  explicit TServiceRelationClassePPEssai(TXiRelationClassePP& ARelations)
      : FRelations(ARelations) {}
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    Appels.push_back(std::to_string(ANumeroClasse) + " " + std::to_string(ANumeroProfesseur));
    if (SansLigne) {
      ANumeroCree = 4242;
      return;
    }
    TypeRelationClassePP relation = FRelations.NouvelArticle();
    relation.NumeroClasse = ANumeroClasse;
    relation.NumeroProfesseur = ANumeroProfesseur;
    ANumeroCree = FRelations.Creer(relation);
  }
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  TXiRelationClassePP& FRelations;
};

// With the base's class and principal-teacher services, a 23.x block asks
// them: a level for the class read without one (not for the empty class), one
// relation for the principal teachers 0 and 57; the tables are not changed
// behind the services' back.
TEST(ClassesStockees, BlocDeBase23ParLesServicesDeLaBase) {
  TBaseEtImage image = ImageClasses({23, 0, 0, 0});
  const TReferencesClasse references(image);
  auto& classes = image.Base->Table<TXiClasse>();
  auto& relations = image.Base->Table<TXiRelationClassePP>();
  essai::TServicesBaseEssai services(*image.Base);
  const TRef<TServiceClasseEssai> serviceClasse =
      Creer<TServiceClasseEssai>(classes, references.Contraintes);
  const TRef<TServiceRelationClassePPEssai> servicePP =
      Creer<TServiceRelationClassePPEssai>(relations);
  services.Ajouter<IServiceClasse>(serviceClasse);
  services.Ajouter<IServiceRelationClassePP>(servicePP);
  const Octets bloc = Entier(12) + Entier(2) + Octets{'A', 'r', 'T', 'i'} +
                      LigneClasseAvant2400(11, 0, "2nde A", 0, 0, 57) + Octets{'A', 'r', 'T', 'i'} +
                      LigneClasseAvant2400(12, 1, "", 0, 0, 0);
  const TRef<IErreur> erreur = image.LireBloc("CLASSE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  const uint32_t classe = classes.NumeroDIdent(11);
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(classes.NumeroClasseVide, classes.NumeroDIdent(12));
  EXPECT_EQ(serviceClasse->Appels,
            std::vector<std::string>{"InitialiserNiveau " + std::to_string(classe) + " 0"});
  EXPECT_EQ(servicePP->Appels, std::vector<std::string>{std::to_string(classe) + " " +
                                                        std::to_string(references.Professeur)});
  EXPECT_EQ(relations.ProfesseursPrincipauxDeClasse(classe),
            std::vector<uint32_t>{references.Professeur});
  EXPECT_EQ(relations.NombreArticles(), 1);
}

// A relation service answering a number of no row is a failed relation: the
// class's message, not a dangling relation.
TEST(ClassesStockees, RelationPPSansLigneParLeServiceEstUnEchec) {
  TBaseEtImage image = ImageClasses({23, 0, 0, 0});
  const TReferencesClasse references(image);
  auto& classes = image.Base->Table<TXiClasse>();
  essai::TServicesBaseEssai services(*image.Base);
  const TRef<TServiceRelationClassePPEssai> servicePP =
      Creer<TServiceRelationClassePPEssai>(image.Base->Table<TXiRelationClassePP>());
  servicePP->SansLigne = true;
  services.Ajouter<IServiceRelationClassePP>(servicePP);
  auto* table = dynamic_cast<TRuzClasseAvant2400*>(image.Ruz->GetRuzDonneeParNom("CLASSE"));
  ASSERT_NE(table, nullptr);
  const uint32_t numero = classes.Creer(references.NouvelleClasse(image, "1ere C"));
  table->ActionPP->Init();
  table->ActionPP->SetInfos(57, 0);
  TRef<IErreur> erreur;
  table->ActionPP->DoExecuter(numero, erreur);
  EXPECT_EQ(servicePP->Appels.size(), 1u);
  EXPECT_NE(essai::Messages(erreur).find("professeurs principaux de la classe No " +
                                         std::to_string(numero)),
            std::string::npos)
      << essai::Messages(erreur);
}

// The empty class asked of the class service (empty name, default-class flag)
// becomes the table's empty class; an answer that names no row leaves none.
TEST(ClassesStockees, ClasseVideParLeService) {
  for (const bool sansLigne : {false, true}) {
    SCOPED_TRACE(sansLigne);
    TBaseEtImage image = ImageClasses({24, 0, 0, 0});
    const TReferencesClasse references(image);
    auto& classes = image.Base->Table<TXiClasse>();
    ASSERT_NE(classes.Creer(references.NouvelleClasse(image, "5C")), 0u);
    essai::TServicesBaseEssai services(*image.Base);
    const TRef<TServiceClasseEssai> service =
        Creer<TServiceClasseEssai>(classes, references.Contraintes);
    service->SansLigne = sansLigne;
    services.Ajouter<IServiceClasse>(service);
    TGestionnaireArticlesInitiauxClasse gestionnaire(classes, *image.Ruz);
    gestionnaire.CreerArticlesPrealables(false);
    EXPECT_EQ(service->Appels, std::vector<std::string>{"Creer [] 1"});
    if (sansLigne) {
      EXPECT_EQ(classes.NumeroClasseVide, 0u);
      EXPECT_EQ(classes.NombreArticles(), 1);
      continue;
    }
    ASSERT_NE(classes.NumeroClasseVide, 0u);
    EXPECT_EQ(classes.Donnees(classes.NumeroClasseVide).OrigineCreation, OCCL_Vide);
    EXPECT_EQ(classes.Donnees(classes.NumeroClasseVide).Nom, "");
    EXPECT_EQ(classes.NombreArticles(), 2);
  }
}

}  // namespace
}  // namespace calvane
