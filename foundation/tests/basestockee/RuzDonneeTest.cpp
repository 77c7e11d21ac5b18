/*
 * Checks the fixed sequence of steps around serialising a data block, and the dictionary that runs
 * converters after reading. Both gather errors under one parent instead of stopping at the first,
 * and test classes log each call to a string so that order and omissions show. A data block raises
 * its gathered errors at the end, while the dictionary hands them back through a reference. The
 * dictionary also holds number translations, in which 0 doubles as the answer for an unknown
 * number.
 */
#include <gtest/gtest.h>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/basestockee/RuzDonnee.h"

namespace calvane {
namespace {

// Records the steps run; the steps named in Echecs report an error.
class TDonneeEssai : public TCustomRuzDonnee {
  CALVANE_CLASSE(TDonneeEssai, TCustomRuzDonnee)

 public:
  // This name reappears at the end of the messages that the serialisation tests expect.
  TDonneeEssai() : TCustomRuzDonnee("BOURSE") {}
  std::string Trace;
  std::string Echecs;
  int Debuts = 0;
  int Fins = 0;

 protected:
  // Logs the step before it fails, so a failing step is still in the trace. The name is searched
  // for inside Echecs, so one string can select several steps: "AvantLecture LireDonnees" fails
  // two of the four reading steps.
  void Etape(const std::string& ANom, TRef<IErreur>& AErreur) {
    Trace += ANom + ";";
    if (Echecs.find(ANom) != std::string::npos) AErreur = Creer<TErreur>(ANom);
  }
  void DebuterEnvoiPartiel() override { ++Debuts; }
  void TerminerEnvoiPartiel() override { ++Fins; }
  void AvantEcriture(TRef<IErreur>& AErreur) override { Etape("AvantEcriture", AErreur); }
  // The formatter is ignored in this step and in the three like it, so the tests need no prepared
  // data.
  void EcrireEntete(IFormatter&, TRef<IErreur>& AErreur) override {
    Etape("EcrireEntete", AErreur);
  }
  void EcrireDonnees(IFormatter&, TRef<IErreur>& AErreur) override {
    Etape("EcrireDonnees", AErreur);
  }
  void ApresEcriture(TRef<IErreur>& AErreur) override { Etape("ApresEcriture", AErreur); }
  void AvantLecture(TRef<IErreur>& AErreur) override { Etape("AvantLecture", AErreur); }
  void LireEntete(IFormatter&, TRef<IErreur>& AErreur) override { Etape("LireEntete", AErreur); }
  void LireDonnees(IFormatter&, TRef<IErreur>& AErreur) override { Etape("LireDonnees", AErreur); }
  void ApresLecture(TRef<IErreur>& AErreur) override { Etape("ApresLecture", AErreur); }
};

TEST(RuzDonnee, LateWriteErrorStillRunsEveryStepAndRaisesOnce) {
  auto donnee = CreerPossede<TDonneeEssai>();
  donnee->Echecs = "ApresEcriture";
  TBinaryFormatter formateur;
  try {
    donnee->Serialiser(formateur, TFSTout::Format());
    FAIL();
  } catch (EExceptionSerializationRuzDonnee& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Erreur de sérialisation RuzDonnee BOURSE");
    // Fatal on purpose: the next line indexes the first result and must not run on an empty list.
    ASSERT_EQ(e.GetResultat()->NombreResultats(), 1);
    EXPECT_EQ(e.GetResultat()->GetResultats()[0]->GetMessage(), "ApresEcriture");
  }
  EXPECT_EQ(donnee->Trace, "AvantEcriture;EcrireEntete;EcrireDonnees;ApresEcriture;");
}

// The first step fails and the three after it still run; the third then fails as well, so the
// parent ends up with two children.
TEST(RuzDonnee, ReadErrorsAreGatheredUnderOneParent) {
  auto donnee = CreerPossede<TDonneeEssai>();
  donnee->Echecs = "AvantLecture LireDonnees";
  TBinaryFormatter formateur;
  try {
    donnee->Deserialiser(formateur, TFSTout::Format());
    FAIL();
  } catch (EExceptionDeserializationRuzDonnee& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Erreur de désérialisation RuzDonnee BOURSE");
    EXPECT_EQ(e.GetResultat()->NombreResultats(), 2);
  }
  EXPECT_EQ(donnee->Trace, "AvantLecture;LireEntete;LireDonnees;ApresLecture;");
}

// The start and end hooks follow changes of the value, not calls: four calls make two changes, one
// in each direction.
TEST(RuzDonnee, SettingPartialSendTwiceStartsItOnce) {
  auto donnee = CreerPossede<TDonneeEssai>();
  donnee->SetEnvoiPartiel(true);
  donnee->SetEnvoiPartiel(true);
  donnee->SetEnvoiPartiel(false);
  donnee->SetEnvoiPartiel(false);
  EXPECT_EQ(donnee->Debuts, 1);
  EXPECT_EQ(donnee->Fins, 1);
}

// One class plays both converter roles. AEchec picks the outcome: 0 succeeds, 1 reports an error
// through the reference, 2 raises.
class TConvertisseurEssai : public TObjetInterfacable,
                            public virtual IConvertisseurPostLecture,
                            public virtual IConvertisseurPostTable {
  CALVANE_CLASSE(TConvertisseurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture, IConvertisseurPostTable)

 public:
  TConvertisseurEssai(std::string ANom, std::string& ATrace, int AEchec)
      : FNom(std::move(ANom)), FTrace(ATrace), FEchec(AEchec) {}
  void Executer(TRef<IErreur>& AErreur) override { Agir(AErreur); }
  // The class argument is dropped, so the trace shows which converters ran but not for which
  // class.
  void Executer(const TClasse*, TRef<IErreur>& AErreur) override { Agir(AErreur); }

 private:
  void Agir(TRef<IErreur>& AErreur) {
    // Logged before either failure, so a converter that raises still counts as having run.
    FTrace += FNom + ";";
    if (FEchec == 1) AErreur = Creer<TErreur>(FNom);
    if (FEchec == 2) throw Exception("levée " + FNom);
  }
  std::string FNom;
  std::string& FTrace;
  int FEchec;
};

TEST(DictionnaireConvertisseurs, PostReadConvertersAllRunAndErrorsAreGathered) {
  std::string trace;
  TDictionnaireConvertisseurs dictionnaire;
  dictionnaire.AjouterConvertisseur("A", CreerPossede<TConvertisseurEssai>("A", trace, 2));
  dictionnaire.AjouterConvertisseur("B", CreerPossede<TConvertisseurEssai>("B", trace, 1));
  // The name A is already taken: this converter is ignored without an error and the first one
  // stays, which is why A2 is missing from the trace.
  dictionnaire.AjouterConvertisseur("A", CreerPossede<TConvertisseurEssai>("A2", trace, 0));
  dictionnaire.AjouterConvertisseur("C", CreerPossede<TConvertisseurEssai>("C", trace, 0));
  TRef<IErreur> erreur;
  dictionnaire.TraiterPostLecture(erreur);
  EXPECT_EQ(trace, "A;B;C;");
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(),
            "---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture");
  // A raised and B reported, and both count. The exception from A was turned into an error
  // carrying its text, and C still ran after the two failures.
  ASSERT_EQ(erreur->NombreResultats(), 2);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(), "levée A");
}

