/*
 * Checks how a stored table behaves when a block of bytes is read into the in-memory base: rows
 * dropped by their conversion, hooks run once the table is read, a version older than the table,
 * the mode given to a conversion, and an impossible text count. Each test builds its base through
 * the fixture, which names InstancierMatiere as the maker of the MATIERE table. That function also
 * attaches a converter and a manager of initial rows, both of which append to one global journal,
 * so the order of their calls is checked by comparing a single string.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

struct TypeRuzMatiereEssai {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMatiereEssai, (), (Ident, Libelle))

// A stored table whose conversion drops the rows labelled "abandon" and
// counts the conversions it is asked for.
class TRuzMatiereEssai : public TRuzXiMrvType<TXiMatiere, TypeRuzMatiereEssai> {
  CALVANE_CLASSE(TRuzMatiereEssai, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;
  int32_t Conversions = 0;

 protected:
  void RuzVersArticle(const TypeRuzMatiereEssai& ARuz, TypeMatiere& AArticle, uint8_t,
                      TRef<IErreur>& AErreur) override {
    // Counted before the label is looked at, so a dropped row counts as a conversion too. The
    // abandon error works as a signal to the reader: the row disappears, yet LireBloc returns no
    // error for it.
    ++Conversions;
    AArticle.Ident = ARuz.Ident;
    AArticle.Libelle = ARuz.Libelle;
    if (ARuz.Libelle == "abandon")
      AErreur = ::calvane::Creer<TErreurAbandonLectureArticle>("abandon");
  }
  void ArticleVersRuz(const TypeMatiere& AArticle, TypeRuzMatiereEssai& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>&) override {
    ARuz.Ident = AArticle.Ident;
    ARuz.Libelle = AArticle.Libelle;
  }
};

class TConvertisseurCompteur : public TObjetInterfacable, public virtual IConvertisseurPostTable {
  CALVANE_CLASSE(TConvertisseurCompteur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)

 public:
  explicit TConvertisseurCompteur(std::string& AJournal) : FJournal(AJournal) {}
  void Executer(const TClasse* AXiClass, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FJournal += "convertisseur(" + std::string(AXiClass->Nom) + ")";
  }

 private:
  std::string& FJournal;
};

class TGestionnaireCompteur : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireCompteur(std::string& AJournal) : FJournal(AJournal) {}
  void InitialiserArticlesObligatoires(bool AInterdit) override {
    FJournal += AInterdit ? "obligatoires(interdit)" : "obligatoires";
  }
  void InitialiserArticlesParDefaut(uint32_t ANombre) override {
    FJournal += "defaut(" + std::to_string(ANombre) + ")";
  }

 private:
  std::string& FJournal;
};

// Global because InstancierMatiere is handed over as a plain function pointer and can capture
// nothing. The converter and the manager keep references to it, and the fixture's constructor
// empties it before each test.
std::string gJournal;

TRuzXi* InstancierMatiere(TRuzBaseMrv& ARuzBase) {
  // The table is declared from version 20 on. For an image of version 19.5 no table is made, so
  // the pointer has to be tested before a converter is attached.
  auto* table = ARuzBase.AjouterTable<TRuzMatiereEssai, TXiMatiere>({20}, "MATIERE");
  if (table && ARuzBase.Convertisseurs())
    ARuzBase.Convertisseurs()->AjouterConvertisseurPostTable(
        "Compteur", CreerPossede<TConvertisseurCompteur>(gJournal),
        {&TXiMatiere::ClasseStatique()});
  // Done whether or not the table exists, since it concerns the base's own TXiMatiere and not its
  // stored form.
  ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(TXiMatiere::ClasseStatique(),
                                                         Creer<TGestionnaireCompteur>(gJournal));
  return table;
}

struct RuzXiMrv : testing::Test {
  RuzXiMrv() { gJournal.clear(); }
  TBaseEtImage Image(const TypeVersion& AVersion) {
    return TBaseEtImage(AVersion, PQS_CALVANE, {{"MATIERE", &InstancierMatiere}});
  }
};

const Octets kArTi{'A', 'r', 'T', 'i'};

TEST_F(RuzXiMrv, AbandonRetireLaLigneSansMessage) {
  TBaseEtImage image = Image({23, 0, 0, 0});
  // The block holds the last ident (7), the row count (2), then each row behind its "ArTi" mark.
  // The last ident is above both rows' idents, 5 and 6, so the check on DernierIdent shows that it
  // comes from the header.
  const Octets bloc = Entier(7) + Entier(2) + kArTi + Entier(5) + Chaine("abandon") + kArTi +
                      Entier(6) + Chaine("garde");
  const TRef<IErreur> erreur = image.LireBloc("MATIERE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  ASSERT_EQ(image.Base->Matieres->NombreArticles(), 1u);
  EXPECT_EQ(image.Base->Matieres->Donnees(1).Libelle, "garde");
  EXPECT_EQ(image.Base->Matieres->DernierIdent(), 7u);
}

TEST_F(RuzXiMrv, FinDeTableGestionnairePuisConvertisseurs) {
  TBaseEtImage image = Image({23, 0, 0, 0});
  const Octets bloc = Entier(6) + Entier(1) + kArTi + Entier(6) + Chaine("un");
  image.LireBloc("MATIERE", std::string(Vue(bloc)));
  // A base read here is not a load from the data server: rows may be created.
  EXPECT_EQ(gJournal, "obligatoiresdefaut(1)convertisseur(TXiMatiere)");
}

TEST_F(RuzXiMrv, AvantLaPremiereVersionPasDeTableStockee) {
  TBaseEtImage image = Image({19, 5, 0, 0});
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("MATIERE"), nullptr);
  // Without a stored table the base still accepts new rows in memory, and Creer gives a non-zero
  // ident.
  TypeMatiere nouvelle = image.Base->Matieres->NouvelArticle();
  nouvelle.Libelle = "nouvelle";
  EXPECT_NE(image.Base->Matieres->Creer(nouvelle), 0u);
}

TEST_F(RuzXiMrv, SuppressionNeConvertitRien) {
  TBaseEtImage image = Image({24, 0, 0, 0});
  auto* table = dynamic_cast<TRuzMatiereEssai*>(image.Ruz->GetRuzDonneeParNom("MATIERE"));
  ASSERT_NE(table, nullptr);
  TypeMatiere article;
  article.Ident = 3;
  article.Libelle = "avant";
  TRef<IErreur> erreur;
  // In deletion mode the article must keep its content, so RuzVersArticle is not called and
  // "avant" stays. The same call in modification mode then converts once, which shows that the
  // mode alone makes the difference.
  table->ConvertirDepuisRuz(TypeRuzMatiereEssai{9, "apres"}, article, TRuzXiMrv::kModeSuppression,
                            erreur);
  EXPECT_EQ(table->Conversions, 0);
  EXPECT_EQ(article.Libelle, "avant");
  table->ConvertirDepuisRuz(TypeRuzMatiereEssai{9, "apres"}, article, TRuzXiMrv::kModeModification,
                            erreur);
  EXPECT_EQ(table->Conversions, 1);
  EXPECT_EQ(article.Libelle, "apres");
}

TEST_F(RuzXiMrv, ChaineAuDelaDuResteArreteLaTable) {
  TBaseEtImage image = Image({24, 0, 0, 0});
  // A string count of 2 GB in a block of a few bytes: no allocation, the
  // table's file-reading error.
  const Octets bloc = Entier(6) + Entier(1) + kArTi + Entier(6) + Entier(0x7FFFFFFF);
  image.LireBloc("MATIERE", std::string(Vue(bloc)));
  // The failure shows in the image's Exception flag, and the row being read is not kept.
  EXPECT_TRUE(image.Exception);
  EXPECT_EQ(image.Base->Matieres->NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
