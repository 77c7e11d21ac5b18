#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/ServiceFiliere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/ServiceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/niveaux/RuzTableMrv_Filiere.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageFilieres(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("FILIERE")});
}

struct TCasLecteursFilieres {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Lecteur;
  bool Convertisseur;
};

class LecteursFilieres : public testing::TestWithParam<TCasLecteursFilieres> {};

TEST_P(LecteursFilieres, SelonProduitEtVersion) {
  const TCasLecteursFilieres& cas = GetParam();
  TBaseEtImage image = ImageFilieres(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("FILIERE");
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Lecteur);
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(TLecteurFilieresOfficielles::kNom),
            cas.Convertisseur);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursFilieres,
    testing::Values(
        TCasLecteursFilieres{"Zav19", PQS_ZAV, {19, 0, 0, 0}, "", false},
        TCasLecteursFilieres{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzFiliereMrvAvant24", true},
        TCasLecteursFilieres{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzFiliereMrvAvant24", true},
        TCasLecteursFilieres{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzFiliere", true}),
    [](const testing::TestParamInfo<TCasLecteursFilieres>& AInfo) { return AInfo.param.Nom; });

Octets LigneFiliereEssai(uint32_t AIdent, uint8_t AOrigine, const char* ALibelle) {
  return Entier(static_cast<int32_t>(AIdent)) + Octets{AOrigine} + Octets{1} + Chaine(ALibelle) +
         Chaine(ALibelle) + Octets{1};
}

// A 23.x base: the renamed curricula get today's labels, the others keep
// what they had.
TEST(FilieresStockees, RenommageAvant24) {
  TBaseEtImage image = ImageFilieres({23, 0, 0, 0});
  const struct {
    uint32_t Ident;
    uint8_t Origine;
    const char* Lu;
    const char* Attendu;
  } cas[] = {{1, 12, "1ère STI (ancien)", "1ère STI2D"},
             {2, 13, "1ère STL (ancien)", "1ère STL (ancien)"},
             {3, 24, "Term. STD2A", "Terminale STD2A"},
             {4, 0, "Option théâtre", "Option théâtre"}};
  Octets bloc = Entier(4) + Entier(static_cast<int32_t>(std::size(cas)));
  for (const auto& c : cas)
    bloc = bloc + Octets{'A', 'r', 'T', 'i'} + LigneFiliereEssai(c.Ident, c.Origine, c.Lu);
  const TRef<IErreur> erreur = image.LireBloc("FILIERE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& filieres = image.Base->Table<TXiFiliere>();
  for (const auto& c : cas) {
    const uint32_t numero = filieres.NumeroDIdent(c.Ident);
    ASSERT_NE(numero, 0u) << c.Ident;
    EXPECT_EQ(filieres.Donnees(numero).LibelleCourt, c.Attendu) << c.Ident;
    EXPECT_EQ(filieres.Donnees(numero).LibelleLong, c.Attendu) << c.Ident;
    EXPECT_EQ(filieres.Donnees(numero).OrigineCreation, c.Origine) << c.Ident;
  }
}

TEST(FilieresStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImageFilieres({24, 0, 0, 0});
  const Octets ligne = LigneFiliereEssai(6, 41, "1ère STMG");
  const Octets bloc = Entier(6) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("FILIERE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& filieres = image.Base->Table<TXiFiliere>();
  const uint32_t numero = filieres.NumeroDIdent(6);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(filieres.Donnees(numero).Genre, Lycee);
  EXPECT_TRUE(filieres.Donnees(numero).Visible);
}

// A new base gets the 42 curricula; a user "1ère STMG" of kind lycée is
// adopted; with creation forbidden nothing is made nor adopted.
TEST(FilieresStockees, FilieresPredefinies) {
  const struct {
    const char* Nom;
    bool CreationInterdite;
    int32_t Lignes;
  } cas[] = {{"Permise", false, 42}, {"Interdite", true, 1}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImageFilieres({24, 0, 0, 0});
    auto& filieres = image.Base->Table<TXiFiliere>();
    TypeFiliere stmg = filieres.NouvelArticle();
    stmg.Genre = Lycee;
    stmg.LibelleCourt = "1ère STMG";
    const uint32_t numeroStmg = filieres.Creer(stmg);
    TGestionnaireArticlesInitiauxFiliere gestionnaire(filieres);
    gestionnaire.CreerArticlesSysteme(c.CreationInterdite);
    EXPECT_EQ(filieres.NombreArticles(), c.Lignes) << c.Nom;
    EXPECT_EQ(filieres.Donnees(numeroStmg).OrigineCreation,
              c.CreationInterdite ? OCF_Utilisateur : OCF_Pre_Lycee_1ereSTMG)
        << c.Nom;
    if (c.CreationInterdite) continue;
    const struct {
      TypeOrigineCreationFiliere Origine;
      TypeGenreFiliere Genre;
      const char* Libelle;
    } attendues[] = {
        {OCF_Pre_College_6eme, College, "6ème"},
        {OCF_Pre_College_Segpa, College, "Total des SEGPA"},
        {OCF_Pre_Lycee_2ndDetermination, Lycee, "Seconde de détermination"},
        {OCF_Pre_Lycee_TerST2DA, Lycee, "Terminale STD2A"},
        {OCF_Pre_Pro_CAP1Production, Professionnel, "1ère année de CAP (en 2 ans) production"},
        {OCF_Pre_Pro_AutresPro, Professionnel, "Autres niveaux de second cycle professionnel"},
        {OCF_Pre_Lycee_TermSTMG, Lycee, "Terminale STMG"}};
    for (const auto& a : attendues) {
      const uint32_t numero = filieres.FiliereDOrigine(a.Origine);
      ASSERT_NE(numero, 0u) << a.Libelle;
      EXPECT_EQ(filieres.Donnees(numero).Genre, a.Genre) << a.Libelle;
      EXPECT_EQ(filieres.Donnees(numero).LibelleCourt, a.Libelle);
      EXPECT_EQ(filieres.Donnees(numero).LibelleLong, "");
    }
  }
}

// A booklet teaching of a course of study and meta-subject of its own.
void CreerEnseignement(TBaseXi& ABase, const char* ALibelle) {
  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  TypeFiliere filiere = filieres.NouvelArticle();
  filiere.LibelleCourt = ALibelle;
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  TypeMetaMatiere metaMatiere = metaMatieres.NouvelArticle();
  metaMatiere.Libelle = ALibelle;
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(ABase);
  TypeEnseignementLivretScolaire enseignement = enseignements.NouvelArticle();
  enseignement.NumeroFiliere = filieres.Creer(filiere);
  enseignement.NumeroMetaMatiere = metaMatieres.Creer(metaMatiere);
  enseignements.Creer(enseignement);
}

// Fills the booklet teachings when asked, or fails, and counts the calls.
class TServiceLivretScolaireEssai : public TObjetInterfacable,
                                    public virtual IServiceLivretScolaire {
  CALVANE_CLASSE(TServiceLivretScolaireEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceLivretScolaire)

 public:
  explicit TServiceLivretScolaireEssai(TBaseXi& ABase) : FBase(ABase) {}
  void SynchroniserBaseDepuisXml() override {
    ++Appels;
    if (Echouer) throw std::runtime_error("liste officielle absente");
    CreerEnseignement(FBase, "Officielle");
  }
  void AjouterAutresEnseignements() override {}
  int Appels = 0;
  bool Echouer = false;

 private:
  TBaseXi& FBase;
};

// The booklet teachings are asked of the booklet service only when the
// table is empty; its failure is no error of the load, and a base without
// the service keeps the table empty.
TEST(FilieresStockees, EnseignementsLivretSynchronisesSiVides) {
  const struct {
    const char* Nom;
    bool DejaRemplie;
    bool AvecService;
    bool Echouer;
    int Appels;
    int32_t Lignes;
  } cas[] = {{"Vide", false, true, false, 1, 1},
             {"VideEchec", false, true, true, 1, 0},
             {"DejaRemplie", true, true, false, 0, 1},
             {"SansService", false, false, false, 0, 0}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImageFilieres({23, 0, 0, 0});
    auto& enseignements = image.Base->Table<TXiEnseignementLivretScolaire>();
    if (c.DejaRemplie) CreerEnseignement(*image.Base, "Existante");
    auto* convertisseur = dynamic_cast<TLecteurFilieresOfficielles*>(
        image.Ruz->Convertisseurs()->Get(TLecteurFilieresOfficielles::kNom));
    ASSERT_NE(convertisseur, nullptr);
    essai::TServicesBaseEssai services(*image.Base);
    const TRef<TServiceLivretScolaireEssai> service =
        Creer<TServiceLivretScolaireEssai>(*image.Base);
    service->Echouer = c.Echouer;
    if (c.AvecService) services.Ajouter<IServiceLivretScolaire>(service);
    TRef<IErreur> erreur;
    convertisseur->Executer(erreur);
    EXPECT_FALSE(erreur) << c.Nom;
    EXPECT_EQ(service->Appels, c.Appels) << c.Nom;
    EXPECT_EQ(enseignements.NombreArticles(), c.Lignes) << c.Nom;
    EXPECT_EQ(convertisseur->Journal().size(), static_cast<size_t>(c.Appels)) << c.Nom;
  }
}

// Creates curricula in the table, refusing one label and answering a number
// of no row for another.
class TServiceFiliereEssai : public TObjetInterfacable, public TServiceFiliereNonApplicable {
  CALVANE_CLASSE(TServiceFiliereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFiliere)

 public:
  explicit TServiceFiliereEssai(TXiFiliere& AFilieres) : FFilieres(AFilieres) {}
  void ModifierLibelleCourt(uint32_t, const std::string&) override {}
  void Creer(TypeGenreFiliere AGenre, const std::string& ALibelleCourt,
             const std::string& ALibelleLong, uint32_t& ANumeroCree) override {
    Appels.push_back(std::to_string(AGenre) + " " + ALibelleCourt + "|" + ALibelleLong);
    if (ALibelleCourt == Refuse) throw Exception("refus");
    if (ALibelleCourt == SansLigne) {
      ANumeroCree = 9999;
      return;
    }
    TypeFiliere filiere = FFilieres.NouvelArticle();
    filiere.Genre = AGenre;
    filiere.LibelleCourt = ALibelleCourt;
    filiere.LibelleLong = "par le service";
    ANumeroCree = FFilieres.Creer(filiere);
  }
  std::vector<std::string> Appels;
  std::string Refuse;
  std::string SansLigne;

 private:
  TXiFiliere& FFilieres;
};

// With the base's curriculum service, missing curricula are asked of it
// with their kind and short label: a refused one is missing, a number of no
// row is given no origin, the others are made and given their origin.
TEST(FilieresStockees, FilieresPredefiniesParLeService) {
  TBaseEtImage image = ImageFilieres({24, 0, 0, 0});
  auto& filieres = image.Base->Table<TXiFiliere>();
  TypeFiliere sixieme = filieres.NouvelArticle();
  sixieme.Genre = College;
  sixieme.LibelleCourt = "6ème";
  const uint32_t numeroSixieme = filieres.Creer(sixieme);
  essai::TServicesBaseEssai services(*image.Base);
  const TRef<TServiceFiliereEssai> service = Creer<TServiceFiliereEssai>(filieres);
  service->Refuse = "1ère STL";
  service->SansLigne = "Terminale STMG";
  services.Ajouter<IServiceFiliere>(service);
  // The manager that the stored table registered with the base.
  image.Base->InitialiserArticles(&TXiFiliere::ClasseStatique(), false);
  // The user's "6ème" is adopted: 41 curricula are asked for.
  ASSERT_EQ(service->Appels.size(), 41u);
  EXPECT_EQ(service->Appels.front(), "0 5ème|");
  EXPECT_EQ(service->Appels[11], "1 1ère STL|");
  EXPECT_EQ(service->Appels.back(), "1 Terminale STMG|");
  EXPECT_EQ(filieres.FiliereDOrigine(OCF_Pre_College_6eme), numeroSixieme);
  EXPECT_EQ(filieres.FiliereDOrigine(OCF_Pre_Lycee_1ereSTL), 0u);
  EXPECT_EQ(filieres.FiliereDOrigine(OCF_Pre_Lycee_TermSTMG), 0u);
  const uint32_t stmg = filieres.FiliereDOrigine(OCF_Pre_Lycee_1ereSTMG);
  ASSERT_NE(stmg, 0u);
  EXPECT_EQ(filieres.Donnees(stmg).LibelleLong, "par le service");
  EXPECT_EQ(filieres.Donnees(stmg).Genre, Lycee);
  EXPECT_EQ(filieres.NombreArticles(), 1 + 41 - 2);
}

}  // namespace
}  // namespace calvane