TEST(DictionnaireConvertisseurs, PostTableConvertersRunInOrderAndRaisingOnesAreSkipped) {
  std::string trace;
  TDictionnaireConvertisseurs dictionnaire;
  // The two classes are just distinct keys here; no object of either is converted.
  const TClasse* t1 = &TDonneeEssai::ClasseStatique();
  const TClasse* t2 = &TConvertisseurEssai::ClasseStatique();
  dictionnaire.AjouterConvertisseurPostTable("X", CreerPossede<TConvertisseurEssai>("X", trace, 2),
                                             {t1});
  // Registered for two classes, so it must be found for the second one of its list as well.
  dictionnaire.AjouterConvertisseurPostTable("Y", CreerPossede<TConvertisseurEssai>("Y", trace, 1),
                                             {t2, t1});
  TRef<IErreur> erreur;
  dictionnaire.TraiterPostTable(t1, erreur);
  EXPECT_EQ(trace, "X;Y;");
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreurs");
  // X raised and Y reported, but only Y's error is counted: after a table, a raised exception is
  // dropped, unlike in the reading case above.
  EXPECT_EQ(erreur->NombreResultats(), 1);
  // In debug mode the exception from X is passed on to the caller. EXPECT_THROW does not leave the
  // test when it fails, so the shared option is reset in either case.
  OptionsLibrairies().debug = true;
  EXPECT_THROW(dictionnaire.TraiterPostTable(t1, erreur), Exception);
  OptionsLibrairies().debug = false;
}

TEST(DictionnaireConvertisseurs, TranslatesNumbers) {
  TDictionnaireConvertisseurs dictionnaire;
  dictionnaire.AjouterTranslateurCardinal("ELEVES");
  dictionnaire.AjouterTranslation("ELEVES", 0, 5);
  dictionnaire.AjouterTranslation("ELEVES", 7, 70);
  // No translator has this name, so the pair is dropped without an error.
  dictionnaire.AjouterTranslation("INCONNU", 7, 70);
  // 0 stays 0 although the pair 0 to 5 was added above. Since 8 also gives 0, a result of 0 does
  // not tell a null number from a missing one.
  EXPECT_EQ(dictionnaire.Translater("ELEVES", 0), 0u);
  EXPECT_EQ(dictionnaire.Translater("ELEVES", 7), 70u);
  EXPECT_EQ(dictionnaire.Translater("ELEVES", 8), 0u);
  EXPECT_EQ(dictionnaire.Translater("INCONNU", 7), 0u);
  // Giving 7 a second target raises, whereas a second converter under a taken name is ignored.
  EXPECT_THROW(dictionnaire.AjouterTranslation("ELEVES", 7, 71), EListError);
  EXPECT_EQ(dictionnaire.Get("RIEN"), nullptr);
  // Removing a name that is not there does nothing.
  dictionnaire.Supprimer("RIEN");
  dictionnaire.Supprimer("ELEVES");
  EXPECT_FALSE(dictionnaire.ContainsKey("ELEVES"));
}

}  // namespace
}  // namespace calvane
