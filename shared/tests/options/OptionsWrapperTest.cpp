/*
 * Exercises a wrapper that mirrors an options record in a property set, where options are
 * numbered, shown, edited and compared with their defaults. Initialiser fills the set from the
 * record, and Valider copies it back; until then edits stay out of the record. FromFile applies an
 * XML file to the record, and ToFile saves the set. A declaration table ties each field of the
 * sample record to a path and a description, and the fixture holds the records and a temporary
 * folder for the file.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <fstream>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

enum class TypeRang : uint8_t { Un, Deux, Trois };
// Supplies the names shown for values, such as "Trois"; Boost.Describe needs this in the same
// namespace as the enum.
BOOST_DESCRIBE_ENUM(TypeRang, Un, Deux, Trois)

struct TypeOptionsEssai {
  // The nested struct gives the dotted path "A.X".
  struct {
    bool X = false;
  } A;
  int32_t B = 4;
  TypeRang Rang = TypeRang::Trois;
  // Leaves out Deux, so the text form has to list the members: "[Un, Trois]". The next field holds
  // a run, shown as "[1..3]".
  TEnsemble<TypeRang> Rangs{TypeRang::Un, TypeRang::Trois};
  TEnsemble<uint8_t, 0, 15> Nombres{1, 2, 3};
  std::string Nom = "n";
  double Jour = 45000.75;  // 15/03/2023 18:00
  uint32_t C = 7;
};

// Links the record to the wrapper template. The accessors are generic and return a reference, so
// one lambda can read a field and, on a non-const record, write it.
template <>
struct DeclarationOptions<TypeOptionsEssai> {
  // Becomes the first part of the save file name, "OptionsX_Prog_POD.xml".
  static constexpr DeclNomOptions NomOptions{"OptionsX"};
  static std::vector<TDeclarationOption<TypeOptionsEssai>> Options() {
    using T = TypeOptionsEssai;
    return {
        Option<T>(
            "A.X", DeclOption("ax"), [](auto& r) -> auto& { return r.A.X; }),
        Option<T>(
            "B", DeclOption("b"), [](auto& r) -> auto& { return r.B; }),
        Option<T>(
            "Rang", DeclOption("rang"), [](auto& r) -> auto& { return r.Rang; }),
        Option<T>(
            "Rangs", DeclOption("rangs"), [](auto& r) -> auto& { return r.Rangs; }),
        Option<T>(
            "Nombres", DeclOption("nombres"), [](auto& r) -> auto& { return r.Nombres; }),
        Option<T>(
            "Nom", DeclOption("nom"), [](auto& r) -> auto& { return r.Nom; }),
        Option<T>(
            "Jour", DeclOption("jour"), [](auto& r) -> auto& { return r.Jour; }),
        Option<T>(
            "C", DeclOption("c"), [](auto& r) -> auto& { return r.C; }),
    };
  }
};

namespace {

class TEnvironnementEssai : public TEnvironnementOptions {
 public:
  TEnvironnementEssai(std::string ADossier, bool AAvecArguments, bool AReponse)
      : FDossier(std::move(ADossier)), FAvecArguments(AAvecArguments), FReponse(AReponse) {}
  std::string DossierApplication() const override { return FDossier; }
  std::string NomExecutable() const override { return "Prog"; }
  bool AvecArguments() const override { return FAvecArguments; }
  bool Confirmer(const std::string& AMessage) const override {
    FQuestions.push_back(AMessage);
    return FReponse;
  }
  // Mutable because Confirmer is const yet has to record its question.
  mutable std::vector<std::string> FQuestions;

 private:
  std::string FDossier;
  bool FAvecArguments;
  bool FReponse;
};

// Plays the value editor: it notes the caption with the number of names offered, then accepts with
// the value 1 whatever came in.
class TSaisieEssai : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
  CALVANE_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
 public:
  bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ACaption, int32_t,
                    const TypeListeString& ANoms, void*) override {
    FCaptions.push_back(ACaption + " " + std::to_string(ANoms.Count()));
    AValeur = int32_t{1};
    return true;
  }
  std::vector<std::string> FCaptions;
};

class OptionsWrapperTest : public ::testing::Test {
 protected:
  OptionsWrapperTest() {
    // The test's name is part of the folder, so the tests of this fixture do not share a save
    // file.
    FDossier =
        std::filesystem::temp_directory_path() /
        ("calvane_options_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDossier);
    FEnvironnement = std::make_shared<TEnvironnementEssai>(FDossier.string() + "/", true, true);
  }
  ~OptionsWrapperTest() override { std::filesystem::remove_all(FDossier); }

  // Hands over the environment held at the time of the call, so a test that replaces
  // FEnvironnement must do so first.
  std::unique_ptr<TOptionsWrapperRTTI<TypeOptionsEssai>> Wrapper() {
    auto wrapper = std::make_unique<TOptionsWrapperRTTI<TypeOptionsEssai>>(FGlobale, FDefauts);
    wrapper->SetEnvironnement(FEnvironnement);
    return wrapper;
  }
  // The name must match the one the wrapper builds, which FileNameAndRoundTrip checks. The stream
  // closes at the end of the statement, so the file is complete on return.
  void EcrireFichier(const std::string& AContenu) {
    std::ofstream(FDossier / "OptionsX_Prog_POD.xml") << AContenu;
  }

  std::filesystem::path FDossier;
  std::shared_ptr<TEnvironnementEssai> FEnvironnement;
  TypeOptionsEssai FGlobale, FDefauts;
};

TEST_F(OptionsWrapperTest, NumbersOptionsInPathOrderAndTogglesBooleans) {
  auto wrapper = Wrapper();
  wrapper->Initialiser();
  ASSERT_EQ(wrapper->NbOptions(), 8);
  EXPECT_EQ(wrapper->GetStrIdentifiant(0), "A.X");
  EXPECT_EQ(wrapper->GetStrIdentifiant(1), "B");
  EXPECT_EQ(wrapper->GetStrDescription(1), "b");
  EXPECT_TRUE(wrapper->GetEstValeurParDefaut(0));
  // A Boolean is flipped directly, from false to TRUE; no editor has been set on this wrapper.
  EXPECT_TRUE(wrapper->EditerOptionNumero(0, nullptr));
  EXPECT_EQ(wrapper->GetStrValeur(0), "TRUE");
  EXPECT_FALSE(wrapper->GetEstValeurParDefaut(0));
  EXPECT_FALSE(FGlobale.A.X);  // untouched until validated
  wrapper->Valider();
  EXPECT_TRUE(FGlobale.A.X);
  // Puts the default false back in place of the validated TRUE.
  EXPECT_TRUE(wrapper->AffecterValeurParDefautAOptionNumero(0));
  EXPECT_TRUE(wrapper->GetEstValeurParDefaut(0));
}

TEST_F(OptionsWrapperTest, ShowsValuesAndTypes) {
  auto wrapper = Wrapper();
  wrapper->Initialiser();
  // Keyed by path, so the checks below do not depend on how the options are numbered.
  std::map<std::string, std::pair<std::string, std::string>> vus;
  for (int32_t i = 0; i < wrapper->NbOptions(); ++i)
    vus[wrapper->GetStrIdentifiant(i)] = {wrapper->GetStrValeur(i), wrapper->GetStrType(i)};
  EXPECT_EQ(vus["Rang"].first, "Trois");
  EXPECT_EQ(vus["Rangs"].first, "[Un, Trois]");
  EXPECT_EQ(vus["Nombres"].first, "[1..3]");
  EXPECT_EQ(vus["Nombres"].second, "set of Byte");
  EXPECT_EQ(vus["Nom"].second, "STRING");
  EXPECT_EQ(vus["B"].second, "Integer");
  EXPECT_EQ(vus["C"].first, "7");
  // 45000.75 includes the time 18:00, but only the date is shown.
  EXPECT_EQ(vus["Jour"].first, "15/03/2023");
  EXPECT_EQ(vus["Jour"].second, "TDateTime");
  EXPECT_NE(vus["Rang"].second.find("TypeRang"), std::string::npos);
}

TEST_F(OptionsWrapperTest, OtherKindsGoThroughTheEditor) {
  auto wrapper = Wrapper();
  TRef<TSaisieEssai> saisie = Creer<TSaisieEssai>();
  wrapper->SetOptionSaisiesDiverses(saisie);
  wrapper->Initialiser();
  EXPECT_TRUE(wrapper->EditerOptionNumero(1, nullptr));
  // The trailing 0 is the count of names: an Integer offers no list to choose from.
  EXPECT_EQ(saisie->FCaptions, std::vector<std::string>{"Modification de B (Integer) 0"});
  EXPECT_EQ(wrapper->GetStrValeur(1), "1");
  // The edit reached only the property set; without Valider the record keeps 4.
  EXPECT_EQ(FGlobale.B, 4);
}

// Names ignore case, so "p" collides with "P" and the second Bind throws out of Initialiser.
TEST_F(OptionsWrapperTest, BindingAPathTwiceFails) {
  struct TDouble : TOptionsWrapper {
    void BindOptions(TypeModeLiaison AMode) override {
      Bind("P", FValeur, 0, "", AMode);
      Bind("p", FValeur, 0, "", AMode);
    }
    int32_t FValeur = 0;
  } wrapper;
  EXPECT_THROW(wrapper.Initialiser(), EListError);
}

TEST_F(OptionsWrapperTest, SubTreesAndNestedSets) {
  struct TArbre : TOptionsWrapper {
    // One routine serves both directions: Initialiser and Valider run it with a different AMode,
    // which has to be passed on to Bind.
    void BindOptions(TypeModeLiaison AMode) override {
      AddSubTree("Groupe.Vide");
      Bind("Groupe.Props", FProps, FDefaut, "p", AMode);
    }
    TProprietes FProps, FDefaut;
  } wrapper;
  wrapper.FProps.Ajouter("X", 1);
  wrapper.Initialiser();
  // Only "Groupe.Props.X" counts: the empty "Groupe.Vide" exists in the set but holds no value to
  // number.
  EXPECT_EQ(wrapper.NbOptions(), 1);
  EXPECT_EQ(wrapper.GetStrIdentifiant(0), "Groupe.Props.X");
  EXPECT_TRUE(wrapper.ValeurOptions().ProprieteExiste("Groupe.Vide"));
  // FDefaut has no X, so there is nothing to compare with, and the call throws instead of
  // answering false.
  EXPECT_THROW(wrapper.GetEstValeurParDefaut(0), EExceptionProprieteInexistante);
  wrapper.FProps.Vider();
  wrapper.Valider();
  // The wrapper holds its own copy, so Valider restores X = 1 after the bound set was emptied.
  EXPECT_EQ(wrapper.FProps.Get("X", 0), 1);
}

TEST_F(OptionsWrapperTest, FileNameAndRoundTrip) {
  auto wrapper = Wrapper();
  EXPECT_EQ(wrapper->FichierSauvegarde(), FDossier.string() + "/OptionsX_Prog_POD.xml");
  FGlobale.B = 12;
  // A carriage return is a hard case, as XML parsers turn a raw "\r\n" into "\n"; the text must
  // still come back unchanged.
  FGlobale.Nom = "a\r\nb";
  wrapper->Initialiser();
  wrapper->ToFile();
  // Resets the record, so 12 and the text can only come back from the file.
  FGlobale = TypeOptionsEssai{};
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperRTTI<TypeOptionsEssai>>(FEnvironnement,
                                                                               FGlobale, FDefauts);
  EXPECT_EQ(FGlobale.B, 12);
  EXPECT_EQ(FGlobale.Nom, "a\r\nb");
  EXPECT_TRUE(FEnvironnement->FQuestions.empty());
}

TEST_F(OptionsWrapperTest, AFileSettingOneOptionChangesOnlyThatField) {
  EcrireFichier("<Options><Integer nom=\"B\" val=\"9\"/></Options>");
  // Differs from the default "n", so the check shows that an option missing from the file keeps
  // the record's value rather than its default.
  FGlobale.Nom = "garde";
  auto wrapper = Wrapper();
  wrapper->FromFile();
  EXPECT_EQ(FGlobale.B, 9);
  EXPECT_EQ(FGlobale.Nom, "garde");
  EXPECT_TRUE(std::filesystem::exists(wrapper->FichierSauvegarde()));
}

TEST_F(OptionsWrapperTest, AnUnreadableFileIsDeletedAndTheRecordKept) {
  // Three failures: an unknown tag after a valid B, a Boolean where B is an Integer, and XML that
  // is not closed. In the first, the 9 already read must not reach the record.
  for (const char* contenu :
       {"<Options><Integer nom=\"B\" val=\"9\"/><Double nom=\"Z\"/></Options>",
        "<Options><Boolean nom=\"B\" val=\"1\"/></Options>", "<Options>"}) {
    EcrireFichier(contenu);
    FGlobale = TypeOptionsEssai{};
    auto wrapper = Wrapper();
    wrapper->FromFile();
    EXPECT_EQ(FGlobale.B, 4) << contenu;
    EXPECT_FALSE(std::filesystem::exists(wrapper->FichierSauvegarde())) << contenu;
  }
}

// Both tags are known and B is valid, but C is an unsigned number and gets a String. The record is
// therefore changed only once the whole file fits, and B stays 4 rather than 9.
TEST_F(OptionsWrapperTest, AFileThatFailsHalfWayChangesNoField) {
  EcrireFichier("<Options><Integer nom=\"B\" val=\"9\"/><String nom=\"C\">x</String></Options>");
  auto wrapper = Wrapper();
  wrapper->FromFile();
  EXPECT_EQ(FGlobale.B, 4);
  EXPECT_EQ(FGlobale.C, 7u);
  EXPECT_FALSE(std::filesystem::exists(wrapper->FichierSauvegarde()));
}

TEST_F(OptionsWrapperTest, AnOptionReadInAnotherCaseKeepsItsDescription) {
  EcrireFichier(
      "<Options><Proprietes nom=\"a\"><Boolean nom=\"x\" val=\"-1\"/></Proprietes></Options>");
  auto wrapper = Wrapper();
  wrapper->Initialiser();
  wrapper->FromFile();
  // Reading replaces the set: the eight options from Initialiser give way to the single one in the
  // file.
  ASSERT_EQ(wrapper->NbOptions(), 1);
  // The path takes the file's spelling, while the description is still found under the declared
  // "A.X".
  EXPECT_EQ(wrapper->GetStrIdentifiant(0), "a.x");
  EXPECT_EQ(wrapper->GetStrDescription(0), "ax");
  EXPECT_TRUE(FGlobale.A.X);
}

TEST_F(OptionsWrapperTest, AsksBeforeReadingWithoutArguments) {
  EcrireFichier("<Options><Integer nom=\"B\" val=\"9\"/></Options>");
  // No arguments and a refusal: the wrapper asks once and leaves the record alone.
  FEnvironnement = std::make_shared<TEnvironnementEssai>(FDossier.string() + "/", false, false);
  Wrapper()->FromFile();
  EXPECT_EQ(FGlobale.B, 4);
  ASSERT_EQ(FEnvironnement->FQuestions.size(), 1u);
  // Compares the first 49 characters, the length of the expected text; what follows is left free.
  EXPECT_EQ(FEnvironnement->FQuestions[0].substr(0, 49),
            "Voulez-vous lire le fichier xml (TOptionsWrapper)");
}

TEST(OptionsWrapperCommunProduits, BindsEveryOptionWithItsDefaults) {
  TypeOptionsCommunProduits globale, defauts;
  TOptionsWrapperCommunProduits wrapper(globale, defauts);
  wrapper.Initialiser();
  EXPECT_EQ(wrapper.NomOptions(), "Options CommunProduits");
  EXPECT_EQ(wrapper.NbOptions(), 37);
  for (int32_t i = 0; i < wrapper.NbOptions(); ++i) EXPECT_TRUE(wrapper.GetEstValeurParDefaut(i));
  EXPECT_EQ(wrapper.ValeurOptions().Get("SMS.VersionGestionnaireSMS", 0), 30);
  // The value check sits inside the search, so without this flag a missing option would go
  // unnoticed.
  bool candidate = false;
  for (int32_t i = 0; i < wrapper.NbOptions(); ++i)
    if (wrapper.GetStrIdentifiant(i) == "CandidateRelease") {
      candidate = true;
      EXPECT_EQ(wrapper.GetStrValeur(i), "FALSE");
    }
  EXPECT_TRUE(candidate);
}

}  // namespace
}  // namespace calvane
