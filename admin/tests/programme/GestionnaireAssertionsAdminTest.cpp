/*
 * Raises assertions through the process-wide handler and checks where TGestionnaireAssertionsAdmin
 * sends them: to the handler it replaced, to the debugger or to a dialog. TEnvironnementEssai
 * supplies the callbacks the manager asks, answers them from plain fields and records the calls,
 * so no window opens and no real breakpoint is hit. TAssertionsGardees plays the earlier handler
 * and counts what is passed down to it. The installed handler is state shared by the whole
 * process, so these objects put the previous one back when they are destroyed, and the order in
 * which a test declares them matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/programme/GestionnaireAssertionsAdmin.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/dialogues/DialogueAssertion.h"

namespace calvane {
namespace {

// The handler of the process before the program's: keeps what it is handed.
class TAssertionsGardees final : public TGestionnaireAssertion {
 public:
  // DefinirGestionnaireAssertion returns the handler it replaces, so one call both installs this
  // object and remembers whom to put back.
  TAssertionsGardees() : FPrecedent(DefinirGestionnaireAssertion(this)) {}
  ~TAssertionsGardees() { DefinirGestionnaireAssertion(FPrecedent); }
  void TraiterAssertion(const TAssertionEchouee& AAssertion) override {
    // Stored as a std::string of its own, so the text stays readable after the assertion object is
    // gone.
    FRecues.emplace_back(AAssertion.Message);
  }
  TGestionnaireAssertion* FPrecedent;
  std::vector<std::string> FRecues;
};

// The program's surroundings, answered by the test: what was done is traced.
struct TEnvironnementEssai {
  TypeOptionAssert Option = TypeOptionAssert::cAssertDialogue;
  bool Debogueur = false;
  uint8_t Reponse = KAssertionContinuer;
  int PointsArret = 0;
  std::vector<std::string> Sorties;
  std::vector<std::string> Dialogues;

  // The callbacks capture this and read the fields when they are called. A test can therefore
  // change Option or Reponse after the manager is built, but this object must stay in place and
  // outlive the manager.
  TypeEnvironnementAssertionsAdmin Environnement() {
    TypeEnvironnementAssertionsAdmin environnement;
    environnement.Option = [this] { return Option; };
    environnement.DebogueurAttache = [this] { return Debogueur; };
    environnement.PointArret = [this] { ++PointsArret; };
    environnement.SortieDebogueur = [this](const std::string& ALigne) { Sorties.push_back(ALigne); };
    // Only the title is kept; the body and the confirmation text are covered by the test of Textes
    // and by the one that runs the dialog's steps.
    environnement.Dialogue = [this](const std::string& ATitre, const std::string&,
                                    const std::string&) {
      Dialogues.push_back(ATitre);
      return Reponse;
    };
    return environnement;
  }
};

// Two places of code, told apart by their addresses.
const char KAdresses[2] = {};
// Two elements of one array are guaranteed to have different addresses, which is what the manager
// needs to tell one assertion from another.
const void* const KAdresseA = &KAdresses[0];
const void* const KAdresseB = &KAdresses[1];

// File and line are fixed, so expected texts can spell out Unite.cpp and 12; only the address and
// the message vary.
TAssertionEchouee Assertion(const void* AAdresse, std::string_view AMessage = "x > 0") {
  return {AMessage, "/src/admin/Unite.cpp", 12, AAdresse};
}

TEST(GestionnaireAssertionsAdmin, EachOptionValueHandlesTheAssertionItsWay) {
  using enum TypeOptionAssert;
  // The last four fields are expected counts, in the order handler kept, dialogs, debugger lines,
  // breakpoints. For instance 0, 1, 1, 1 means one dialog, one line sent to the debugger and one
  // break, with nothing passed to the earlier handler.
  struct TCas {
    const char* Nom;
    TypeOptionAssert Option;
    bool Debogueur;
    uint8_t Reponse;
    size_t Gardees, Dialogues, Sorties;
    int PointsArret;
  };
  // The rows show that the debugger matters twice in dialog mode: the output line appears only
  // when one is attached, and the stop answer breaks only then. The value 7 matches no enumerator
  // and takes the standard path.
  const TCas cas[] = {
      {"standard", cAssertStd, false, KAssertionContinuer, 1, 0, 0, 0},
      {"standard, debogueur", cAssertStd, true, KAssertionContinuer, 1, 0, 0, 0},
      {"point d'arret sans debogueur: rien", cAssertAsmInt3, false, KAssertionContinuer, 0, 0, 0,
       0},
      {"point d'arret, debogueur", cAssertAsmInt3, true, KAssertionContinuer, 0, 0, 0, 1},
      {"dialogue, continuer", cAssertDialogue, false, KAssertionContinuer, 0, 1, 0, 0},
      {"dialogue, debogueur, continuer", cAssertDialogue, true, KAssertionContinuer, 0, 1, 1, 0},
      {"dialogue, debogueur, arreter", cAssertDialogue, true, KAssertionArreter, 0, 1, 1, 1},
      {"dialogue, arreter sans debogueur", cAssertDialogue, false, KAssertionArreter, 0, 1, 0, 0},
      {"valeur inconnue: standard", static_cast<TypeOptionAssert>(7), false, KAssertionContinuer,
       1, 0, 0, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Declared before the manager so that it is installed first and destroyed last: the manager
    // finds it as its predecessor and gives the place back to it at the end of each turn of the
    // loop.
    TAssertionsGardees gardees;
    TEnvironnementEssai essai;
    essai.Option = c.Option;
    essai.Debogueur = c.Debogueur;
    essai.Reponse = c.Reponse;
    TGestionnaireAssertionsAdmin gestionnaire(essai.Environnement());
    gestionnaire.Installer();
    TraiterAssertion(Assertion(KAdresseA));
    EXPECT_EQ(gardees.FRecues.size(), c.Gardees);
    EXPECT_EQ(essai.Dialogues.size(), c.Dialogues);
    EXPECT_EQ(essai.PointsArret, c.PointsArret);
    // ASSERT rather than EXPECT, since the next line indexes the first element when a line is
    // expected.
    ASSERT_EQ(essai.Sorties.size(), c.Sorties);
    // The debugger line carries the full path and the line number in file(line) form, while the
    // dialog title below has the message alone.
    if (c.Sorties) EXPECT_EQ(essai.Sorties[0], "Assertion non valide /src/admin/Unite.cpp(12) :x > 0");
    if (c.Dialogues) EXPECT_EQ(essai.Dialogues[0], "Assertion non valide : x > 0");
  }
}

TEST(GestionnaireAssertionsAdmin, AnAssertionIgnoredForEverShowsNoDialogUntilTheNextInstall) {
  TEnvironnementEssai essai;
  TGestionnaireAssertionsAdmin gestionnaire(essai.Environnement());
  gestionnaire.Installer();
  // The answer is changed between assertions: the first one is ignored for ever, and the following
  // ones would be answered with continue if a dialog were still shown.
  essai.Reponse = KAssertionIgnorer;
  TraiterAssertion(Assertion(KAdresseA));
  EXPECT_TRUE(gestionnaire.EstIgnoree(KAdresseA));
  essai.Reponse = KAssertionContinuer;
  TraiterAssertion(Assertion(KAdresseA));
  // The same address with an empty message is still ignored, so the message is no part of the key.
  // The count stays at 1 after three assertions.
  TraiterAssertion(Assertion(KAdresseA, ""));
  EXPECT_EQ(essai.Dialogues.size(), 1u);
  // Another assertion is still asked.
  TraiterAssertion(Assertion(KAdresseB));
  EXPECT_EQ(essai.Dialogues.size(), 2u);
  EXPECT_FALSE(gestionnaire.EstIgnoree(KAdresseB));
  // Installed again: the set starts empty.
  gestionnaire.Installer();
  EXPECT_FALSE(gestionnaire.EstIgnoree(KAdresseA));
  TraiterAssertion(Assertion(KAdresseA));
  EXPECT_EQ(essai.Dialogues.size(), 3u);
  // Two addresses that differ only above 32 bits are two assertions.
  if constexpr (sizeof(uintptr_t) > 4) {
    essai.Reponse = KAssertionIgnorer;
    // The value is 0x100000040, whose low 32 bits are 0x40. If the set kept only 32 bits, ignoring
    // this address would also ignore 0x40, which the last check of this block rules out.
    const auto haute = reinterpret_cast<const void*>(uintptr_t{0x100000000} + 0x40);
    TraiterAssertion(Assertion(haute));
    EXPECT_TRUE(gestionnaire.EstIgnoree(haute));
    EXPECT_FALSE(gestionnaire.EstIgnoree(reinterpret_cast<const void*>(uintptr_t{0x40})));
  }
  gestionnaire.Retirer();
  EXPECT_FALSE(gestionnaire.EstIgnoree(KAdresseB));
}

// Through the dialog's own steps: "Tjs ignorer", then Yes in the confirmation.
TEST(GestionnaireAssertionsAdmin, AnEmptyMessageAskedOnceThenIgnoredAfterItsConfirmation) {
  // The dialog's real logic runs here with its message boxes replaced by a script, and each box
  // leaves its text in boites. The second assertion at the same address must add nothing, so two
  // entries in all prove that the confirmed choice was remembered.
  TEnvironnementEssai essai;
  std::vector<std::string> boites;
  TypeBoitesAssertion script;
  script.Assertion = [&boites](const std::string& ATitre, const std::string& ATexte) {
    boites.push_back(ATitre + " | " + ATexte);
    return KReponseAnnuler;
  };
  script.Confirmation = [&boites](const std::string& ATexte) {
    // Keeps the first line only. The confirmation text goes on after a carriage return with the
    // path and line, which this test does not compare.
    boites.push_back(ATexte.substr(0, ATexte.find('\r')));
    return true;
  };
  // Reaching this box fails the test: the confirmation is accepted, so the choice must not be
  // reported as impossible.
  script.Impossible = [](const std::string&) { FAIL(); };
  script.DebogueurAttache = [] { return false; };
  TypeEnvironnementAssertionsAdmin environnement = essai.Environnement();
  // Replaces the recording dialog but keeps the other callbacks of essai. The script is captured
  // by reference, so it is declared before the manager that ends up calling it.
  environnement.Dialogue = [&script](const std::string& ATitre, const std::string& ATexte,
                                     const std::string& AConfirmation) {
    return DialogueAssertion(ATitre, ATexte, AConfirmation, script);
  };
  TGestionnaireAssertionsAdmin gestionnaire(std::move(environnement));
  gestionnaire.Installer();
  TraiterAssertion(Assertion(KAdresseA, ""));
  TraiterAssertion(Assertion(KAdresseA, ""));
  EXPECT_EQ(boites, (std::vector<std::string>{
                        "Assertion non valide : Unite.cpp (ligne 12) | Unite.cpp (ligne "
                        "12)\r\n\r\n(Aucun message)",
                        "Etes vous certains de vouloir désactiver cette assertion ?"}));
}

// Blank messages, whether empty or only spaces and tabs, give the location as title and "(Aucun
// message)" as text. "Echec de l'assertion" is used as the title unchanged, whereas "liste vide"
// gets the "Assertion non valide : " prefix.
TEST(GestionnaireAssertionsAdmin, TheDialogSaysWhereTheAssertionIsAndWhatItSays) {
  struct TCas {
    const char* Message;
    const char* Titre;
    const char* Texte;
  };
  for (const TCas& c : {
           TCas{"", "Assertion non valide : Unite.cpp (ligne 12)",
                "Unite.cpp (ligne 12)\r\n\r\n(Aucun message)"},
           TCas{"  \t ", "Assertion non valide : Unite.cpp (ligne 12)",
                "Unite.cpp (ligne 12)\r\n\r\n(Aucun message)"},
           TCas{"Echec de l'assertion", "Echec de l'assertion",
                "Unite.cpp (ligne 12)\r\n\r\nEchec de l'assertion"},
           TCas{"liste vide", "Assertion non valide : liste vide",
                "Unite.cpp (ligne 12)\r\n\r\nliste vide"},
       }) {
    SCOPED_TRACE(c.Message);
    const auto textes = TGestionnaireAssertionsAdmin::Textes(Assertion(KAdresseA, c.Message));
    EXPECT_EQ(textes.Titre, c.Titre);
    EXPECT_EQ(textes.Texte, c.Texte);
    // The confirmation names the full path, unlike the title and the text, which use the file name
    // alone.
    EXPECT_EQ(textes.Confirmation,
              "Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n"
              "/src/admin/Unite.cpp\r\nLigne : 12");
  }
}

TEST(GestionnaireAssertionsAdmin, ASecondInstallKeepsTheFirstKeptHandlerAndRemovingPutsItBack) {
  // Outside the inner block, so it outlives the manager and can show what the manager's destructor
  // puts back.
  TAssertionsGardees gardees;
  TEnvironnementEssai essai;
  essai.Option = TypeOptionAssert::cAssertStd;
  {
    TGestionnaireAssertionsAdmin gestionnaire(essai.Environnement());
    gestionnaire.Installer();
    // If the second call recorded the current handler again, the manager would become its own
    // predecessor, and a standard assertion would come back to it without end.
    gestionnaire.Installer();
    EXPECT_EQ(GestionnaireAssertion(), &gestionnaire);
    // Still the process's first handler behind it, not itself.
    TraiterAssertion(Assertion(KAdresseA));
    EXPECT_EQ(gardees.FRecues.size(), 1u);
    gestionnaire.Retirer();
    EXPECT_EQ(GestionnaireAssertion(), &gardees);
    // Removed twice: the second removal touches nothing.
    gestionnaire.Retirer();
    EXPECT_EQ(GestionnaireAssertion(), &gardees);
    // Another handler over it: removing the program's leaves that one.
    gestionnaire.Installer();
    {
      // This handler records the manager as its predecessor. Retirer must then leave the global
      // alone, because putting gardees back would cut out a handler that is still in use; when the
      // block ends, the manager is in place again.
      TAssertionsGardees dessus;
      gestionnaire.Retirer();
      EXPECT_EQ(GestionnaireAssertion(), &dessus);
    }
    EXPECT_EQ(GestionnaireAssertion(), &gestionnaire);
  }
  // Freed while installed: it gives its place back.
  EXPECT_EQ(GestionnaireAssertion(), &gardees);
}

}  // namespace
}  // namespace calvane
