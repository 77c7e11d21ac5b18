/*
 * Checks which context query decides each kind of right in TDroitDeCV. A fake context notes the
 * queries it receives, and a table of rows states, for an operation and a kind number, either a
 * fixed answer reached without a query or the one query that must be made. Separate tests cover
 * the choice of table by access, the kinds of user, the restriction of resources and the
 * registration as an extension. Since the notes pile up in the fake, a test that compares them
 * needs a fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/droits/ImplDroitDeCV.h"
#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {
namespace {

// Every query answers true and notes its name (with the resource when it has one).
class TRequetesDroitsEssai : public TObjetInterfacable, public virtual IRequetesDroitsContexte {
  CALVANE_INTERFACES(TObjetInterfacable, IRequetesDroitsContexte)

 public:
  // Gives back the field without a note, so asking for the teacher does not disturb the list of
  // queries. Zero means that no teacher is connected.
  uint32_t ProfesseurConnecte() override { return Professeur; }
  // Noted like the others, but the answer is the field and not a fixed true; the bool argument
  // selects the second Noter.
  bool PersonnelConnecte() override { return Noter("PersonnelConnecte", Personnel); }
  bool DroitUtilisateurSurServeurDonnees() override { return Noter("ServeurDonnees"); }
  bool UtilisateurConnecteActif() override { return Noter("ConnecteActif"); }
  // The letter becomes part of the note, so 'B' gives "ProfilAdministratifB" and a wrong letter
  // fails the comparison.
  bool DroitProfilAdministratif(char ALettre) override {
    return Noter(std::string("ProfilAdministratif") + ALettre);
  }
  bool DroitProfilBaseModifiable() override { return Noter("ProfilBaseModifiable"); }
  bool DroitProfilOuProfesseur() override { return Noter("ProfilOuProfesseur"); }
  bool DroitModificationProfilOuProfesseur() override {
    return Noter("ModificationProfilOuProfesseur");
  }
  bool DroitConsultationEleves() override { return Noter("ConsultationEleves"); }
  bool DroitProfesseurAutoriseOuProfil() override { return Noter("ProfesseurAutoriseOuProfil"); }
  bool DroitCoursModifiables() override { return Noter("CoursModifiables"); }
  bool DroitModificationClasseCourante() override { return Noter("ModificationClasseCourante"); }
  bool DroitSurRessourceParEquipe(uint32_t ARessource) override {
    return Noter("ParEquipe", ARessource);
  }
  bool DroitSurRessourceParEquipeB(uint32_t ARessource) override {
    return Noter("ParEquipeB", ARessource);
  }
  bool DroitConsultationEleve(uint32_t ARessource) override {
    return Noter("ConsultationEleve", ARessource);
  }
  bool DroitModificationEleve(uint32_t ARessource) override {
    return Noter("ModificationEleve", ARessource);
  }
  bool DroitModificationParEquipe(uint32_t ARessource) override {
    return Noter("ModificationParEquipe", ARessource);
  }
  bool DroitPersonnelSurLuiMeme(uint32_t ARessource) override {
    return Noter("PersonnelSurLuiMeme", ARessource);
  }
  bool DroitEnvoiSMS() override { return Noter("EnvoiSMS"); }
  // The context pointer is ignored, which lets the tests pass null. Like the mode below, this
  // leaves no note.
  uint32_t RessourceUtilisateurConnecte(IInterface*) override { return Ressource; }
  bool ModeRestrictionRessources() override { return Mode; }

  // A resource of 42 turns "ParEquipe" into "ParEquipe(42)". Zero adds nothing and so looks the
  // same as a query without a resource; tests that check the number need a non-zero one.
  bool Noter(std::string ANom, uint32_t ARessource = 0) {
    if (ARessource) ANom += "(" + std::to_string(ARessource) + ")";
    Appels.push_back(std::move(ANom));
    return true;
  }
  // Chosen by the type of the second argument: a bool comes here, a uint32_t goes to the overload
  // above. A plain int literal would convert equally well to both and not compile.
  bool Noter(std::string ANom, bool AReponse) {
    Appels.push_back(std::move(ANom));
    return AReponse;
  }
  // In order of arrival and never cleared, so comparing the whole list also catches an extra
  // query.
  std::vector<std::string> Appels;
  // This and the three fields below are set by the tests to describe the connected user; the
  // defaults describe nobody.
  uint32_t Professeur = 0;
  bool Personnel = false;
  uint32_t Ressource = 0;
  bool Mode = false;
};

// Says which method of TDroitDeCV a row calls. A new value needs its own case in the switch of the
// test, or the answer stays false without any call.
enum TypeOperationDroitEssai {
  General,
  SurRessource,
  GeneralBis,
  Modification,
  ModifSurRessource,
  ModificationBis,
  Fonctionnalite
};

struct TCasDroitEssai {
  TypeOperationDroitEssai Operation;
  uint8_t Genre;
  // "vrai", "faux" or the query that answers.
  const char* Reponse;
};

class DroitDeCV : public ::testing::TestWithParam<TCasDroitEssai> {};

// Each row runs as a test of its own with a new fake, so the list of notes starts empty.
TEST_P(DroitDeCV, EachKindIsAnsweredByItsQuery) {
  const TCasDroitEssai& c = GetParam();
  auto requetes = Creer<TRequetesDroitsEssai>();
  auto droits = Creer<TDroitDeCV>(requetes);
  bool reponse = false;
  switch (c.Operation) {
    case General:
      reponse = droits->DroitGeneral(c.Genre);
      break;
    case SurRessource:
      // 42 is the resource that the rows expect to find in brackets in the note.
      reponse = droits->DroitSurRessource(c.Genre, 42);
      break;
    case GeneralBis:
      reponse = droits->DroitGeneralBis(c.Genre);
      break;
    case Modification:
      reponse = droits->DroitModification(c.Genre);
      break;
    case ModifSurRessource:
      reponse = droits->DroitModificationSurRessource(c.Genre, 42);
      break;
    case ModificationBis:
      reponse = droits->DroitModificationBis(c.Genre);
      break;
    case Fonctionnalite:
      reponse = droits->DroitFonctionnalite(c.Genre);
      break;
  }
  // Held as a std::string so that the comparisons below look at the text and not at pointers.
  std::string attendu = c.Reponse;
  if (attendu == "vrai" || attendu == "faux") {
    EXPECT_EQ(reponse, attendu == "vrai");
    // A fixed answer must be reached without consulting the context at all.
    EXPECT_TRUE(requetes->Appels.empty());
  } else {
    // The fake says true to the queries named in the table, so a false here means that the query's
    // answer was lost or that none was made.
    EXPECT_TRUE(reponse);
    EXPECT_EQ(requetes->Appels, std::vector<std::string>{attendu});
  }
}

// The same number leads to different queries by operation: kind 21 asks ConsultationEleves in
// general, ConsultationEleve(42) for a resource, ModificationClasseCourante to modify and
// ModificationEleve(42) to modify a resource. An operation on a resource may also use a query that
// takes none, as kind 9 does, and its note then has no number.
INSTANTIATE_TEST_SUITE_P(
    Tables, DroitDeCV,
    ::testing::Values(
        TCasDroitEssai{General, 0, "vrai"}, TCasDroitEssai{General, 1, "faux"},
        TCasDroitEssai{General, 19, "vrai"}, TCasDroitEssai{General, 5, "ServeurDonnees"},
        TCasDroitEssai{General, 9, "ProfilOuProfesseur"},
        TCasDroitEssai{General, 15, "ProfilAdministratifB"},
        TCasDroitEssai{General, 21, "ConsultationEleves"},
        TCasDroitEssai{General, 30, "ConnecteActif"}, TCasDroitEssai{General, 31, "faux"},
        TCasDroitEssai{SurRessource, 0, "vrai"}, TCasDroitEssai{SurRessource, 8, "faux"},
        TCasDroitEssai{SurRessource, 9, "ProfilOuProfesseur"},
        TCasDroitEssai{SurRessource, 24, "ParEquipe(42)"},
        TCasDroitEssai{SurRessource, 21, "ConsultationEleve(42)"},
        TCasDroitEssai{SurRessource, 25, "ParEquipeB(42)"}, TCasDroitEssai{GeneralBis, 7, "vrai"},
        TCasDroitEssai{GeneralBis, 4, "faux"}, TCasDroitEssai{GeneralBis, 30, "ConnecteActif"},
        TCasDroitEssai{ModificationBis, 2, "vrai"}, TCasDroitEssai{ModificationBis, 3, "faux"},
        TCasDroitEssai{Modification, 2, "vrai"}, TCasDroitEssai{Modification, 19, "faux"},
        TCasDroitEssai{Modification, 8, "ModificationProfilOuProfesseur"},
        TCasDroitEssai{Modification, 15, "ProfilAdministratifC"},
        TCasDroitEssai{Modification, 18, "ProfilAdministratifD"},
        TCasDroitEssai{Modification, 25, "ProfilAdministratifA"},
        TCasDroitEssai{Modification, 21, "ModificationClasseCourante"},
        TCasDroitEssai{Modification, 22, "ProfilBaseModifiable"},
        TCasDroitEssai{Modification, 27, "ProfesseurAutoriseOuProfil"},
        TCasDroitEssai{Modification, 28, "CoursModifiables"},
        TCasDroitEssai{ModifSurRessource, 0, "vrai"}, TCasDroitEssai{ModifSurRessource, 20, "faux"},
        TCasDroitEssai{ModifSurRessource, 15, "PersonnelSurLuiMeme(42)"},
        TCasDroitEssai{ModifSurRessource, 21, "ModificationEleve(42)"},
        TCasDroitEssai{ModifSurRessource, 26, "ModificationParEquipe(42)"},
        TCasDroitEssai{ModifSurRessource, 9, "ModificationProfilOuProfesseur"},
        TCasDroitEssai{Fonctionnalite, 3, "vrai"}, TCasDroitEssai{Fonctionnalite, 7, "faux"},
        TCasDroitEssai{Fonctionnalite, 9, "faux"}, TCasDroitEssai{Fonctionnalite, 15, "vrai"},
        TCasDroitEssai{Fonctionnalite, 10, "EnvoiSMS"},
        TCasDroitEssai{Fonctionnalite, 16, "ProfilAdministratifF"},
        TCasDroitEssai{Fonctionnalite, 17, "ProfesseurAutoriseOuProfil"},
        TCasDroitEssai{Fonctionnalite, 18, "CoursModifiables"},
        TCasDroitEssai{Fonctionnalite, 21, "ServeurDonnees"},
        TCasDroitEssai{Fonctionnalite, 20, "ProfilAdministratifE"}));

TEST(DroitDeCVAutres, AccessChoosesTheTableAndAnyOtherAccessIsAllowed) {
  auto requetes = Creer<TRequetesDroitsEssai>();
  auto droits = Creer<TDroitDeCV>(requetes);
  EXPECT_FALSE(droits->DroitSelonAcces(0, 1)) << "general right, kind 1 unlisted";
  EXPECT_TRUE(droits->DroitSelonAcces(1, 2)) << "modification right of kind 2";
  // Kind 19 is allowed by the general table and refused by the modification table, so false proves
  // that access 1 reads the latter.
  EXPECT_FALSE(droits->DroitSelonAcces(1, 19));
  // Kind 1 is refused under access 0 but allowed here, so an access other than 0 or 1 does not
  // depend on the kind.
  for (uint8_t genre : {0, 1, 17, 30, 255}) EXPECT_TRUE(droits->DroitSelonAcces(2, genre));
  // Accepts no query at all, or ConnecteActif as the last one, which is the query kind 30 has in
  // the general table.
  EXPECT_TRUE(requetes->Appels.empty() || requetes->Appels.back() == "ConnecteActif");
}

TEST(DroitDeCVAutres, UserKindsAndTheConnectedTeacher) {
  auto requetes = Creer<TRequetesDroitsEssai>();
  auto droits = Creer<TDroitDeCV>(requetes);
  EXPECT_EQ(droits->NumeroProfesseurConnecte(), 0u);
  // The number 0 equals the number of an absent teacher, yet the answer must be no: without a
  // connected teacher, kind 0 gives no right.
  EXPECT_FALSE(droits->DroitParGenreUtilisateur(0, 0));
  requetes->Professeur = 12;
  EXPECT_EQ(droits->NumeroProfesseurConnecte(), 12u);
  // With teacher 12 connected, number 0 stands for whichever teacher is connected, while another
  // number must match: 12 passes and 13 does not.
  EXPECT_TRUE(droits->DroitParGenreUtilisateur(0, 0));
  EXPECT_TRUE(droits->DroitParGenreUtilisateur(0, 12));
  EXPECT_FALSE(droits->DroitParGenreUtilisateur(0, 13));
  EXPECT_FALSE(droits->DroitParGenreUtilisateur(1, 0));
  // Kinds other than 0 are tried with the teacher still connected: 3 is allowed, 1 and 4 are not.
  EXPECT_TRUE(droits->DroitParGenreUtilisateur(3, 0));
  EXPECT_FALSE(droits->DroitParGenreUtilisateur(4, 0));
}

TEST(DroitDeCVAutres, ResourceRestrictionByConnectedUser) {
  auto requetes = Creer<TRequetesDroitsEssai>();
  auto droits = Creer<TDroitDeCV>(requetes);
  // One filter serves all the calls, so values left by an earlier call would show up in the next
  // checks.
  TypeFiltreRessourcesDroit filtre;
  requetes->Professeur = 12;
  EXPECT_TRUE(droits->RestrictionRessources(nullptr, filtre, true));
  EXPECT_EQ(filtre.Genre, 3);
  EXPECT_EQ(filtre.Numero, 12u);
  requetes->Professeur = 0;
  requetes->Personnel = true;
  // A connected staff member gets filter kind 3 like the teacher, but with number 0, which also
  // shows that the earlier 12 was overwritten.
  EXPECT_FALSE(droits->RestrictionRessources(nullptr, filtre, false));
  EXPECT_EQ(filtre.Genre, 3);
  EXPECT_EQ(filtre.Numero, 0u);
  requetes->Personnel = false;
  requetes->Ressource = 8;
  requetes->Mode = true;
  // With neither teacher nor staff connected, the filter takes kind 1 and the resource of the
  // user, here 8. While the restriction mode is on, the result is the opposite of the last
  // argument: false for true, and true for false below.
  EXPECT_FALSE(droits->RestrictionRessources(nullptr, filtre, true));
  EXPECT_EQ(filtre.Genre, 1);
  EXPECT_EQ(filtre.Numero, 8u);
  EXPECT_TRUE(droits->RestrictionRessources(nullptr, filtre, false));
}

TEST(DroitDeCVAutres, RegisteredOnceUnderItsIdentifier) {
  // The dictionary outlives a single test, and an existing entry is kept on registration, so a
  // leftover would prevent the fake from being registered.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeMRV::IID);
  EXPECT_EQ(IDroitDeMRV::IID, TGUID::Depuis("{15FAB81D-2093-48B3-AB5A-7FEC8968431E}"));
  EnregistrerDroitDeCV(Creer<TRequetesDroitsEssai>());
  TRef<IDroitDeMRV> premier = TSingletonDictionnaireExtensions::Extension<IDroitDeMRV>();
  ASSERT_TRUE(premier);
  // A second registration must leave the first object in place; with the null context accepted
  // instead, the address compared next would differ.
  EnregistrerDroitDeCV(nullptr);
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IDroitDeMRV>().get(), premier.get());
  // Kind 19 is settled without a query, so this checks that the registered object answers and not
  // that it reaches its context.
  EXPECT_TRUE(premier->DroitGeneral(19));
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeMRV::IID);
}

}  // namespace
}  // namespace calvane
