/*
 * Exercises tables that give their rows identifiers and check the references between them on
 * creation, modification and deletion. Classes, pupils and links form a small base: pupils refer
 * to classes and to other pupils, and a link refers to the table its kind selects. The fixture
 * attaches the kind associations, then has each table declare its references, then creates two
 * classes that the tests rely on. Later tests cover the choice of search indexes, delegates,
 * look-up by identifier, and the destruction of tables that still refer to one another.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

// The ordinals matter: the fixture ties 0 to the classes and 1 to the pupils. GR_Aucun, 2, is tied
// to no table, so a reference of that kind is not checked.
enum class TypeGenreRessource : uint8_t { GR_Classe, GR_Eleve, GR_Aucun };
BOOST_DESCRIBE_ENUM(TypeGenreRessource, GR_Classe, GR_Eleve, GR_Aucun)

enum class TypeMatiere : uint8_t { Maths, Lettres };
BOOST_DESCRIBE_ENUM(TypeMatiere, Maths, Lettres)

struct TypeClasse {
  uint32_t Ident;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeClasse, (), (Ident, Nom))

struct TypeEleve {
  uint32_t Ident;
  std::string Nom;
  uint32_t NumeroClasse;
  uint32_t NumeroParrain;
  // Holds the class's Ident, whereas NumeroClasse holds its article number; the two kinds of value
  // are resolved differently even when they happen to be equal.
  uint32_t IdentClasseOrigine;
  // One reference per subject. Declared with [*], it gives two references, one for Maths and one
  // for Lettres.
  TTableauParEnum<TypeMatiere, uint32_t> NumeroGroupe;
};
BOOST_DESCRIBE_STRUCT(TypeEleve, (),
                      (Ident, Nom, NumeroClasse, NumeroParrain, IdentClasseOrigine, NumeroGroupe))

struct TypeLien {
  uint32_t Ident;
  TypeGenreRessource Genre;
  uint32_t NumeroRessource;
};
BOOST_DESCRIBE_STRUCT(TypeLien, (), (Ident, Genre, NumeroRessource))

class TXiClasse : public TXiClientServeur<TypeClasse> {
  CALVANE_CLASSE(TXiClasse, TXiClientServeur<TypeClasse>)

 public:
  // The index is unique and its comparison ignores case: once "4e" exists, creating "4E" is
  // refused.
  TXiClasse() { FParNom = CreerIndex(true, {"Nom"}); }
  TIndex* FParNom;
};

class TXiEleve : public TXiClientServeur<TypeEleve> {
  CALVANE_CLASSE(TXiEleve, TXiClientServeur<TypeEleve>)

 public:
  explicit TXiEleve(TXiClasse& AClasses) : FClasses(AClasses) {
    // Leads with NumeroClasse, so the reference on that field can search this index instead of
    // having one made for it.
    FParClasse = CreerIndex(false, {"NumeroClasse", "Nom"});
  }
  void DeclarerReferencements() override {
    // The last argument says whether 0 is accepted: a pupil must have a class, but may lack a
    // sponsor, a class of origin and groups.
    DeclarerReferencement("NumeroClasse", &FClasses, false);
    DeclarerReferencement("NumeroParrain", this, true);
    DeclarerReferencementParIdent("IdentClasseOrigine", &FClasses, true);
    DeclarerReferencement("NumeroGroupe[*]", &FClasses, true);
  }
  // Not owned. The table can be destroyed while this one still exists, as the TablesGoInAnyOrder
  // test does.
  TXiClasse& FClasses;
  TIndex* FParClasse;
};

// The kind held as its ordinal in an Integer, as some stored rows do.
struct TypeLienOrdinal {
  uint32_t Ident;
  int32_t _Genre;
  uint32_t NumeroRessource;
};
BOOST_DESCRIBE_STRUCT(TypeLienOrdinal, (), (Ident, _Genre, NumeroRessource))

class TXiLienOrdinal : public TXiClientServeur<TypeLienOrdinal> {
  CALVANE_CLASSE(TXiLienOrdinal, TXiClientServeur<TypeLienOrdinal>)

 public:
  TXiLienOrdinal() { CreerIndex(false, {"NumeroRessource", "_Genre"}); }
  void DeclarerReferencements() override {
    // Unlike in TXiLien the second argument is true, so a link of a kind that has a table may hold
    // 0.
    DeclarerReferencementParGenre<TypeGenreRessource>(false, true, "_Genre", "NumeroRessource");
  }
};

class TXiLien : public TXiClientServeur<TypeLien> {
  CALVANE_CLASSE(TXiLien, TXiClientServeur<TypeLien>)

 public:
  void DeclarerReferencements() override {
    DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "Genre", "NumeroRessource");
  }
};

// The steps a base takes at start-up, in its order.
class XiClientServeur : public ::testing::Test {
 protected:
  // Every table receives the associations before any declares its references, and the references
  // exist before the forbidden values that attach to them. The two classes come last and take
  // identifiers 1 and 2, which many expectations below count on.
  void SetUp() override {
    FAssoc.Associer(&InfoType<TypeGenreRessource>(), 0, FClasses.get());
    FAssoc.Associer(&InfoType<TypeGenreRessource>(), 1, FEleves.get());
    for (TXiClientServeur_* t : Tables()) t->SetAssocParGenre(&FAssoc);
    for (TXiClientServeur_* t : Tables()) t->DeclarerReferencements();
    for (TXiClientServeur_* t : Tables()) t->DeclarerValeursInterdites();
    F6e = FClasses->Creer(TypeClasse{0, "6e"});
    F5e = FClasses->Creer(TypeClasse{0, "5e"});
  }
  std::vector<TXiClientServeur_*> Tables() { return {FClasses.get(), FEleves.get(), FLiens.get()}; }
  TypeEleve Eleve(std::string ANom, uint32_t AClasse) {
    // Value-initialised, so the sponsor, the class of origin and both groups are 0 and
    // NumeroClasse is the only reference a test has to make valid.
    TypeEleve e{};
    e.Nom = std::move(ANom);
    e.NumeroClasse = AClasse;
    return e;
  }

  // Members are built from top to bottom and destroyed in reverse: FEleves needs FClasses to exist
  // already, and the associations outlive the tables that were given their address.
  TAssocParGenreValeurEtTable FAssoc;
  std::unique_ptr<TXiClasse> FClasses = CreerPossede<TXiClasse>();
  std::unique_ptr<TXiEleve> FEleves = CreerPossede<TXiEleve>(*FClasses);
  std::unique_ptr<TXiLien> FLiens = CreerPossede<TXiLien>();
  uint32_t F6e = 0, F5e = 0;
};

TEST_F(XiClientServeur, IdentifiersAreGivenByTheTable) {
  // The 500 supplied by the caller is replaced by the next identifier, 3, after the fixture's 1
  // and 2.
  TypeClasse c{500, "4e"};
  uint32_t numero = FClasses->Creer(c);
  EXPECT_EQ(FClasses->Donnees(numero).Ident, 3u);
  EXPECT_EQ(FClasses->NumeroDIdent(3), numero);
  EXPECT_EQ(FClasses->IdentDeNumero(numero), 3u);
  EXPECT_EQ(FClasses->NumeroDIdent(500), 0u);
  EXPECT_THROW(FClasses->Creer(TypeClasse{0, "4E"}), EExceptionCreationImpossible);
  // The refused "4E" used up no identifier.
  EXPECT_EQ(FClasses->DernierIdent(), 3u);
  // 0 means no reference and passes through as 0; a nonzero identifier that has no row throws.
  EXPECT_EQ(FClasses->NumeroDIdentOuErreur(0), 0u);
  EXPECT_THROW(FClasses->NumeroDIdentOuErreur(77), EExceptionArticleInexistant);
  EXPECT_THROW(FClasses->IdentDeNumeroOuErreur(77), EExceptionArticleInexistant);
}

// A table's class descriptor is named after its record, as the record's type
// description names it, and leads up to the generic table's descriptor.
TEST_F(XiClientServeur, TheClassDescriptorOfATableNamesItsRecord) {
  const TClasse& generique = TXiClientServeur<TypeClasse>::ClasseStatique();
  EXPECT_EQ(generique.Nom, "TXiClientServeur<TypeClasse>");
  EXPECT_EQ(generique.Nom, "TXiClientServeur<" + std::string(InfoType<TypeClasse>().Nom) + ">");
  EXPECT_EQ(TXiClientServeur<TypeEleve>::ClasseStatique().Nom, "TXiClientServeur<TypeEleve>");
  // Descriptors are compared by address: the table's parent must be the one static descriptor of
  // the generic table, not another of the same name.
  EXPECT_EQ(FClasses->Classe().Parent, &generique);
  EXPECT_TRUE(FClasses->Classe().HeriteDe(TXiClientServeur_::ClasseStatique()));
}

TEST_F(XiClientServeur, RolledBackCreationsGiveTheirIdentifiersBack) {
  FClasses->DebutTransaction();
  FClasses->Creer(TypeClasse{0, "4e"});
  FClasses->AnnulerTransaction();
  // Back to 2, the value before the transaction, so the next creation would take 3 again.
  EXPECT_EQ(FClasses->DernierIdent(), 2u);
}

TEST_F(XiClientServeur, AnIdentifierTakenInATransactionWithoutChangeIsGivenBackOnRollback) {
  // The lambdas take or raise an identifier without creating a row, so the counter has to be
  // restored even though the transaction holds no change of rows.
  struct {
    const char* nom;
    int32_t niveaux;
    bool annuler;
    void (*prendre)(TXiClasse&);
    uint32_t attendu;
  } const cas[] = {
      {"taken, rolled back", 1, true, [](TXiClasse& t) { t.NouvelIdent(); }, 2},
      {"raised, rolled back", 1, true, [](TXiClasse& t) { t.SetDernierIdent(50); }, 2},
      {"taken in two levels, rolled back", 2, true, [](TXiClasse& t) { t.NouvelIdent(); }, 2},
      {"taken, committed", 1, false, [](TXiClasse& t) { t.NouvelIdent(); }, 3},
      {"raised, committed", 2, false, [](TXiClasse& t) { t.SetDernierIdent(50); }, 50},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Committed cases leave the counter at 3 or 50, so each case starts again from 2; setting it
    // can lower it.
    FClasses->SetDernierIdent(2);
    // With two levels the identifier is taken at the inner one, and both levels are then closed
    // the same way.
    for (int32_t i = 0; i < c.niveaux; ++i) FClasses->DebutTransaction();
    c.prendre(*FClasses);
    for (int32_t i = 0; i < c.niveaux; ++i)
      c.annuler ? FClasses->AnnulerTransaction() : FClasses->ValiderTransaction();
    EXPECT_EQ(FClasses->DernierIdent(), c.attendu);
    EXPECT_EQ(FClasses->NombreArticles(), 2u);
  }
}

TEST_F(XiClientServeur, ReadBuffersStartFromTheDefaultRow) {
  // The buffer is made dirty in a string, an integer and an array element, so that each kind of
  // field is seen to be reset.
  TypeEleve tampon = Eleve("Zoé", 7);
  tampon.NumeroGroupe[TypeMatiere::Maths] = 3;
  FEleves->PreparerEnregistrementLecture(&tampon);
  EXPECT_EQ(tampon.Nom, "");
  EXPECT_EQ(tampon.NumeroClasse, 0u);
  EXPECT_EQ(tampon.NumeroGroupe[TypeMatiere::Maths], 0u);
}

TEST_F(XiClientServeur, TheRowOfANumberWithoutArticleIsTheDefaultRow) {
  FClasses->Supprimer(F5e);
  // 0 (no reference), a deleted article, a number past the last one.
  for (uint32_t numero : {0u, F5e, 1000u}) {
    SCOPED_TRACE(numero);
    const TypeClasse& ligne = FClasses->Donnees(numero);
    // The address is compared: such numbers neither throw nor yield a fresh row, they all give the
    // table's single default row.
    EXPECT_EQ(&ligne, &FClasses->ArticleParDefaut());
    EXPECT_EQ(ligne.Ident, 0u);
    EXPECT_EQ(ligne.Nom, "");
  }
  EXPECT_EQ(FClasses->Donnees(F6e).Nom, "6e");
}

TEST_F(XiClientServeur, ChangingTheIdentifierIsRefused) {
  TypeClasse c = FClasses->Donnees(F6e);
  c.Ident = 9;
  try {
    FClasses->Modifier(F6e, c);
    FAIL();
  } catch (const EExceptionModificationIdent& e) {
    // The exact text counts, and the row read afterwards still has identifier 1: the refusal comes
    // before anything is stored.
    EXPECT_EQ(e.Message(), "Tentative de modification d'un champ protégé (ident)");
  }
  EXPECT_EQ(FClasses->Donnees(F6e).Ident, 1u);
}

TEST_F(XiClientServeur, InvalidReferencesAreRefusedBeforeCreation) {
  // Class 0 is refused because this reference does not accept it, and 9 because no class has that
  // number.
  EXPECT_THROW(FEleves->Creer(Eleve("Zoé", 0)), EExceptionReferencementInvalide);
  EXPECT_THROW(FEleves->Creer(Eleve("Zoé", 9)), EExceptionReferencementInvalide);
  TypeEleve e = Eleve("Zoé", F6e);
  e.IdentClasseOrigine = 2;  // the Ident of 5e
  // The other references are valid, so this one alone is at fault and the message can name only
  // it.
  e.NumeroGroupe[TypeMatiere::Lettres] = 9;
  // With debug on, the message adds the source table, the options, the field with its element, and
  // the destination table.
  OptionsLibrairies().debug = true;
  try {
    FEleves->Creer(e);
    FAIL();
  } catch (const EExceptionReferencementInvalide& ex) {
    EXPECT_EQ(ex.Message(),
              "Erreur de référencement : TXiEleve : (null_ok) NumeroGroupe[Lettres] -> TXiClasse");
  }
  OptionsLibrairies().debug = false;
  e.NumeroGroupe[TypeMatiere::Lettres] = F5e;
  uint32_t numero = FEleves->Creer(e);
  EXPECT_EQ(FEleves->NombreArticles(), 1u);
  // References follow the order of declaration, so [2] is IdentClasseOrigine. The field holds an
  // identifier, and NumeroReference turns it into the class's article number.
  EXPECT_EQ(FEleves->ReferencesSortantes()[2]->NumeroReference(&FEleves->Donnees(numero)), F5e);
}

TEST_F(XiClientServeur, UnchangedReferencesAreNotCheckedAgain) {
  uint32_t zoe = FEleves->Creer(Eleve("Zoé", F5e));
  // The class goes without the reference check (as a repair could do).
  ASSERT_TRUE(FClasses->TCustomXi::Supprimer(F5e));
  TypeEleve e = FEleves->Donnees(zoe);
  e.Nom = "Zoë";
  // NumeroClasse keeps its old value, so its missing class does not block a change of name. Once
  // it becomes 7 it is checked and refused, and the row keeps the name already saved.
  EXPECT_TRUE(FEleves->Modifier(zoe, e));
  e.NumeroClasse = 7;
  EXPECT_THROW(FEleves->Modifier(zoe, e), EExceptionReferencementInvalide);
  EXPECT_EQ(FEleves->Donnees(zoe).Nom, "Zoë");
}

TEST_F(XiClientServeur, AReferencedArticleCannotBeDeleted) {
  uint32_t zoe = FEleves->Creer(Eleve("Zoé", F6e));
  TypeEleve filleul = Eleve("Léo", F6e);
  filleul.NumeroParrain = zoe;
  uint32_t leo = FEleves->Creer(filleul);
  try {
    FClasses->Supprimer(F6e);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message(), "Tentative de suppression d'un article référencé");
    EXPECT_EQ(e.FTable, FClasses.get());
    EXPECT_EQ(e.FNumeroArticle, F6e);
  }
  // The pupil is held by the other's NumeroParrain, a reference from the table to itself, which
  // blocks a deletion like any other.
  EXPECT_THROW(FEleves->Supprimer(zoe), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FClasses->ArticleExiste(F6e));
  EXPECT_TRUE(FEleves->ArticleExiste(zoe));
  EXPECT_TRUE(FEleves->ArticleExiste(leo));
  // Both pupils count, each through NumeroClasse. The next checks show the same references seen
  // from the pupil table alone, then with that table left out.
  EXPECT_EQ(FClasses->NombreReferencements(F6e), 2);
  EXPECT_EQ(FClasses->ArticlesReferencantDepuisTable(F6e, FEleves.get()),
            (std::vector<uint32_t>{zoe, leo}));
  EXPECT_TRUE(FClasses->EstReferenceDepuisTable(F6e, FEleves.get()));
  EXPECT_FALSE(FClasses->EstReferenceHorsTables(F6e, {FEleves.get()}));
  EXPECT_FALSE(FClasses->EstReference(F5e));
}

TEST_F(XiClientServeur, DeletionMessageListsTheReferencesInDebug) {
  uint32_t zoe = FEleves->Creer(Eleve("Zoé", F6e));
  TypeEleve e = Eleve("Léo", F5e);
  // The second pupil belongs to 5e and reaches 6e by its identifier only, so the same class is
  // held through two different references and the message must list both, in order of declaration.
  e.IdentClasseOrigine = FClasses->IdentDeNumero(F6e);
  uint32_t leo = FEleves->Creer(e);
  OptionsLibrairies().debug = true;
  try {
    FClasses->Supprimer(F6e);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& ex) {
    EXPECT_EQ(ex.Message(),
              "Tentative de suppression d'un article référencé : TXiEleve : NumeroClasse -> "
              "TXiClasse[" +
                  std::to_string(zoe) +
                  "], TXiEleve : (par_ident, null_ok) IdentClasseOrigine -> TXiClasse[" +
                  std::to_string(leo) + "]");
    EXPECT_EQ(ex.FReferencements.size(), 2u);
  }
  OptionsLibrairies().debug = false;
}

TEST_F(XiClientServeur, AnArticleReferencedOnlyByItselfCanBeDeleted) {
  uint32_t zoe = FEleves->Creer(Eleve("Zoé", F6e));
  TypeEleve e = FEleves->Donnees(zoe);
  // The pupil's number is known only after creation, so the reference to itself is put in by a
  // modification.
  e.NumeroParrain = zoe;
  FEleves->Modifier(zoe, e);
  EXPECT_TRUE(FEleves->Supprimer(zoe));
  // The class can go because deleting the pupil also removed the last reference to it; deleting it
  // a second time then finds no article.
  EXPECT_TRUE(FClasses->Supprimer(F6e));
  EXPECT_THROW(FClasses->Supprimer(F6e), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, ByKindReferencesFollowTheKindsTable) {
  uint32_t zoe = FEleves->Creer(Eleve("Zoé", F6e));
  // 12345 matches no row, yet passes because GR_Aucun selects no table; under GR_Classe an unknown
  // number is refused.
  EXPECT_NO_THROW(FLiens->Creer(TypeLien{0, TypeGenreRessource::GR_Aucun, 12345}));
  EXPECT_THROW(FLiens->Creer(TypeLien{0, TypeGenreRessource::GR_Classe, 99}),
               EExceptionReferencementInvalide);
  FLiens->Creer(TypeLien{0, TypeGenreRessource::GR_Eleve, zoe});
  EXPECT_THROW(FEleves->Supprimer(zoe), EExceptionReferencementArticleSurSuppression);
  EXPECT_FALSE(FClasses->EstReferenceDepuisTable(F5e, FLiens.get()));
  EXPECT_EQ(FLiens->ReferencesSortantes()[0]->ToString(),
            "TXiLien : NumeroRessource -> Table du genre Genre");
}

TEST_F(XiClientServeur, AKindHeldAsAnIntegerOrdinalChoosesTheTableToo) {
  // This table is not in the fixture, so it goes through the same two steps here, with the
  // associations given before the declaration.
  auto ordinaux = CreerPossede<TXiLienOrdinal>();
  ordinaux->SetAssocParGenre(&FAssoc);
  ordinaux->DeclarerReferencements();
  const uint32_t zoe = FEleves->Creer(Eleve("Zoé", F6e));
  ASSERT_EQ(zoe, 1u);
  // F5e is a valid class number but no pupil has it. Its refusal below therefore proves that the
  // pupil table was consulted and not the class table.
  ASSERT_NE(F5e, zoe);
  const int32_t eleve = static_cast<int32_t>(TypeGenreRessource::GR_Eleve);
  const uint32_t lien = ordinaux->Creer(TypeLienOrdinal{0, eleve, zoe});
  EXPECT_THROW(ordinaux->Creer(TypeLienOrdinal{0, eleve, F5e}), EExceptionReferencementInvalide);
  EXPECT_NO_THROW(ordinaux->Creer(TypeLienOrdinal{0, eleve, 0}));
  // Ordinals of no table are not checked, even when their low byte names one.
  EXPECT_NO_THROW(ordinaux->Creer(TypeLienOrdinal{0, 256 + eleve, 99}));
  EXPECT_NO_THROW(ordinaux->Creer(TypeLienOrdinal{0, -1, 99}));
  EXPECT_THROW(FEleves->Supprimer(zoe), EExceptionReferencementArticleSurSuppression);
  // The links still there hold 0 or have an ordinal without a table, so removing this one is
  // enough to free the pupil.
  ordinaux->Supprimer(lien);
  EXPECT_NO_THROW(FEleves->Supprimer(zoe));
}

TEST_F(XiClientServeur, ForbiddenValuesAreRefused) {
  // The class exists, so it is refused only because it is declared forbidden; 6e is still
  // accepted.
  FEleves->DeclarerValeurInterdite("NumeroClasse", F5e);
  EXPECT_THROW(FEleves->Creer(Eleve("Zoé", F5e)), EExceptionReferencementInvalide);
  EXPECT_NO_THROW(FEleves->Creer(Eleve("Zoé", F6e)));
  // The ban covers a pair: number F6e when the kind's ordinal is 0, that is, a class.
  FLiens->DeclarerValeurInterditeParGenre("NumeroRessource", 0, F6e);
  EXPECT_THROW(FLiens->Creer(TypeLien{0, TypeGenreRessource::GR_Classe, F6e}),
               EExceptionReferencementInvalide);
  try {
    // An unknown field and a known field without a reference are refused with different messages,
    // because a forbidden value is attached to a declared reference.
    FEleves->DeclarerValeurInterdite("Inconnu", 1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Reference champ invalide : Inconnu");
  }
  try {
    FClasses->DeclarerValeurInterdite("Ident", 1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Referencement non declare sur champ : Ident");
  }
}

TEST_F(XiClientServeur, SearchIndexIsTheTablesOwnWhenOneLeadsWithTheField) {
  const auto& refs = FEleves->ReferencesSortantes();
  ASSERT_EQ(refs.size(), 5u);  // NumeroGroupe[*] gives one per element
  auto* parClasse = static_cast<TImplReferencement*>(refs[0].get());
  // The index also contains Nom and is not unique, but leading with the reference's field is
  // enough. No index leads with NumeroParrain, so an internal one was made for it.
  EXPECT_EQ(parClasse->FIndexRecherche_, FEleves->FParClasse);
  auto* parParrain = static_cast<TImplReferencement*>(refs[1].get());
  EXPECT_EQ(parParrain->FIndexRecherche_->ToString(), "IndexReferencement : [NumeroParrain]");
  EXPECT_EQ(refs[4]->ToString(), "TXiEleve : (null_ok) NumeroGroupe[Lettres] -> TXiClasse");
}

// A by-kind reference with a plain hook before its indexes, and two indexes that lead with both
// fields, the unique one last.
class TXiLienDeuxIndex : public TXiClientServeur<TypeLien> {
  CALVANE_CLASSE(TXiLienDeuxIndex, TXiClientServeur<TypeLien>)

 public:
  TXiLienDeuxIndex() {
    FParGenre = CreerIndex(false, {"Genre", "NumeroRessource"});
    FUnique = CreerIndex(true, {"NumeroRessource", "Genre", "Ident"});
  }
  void DeclarerReferencements() override {
    DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "Genre", "NumeroRessource");
  }
  // Member initialisers run before the constructor's body, so this hook joins the table ahead of
  // both indexes. The search must pass over a hook that is not an index.
  TEnsembleNumerosArticles FEnsemble{*this};
  TIndex* FParGenre;
  TIndex* FUnique;
};

TEST_F(XiClientServeur, AKindReferenceSearchesAnIndexLeadingWithBothFieldsUniqueFirst) {
  auto ordinaux = CreerPossede<TXiLienOrdinal>();
  auto deuxIndex = CreerPossede<TXiLienDeuxIndex>();
  for (TXiClientServeur_* table :
       std::vector<TXiClientServeur_*>{ordinaux.get(), deuxIndex.get()}) {
    table->SetAssocParGenre(&FAssoc);
    table->DeclarerReferencements();
  }
  struct TCas {
    TXiClientServeur_* Table;
    std::string Index;
    size_t Hooks;  // the table's hooks once its reference found its index
  };
  const TCas cas[] = {
      {ordinaux.get(), "[NumeroRessource, _Genre]", 2},
      {deuxIndex.get(), "[NumeroRessource, Genre, Ident]", 4},
      {FLiens.get(), "IndexReferencement : [Genre, NumeroRessource]", 2},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Index);
    ASSERT_EQ(c.Table->ReferencesSortantes().size(), 1u);
    const auto* reference =
        static_cast<const TImplReferencement*>(c.Table->ReferencesSortantes()[0].get());
    ASSERT_NE(reference->FIndexRecherche_, nullptr);
    EXPECT_EQ(reference->FIndexRecherche_->ToString(), c.Index);
    EXPECT_EQ(c.Table->Hooks().size(), c.Hooks);
  }
  EXPECT_EQ(static_cast<const TImplReferencement*>(deuxIndex->ReferencesSortantes()[0].get())
                ->FIndexRecherche_,
            deuxIndex->FUnique);
}

// References declared one after another, the table's hooks changing between them: a search
// index made for one reference, and an index the table adds among its declarations, are there
// for the references after it.
class TXiReferencesEnSuite : public TXiClientServeur<TypeEleve> {
  CALVANE_CLASSE(TXiReferencesEnSuite, TXiClientServeur<TypeEleve>)

 public:
  explicit TXiReferencesEnSuite(TXiClasse& AClasses) : FClasses(AClasses) {
    FParParrain = CreerIndex(false, {"NumeroParrain", "Nom"});
  }
  void DeclarerReferencements() override {
    DeclarerReferencement("NumeroClasse", &FClasses, false);
    // Created between two declarations on the same field: the first has already received an
    // internal index, while the later one finds this unique index and prefers it.
    FParClasseUnique = CreerIndex(true, {"NumeroClasse", "Ident"});
    DeclarerReferencementParIdent("IdentClasseOrigine", &FClasses, true);
    DeclarerReferencement("NumeroParrain", this, true);
    DeclarerReferencement("NumeroClasse", &FClasses, false);
    DeclarerReferencementParIdent("IdentClasseOrigine", &FClasses, true);
  }
  TXiClasse& FClasses;
  TIndex* FParParrain;
  TIndex* FParClasseUnique = nullptr;
};

TEST_F(XiClientServeur, EachReferenceFindsTheIndexesTheHooksHoldWhenItIsDeclared) {
  auto table = CreerPossede<TXiReferencesEnSuite>(*FClasses);
  table->DeclarerReferencements();
  const auto& refs = table->ReferencesSortantes();
  ASSERT_EQ(refs.size(), 5u);
  // Gives the index pointer itself, so that the checks below can tell a reused index from another
  // one with the same fields.
  const auto index = [&](size_t i) {
    return static_cast<const TImplReferencement*>(refs[i].get())->FIndexRecherche_;
  };
  EXPECT_EQ(index(0)->ToString(), "IndexReferencement : [NumeroClasse]");
  EXPECT_EQ(index(1)->ToString(), "IndexReferencement : [IdentClasseOrigine]");
  EXPECT_EQ(index(2), table->FParParrain);
  // The unique index added after the first reference, before the internal one.
  EXPECT_EQ(index(3), table->FParClasseUnique);
  // The internal index the second reference made, not a third.
  EXPECT_EQ(index(4), index(1));
  // The identifier's, the parrain's, the class's internal and unique ones, the origin's.
  EXPECT_EQ(table->Hooks().size(), 5u);
}

// A table that declares one reference on the field it is given.
class TXiUneReference : public TXiClientServeur<TypeEleve> {
  CALVANE_CLASSE(TXiUneReference, TXiClientServeur<TypeEleve>)

 public:
  TXiUneReference(std::string ANom, TXiClasse& AClasses)
      : FNom(std::move(ANom)), FClasses(AClasses) {}
  void DeclarerReferencements() override { DeclarerReferencement(FNom, &FClasses, true); }
  std::string FNom;
  TXiClasse& FClasses;
};

TEST_F(XiClientServeur, AReferenceIsDeclaredOnIntegerFieldsOnlyAndEachElementOfAStarredArray) {
  // Names are matched without regard to case and reported as described. Nom is refused because it
  // is a string, and Nom[*] because it is not an array either.
  struct TCas {
    const char* Nom;
    std::vector<std::string> Champs;  // none: refused
  };
  const TCas cas[] = {
      {"NumeroClasse", {"NumeroClasse"}},
      {"numeroCLASSE", {"NumeroClasse"}},
      {"NumeroGroupe[Lettres]", {"NumeroGroupe[Lettres]"}},
      {"NumeroGroupe[*]", {"NumeroGroupe[Maths]", "NumeroGroupe[Lettres]"}},
      {"Nom", {}},
      {"Inconnu", {}},
      {"Nom[*]", {}},
      {"Inconnu[*]", {}},
      {"", {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto table = CreerPossede<TXiUneReference>(c.Nom, *FClasses);
    if (c.Champs.empty()) {
      try {
        table->DeclarerReferencements();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), std::string("Reference champ invalide : ") + c.Nom);
      }
      // A refused declaration leaves no partly built reference behind.
      EXPECT_TRUE(table->ReferencesSortantes().empty());
      continue;
    }
    table->DeclarerReferencements();
    std::vector<std::string> champs;
    for (const auto& r : table->ReferencesSortantes()) champs.push_back(r->FChamp->FNomChamp);
    EXPECT_EQ(champs, c.Champs);
  }
}

class TDelegueEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_CLASSE(TDelegueEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  // The first creation returns 41, a number the nearly empty table would not give, so the caller's
  // result can be traced to the delegate.
  uint32_t Creer(const void*) override { return ++FCreations + 40; }
  bool Modifier(uint32_t, const void*) override { return ++FModifications > 0; }
  bool Supprimer(uint32_t) override { return ++FSuppressions > 0; }
  void GetNom(std::string& ANom) override { ANom = "essai"; }
  int FCreations = 0, FModifications = 0, FSuppressions = 0;
};

TEST_F(XiClientServeur, ADelegateCarriesOutTheCheckedChanges) {
  TRef<TDelegueEssai> delegue = Creer<TDelegueEssai>();
  TRef<IXiClientServeur> xi = Interroger<IXiClientServeur>(FEleves.get());
  ASSERT_TRUE(xi);
  // The delegate is set through the interface, then the table is used directly: both reach the
  // same object.
  xi->SetDelegueModifications(TRef<IPersistanceXi>(delegue.get()));
  EXPECT_EQ(FEleves->Creer(Eleve("Zoé", F6e)), 41u);
  // The delegated creation takes no identifier and adds no row here; the table only checks it and
  // passes it on.
  EXPECT_EQ(FEleves->DernierIdent(), 0u);
  EXPECT_EQ(FEleves->NombreArticles(), 0u);
  // The references are checked before the delegate is called, so its count stays at 1.
  EXPECT_THROW(FEleves->Creer(Eleve("Zoé", 0)), EExceptionReferencementInvalide);
  EXPECT_EQ(delegue->FCreations, 1);
  // With no delegate the table carries out its own changes again, which gives a real row for the
  // deletion below.
  FEleves->SetDelegueModifications(nullptr);
  uint32_t zoe = FEleves->Creer(Eleve("Zoé", F6e));
  FEleves->SetDelegueModifications(TRef<IPersistanceXi>(delegue.get()));
  // The true comes from the delegate. The row stays in the table, and so still prevents its class
  // from being deleted.
  EXPECT_TRUE(FEleves->Supprimer(zoe));
  EXPECT_EQ(delegue->FSuppressions, 1);
  EXPECT_TRUE(FEleves->ArticleExiste(zoe));
  EXPECT_THROW(FClasses->Supprimer(F6e), EExceptionReferencementArticleSurSuppression);
  FEleves->SetDelegueModifications(nullptr);
}

// The first parameter is the pointer handed to Transformer, passed through untyped; here it must
// point to a uint32_t.
uint32_t Decaler(void* ADecalage, TXiClientServeur_*, uint32_t AValeur, bool, bool) {
  return AValeur + *static_cast<uint32_t*>(ADecalage);
}

TEST_F(XiClientServeur, TransformRenumbersAReference) {
  TypeEleve e = Eleve("Zoé", F6e);
  uint32_t decalage = 10;
  // Works on the caller's row in memory. The pupil is never created, so the new number does not
  // have to exist.
  FEleves->ReferencesSortantes()[0]->Transformer(&e, &Decaler, &decalage);
  EXPECT_EQ(e.NumeroClasse, F6e + 10);
}

// Rows placed as a base file's read places them: each with the identifier it was stored with.
class TXiLignesIdent : public TXiClientServeur<TypeClasse> {
  CALVANE_CLASSE(TXiLignesIdent, TXiClientServeur<TypeClasse>)

 public:
  explicit TXiLignesIdent(bool AIdentUnique) : FIdentUnique(AIdentUnique) {}
  // 1 makes the identifier's index unique and 2 lets several rows share an identifier, as the
  // cases of equal identifiers need.
  int32_t GenreIndexIdent() override { return FIdentUnique ? 1 : 2; }

 private:
  bool FIdentUnique;
};

// Whatever numbers the rows took (in the order of their identifiers or not, gaps, numbers
// given again after a deletion, equal identifiers where they are allowed), an identifier gives
// the row the index holds for it: the live row of that identifier with the smallest number.
TEST(XiClientServeurIdent, AnIdentifierGivesItsRowWhateverTheNumbers) {
  struct {
    const char* nom;
    bool unique;
    std::vector<uint32_t> idents;     // created in this order
    std::vector<uint32_t> supprimes;  // numbers deleted after
    std::vector<uint32_t> ensuite;    // created after the deletions
    uint32_t dernierIdent;            // 0: the largest one created
  } const cas[] = {
      {"never lost a row", true, {1, 2, 3, 4, 5}, {}, {}, 0},
      {"a gap in the identifiers", true, {1, 2, 4, 5, 6}, {}, {}, 0},
      {"gaps before and after", true, {2, 3, 7, 8, 9}, {}, {}, 0},
      {"identifiers out of order", true, {5, 3, 1, 2, 4}, {}, {}, 0},
      {"the last identifier above every row", true, {1, 2, 3}, {}, {}, 10},
      {"a number given again", true, {1, 2, 3, 4}, {2}, {9}, 0},
      {"the row of a number deleted", true, {1, 2, 3, 4}, {3}, {}, 0},
      {"equal identifiers", false, {2, 2, 1}, {}, {}, 0},
      {"equal identifiers, the first deleted", false, {3, 1, 3, 3}, {1}, {}, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto table = CreerPossede<TXiLignesIdent>(c.unique);
    const auto placer = [&](uint32_t AIdent) {
      TypeClasse ligne{AIdent, std::to_string(AIdent)};
      // The qualified call skips the step that assigns identifiers, so the row keeps the one it
      // was given. The last identifier is not raised either, hence the next line.
      ASSERT_NE(table->TXiCourant::Creer(&ligne), 0u);
      if (AIdent > table->DernierIdent()) table->SetDernierIdent(AIdent);
    };
    for (uint32_t ident : c.idents) placer(ident);
    for (uint32_t numero : c.supprimes) ASSERT_TRUE(table->Supprimer(numero));
    for (uint32_t ident : c.ensuite) placer(ident);
    if (c.dernierIdent != 0) table->SetDernierIdent(c.dernierIdent);
    // Runs from 0 to two past the last identifier, so that no reference, gaps and values above
    // every row are all asked for.
    for (uint32_t ident = 0; ident <= table->DernierIdent() + 2; ++ident) {
      SCOPED_TRACE(ident);
      uint32_t attendu = 0;
      // Finds the expected answer without the index, by trying numbers upwards and stopping at the
      // first match, hence the smallest. The bound exceeds the number of rows in every case;
      // identifier 0 is left out, so its answer stays 0.
      for (uint32_t numero = 1; numero <= 2 * table->DernierIdent() + 2 && attendu == 0; ++numero)
        if (ident != 0 && table->IdentDeNumero(numero) == ident) attendu = numero;
      EXPECT_EQ(table->NumeroDIdent(ident), attendu);
    }
  }
}

TEST(XiClientServeurOrdre, TablesGoInAnyOrder) {
  auto classes = CreerPossede<TXiClasse>();
  auto eleves = CreerPossede<TXiEleve>(*classes);
  eleves->DeclarerReferencements();
  uint32_t c = classes->Creer(TypeClasse{0, "6e"});
  TypeEleve e{};
  e.NumeroClasse = c;
  eleves->Creer(e);
  // The class table goes first while a pupil still refers to it. The reference then has no table
  // to check against, so the same nonzero number is valid.
  classes.reset();
  // The reference to the destroyed table now designates no table.
  EXPECT_TRUE(eleves->ReferencesSortantes()[0]->EstValide(&e));
  eleves.reset();
}

// Tables freed together, as a base frees its own, take none of the references among them apart,
// in whichever order they go; a table outside them is left whole: its references to them
// designate no table once they are gone, and theirs to it are no longer among its incoming ones.
TEST(XiClientServeurOrdre, TablesFreedTogetherLeaveTheOthersReferencesWhole) {
  for (const bool derniereDabord : {false, true}) {
    SCOPED_TRACE(derniereDabord ? "the last table first" : "the first table first");
    // Declared before the tables, so it is destroyed after them; they hold its address.
    TAssocParGenreValeurEtTable assoc;
    auto dehors = CreerPossede<TXiClasse>();
    std::vector<std::unique_ptr<TXiClientServeur_>> ensemble;
    // The casts bind to the tables themselves, not to the vector's pointers, so these references
    // stay valid when the vector grows.
    auto& classes = static_cast<TXiClasse&>(*ensemble.emplace_back(CreerPossede<TXiClasse>()));
    auto& eleves = static_cast<TXiEleve&>(*ensemble.emplace_back(CreerPossede<TXiEleve>(classes)));
    // Inside the group but referring to a class table outside it, while visiteurs is the reverse:
    // outside and referring in. Between them they cover both directions across the boundary.
    ensemble.push_back(CreerPossede<TXiEleve>(*dehors));
    ensemble.push_back(CreerPossede<TXiLien>());
    auto visiteurs = CreerPossede<TXiEleve>(classes);
    assoc.Associer(&InfoType<TypeGenreRessource>(), 0, &classes);
    assoc.Associer(&InfoType<TypeGenreRessource>(), 1, &eleves);
    std::vector<TXiClientServeur_*> tables{visiteurs.get()};
    for (const auto& table : ensemble) tables.push_back(table.get());
    for (TXiClientServeur_* table : tables) table->SetAssocParGenre(&assoc);
    for (TXiClientServeur_* table : tables) table->DeclarerReferencements();
    // Makes sure there is something to remove; otherwise the empty list expected at the end would
    // prove nothing.
    ASSERT_FALSE(dehors->ReferencesEntrantes().empty());

    // Called while every table of the group still exists, before the first one is destroyed.
    TXiClientServeur_::PreparerLiberationEnBloc(ensemble);
    if (derniereDabord)
      while (!ensemble.empty()) ensemble.pop_back();
    else
      ensemble.clear();

    EXPECT_TRUE(dehors->ReferencesEntrantes().empty());
    ASSERT_EQ(visiteurs->ReferencesSortantes().size(), 5u);
    for (const auto& reference : visiteurs->ReferencesSortantes()) {
      SCOPED_TRACE(reference->FChamp->FNomChamp);
      const bool parrain = reference->FChamp->FNomChamp == "NumeroParrain";
      // The list keeps one entry, null when the table is gone. Only NumeroParrain still has a
      // destination, because it refers to visiteurs itself.
      EXPECT_EQ(reference->TablesDestination(),
                std::vector<TXiClientServeur_*>{parrain ? visiteurs.get() : nullptr});
    }
    // The one incoming reference left is its own NumeroParrain.
    ASSERT_EQ(visiteurs->ReferencesEntrantes().size(), 1u);
    EXPECT_EQ(visiteurs->ReferencesEntrantes()[0]->FOwner, visiteurs.get());
  }
}

}  // namespace
}  // namespace calvane
