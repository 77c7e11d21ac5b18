/*
 * Applies entries saying whether a punishment session was done, with AppliquerPunitionsDemo, and
 * reads the session's state back from the base. The fixture makes one punishment and a second
 * officer for the whole program, and Seance adds sessions to that punishment with the supervisors
 * a case needs. Accepted entries must turn the state into TE_Oui or TE_Non, and refused ones must
 * leave it at TE_Inconnu.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/PunitionsDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// An entry in clear of the user of that row and genre about a session.
boost::json::object SaisiePunition(uint32_t AUtilisateur, int64_t AGenre,
                                   const std::string& ASeance,
                                   boost::json::value AEffectuee = true) {
  // The officer's word is a JSON value rather than a bool so that a case can send the text "oui".
  // Left out it is true, which keeps the word valid in the cases refused for another reason.
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"ProgrammationPunition", boost::json::object{{"N", ASeance}}},
                          {"Effectuee", AEffectuee}});
}

class PunitionsDemo : public essai::TEssaiSaisieVieScolaireDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieVieScolaireDemo::SetUp();
    // A fatal failure in the parent's SetUp only leaves that function; without this return, the
    // lines below would go on with a base or an officer that may not have been found.
    if (HasFatalFailure()) return;
    // Made once: the base is the program's. Léa's detention, whose sessions the cases make.
    static const uint32_t punition = [this] {
      TypeNaturePunition retenue = TableDeBase<TXiNaturePunition>(*FBase).NouvelArticle();
      retenue.Libelle = "Retenue du mercredi";
      retenue.GenrePunition = GP_Retenues;
      retenue.Programmable = true;
      auto& punitions = TableDeBase<TXiPunition>(*FBase);
      TypePunition ligne = punitions.NouvelArticle();
      ligne.NumeroEleve = 1;
      // The nature is created first, because the punishment's row holds its number.
      ligne.NumeroNaturePunition = TableDeBase<TXiNaturePunition>(*FBase).Creer(retenue);
      return punitions.Creer(ligne);
    }();
    // Each test runs on a new fixture object, so the number kept by the static is copied into it
    // every time.
    FPunition = punition;
    ASSERT_NE(FPunition, 0u);
    // Made once: another officer of the school.
    static const uint32_t collegue = [this] {
      auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
      TypePersonnel autre = personnels.Donnees(FMartin);
      // The row is copied from FMartin's, so it needs an identity of its own or two officers would
      // share one.
      autre.Ident = personnels.NouvelArticle().Ident;
      autre.Nom = "BERNARD";
      return personnels.Creer(autre);
    }();
    FCollegue = collegue;
    // Serves both as another supervisor and as a user of the wrong genre.
    FProfesseur = TableDeBase<TXiProfesseur>(*FBase).ListeNumeros().Items().at(0);
  }
  // A session with those supervisors.
  uint32_t Seance(uint32_t APersonnel, uint32_t AProfesseur) {
    // A supervisor of 0 means none: Seance(0, 0) makes a session nobody supervises, Seance(0,
    // FProfesseur) one that only the teacher does.
    auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
    TypeProgrammationPunition seance = seances.NouvelArticle();
    seance.NumeroPunition = FPunition;
    seance.NumeroPersonnelSurveillant = APersonnel;
    seance.NumeroProfesseurSurveillant = AProfesseur;
    return seances.Creer(seance);
  }
  Type3Etats Etat(uint32_t ASeance) {
    return TableDeBase<TXiProgrammationPunition>(*FBase).Donnees(ASeance).Etat;
  }

  uint32_t FPunition = 0;
  uint32_t FCollegue = 0;
  uint32_t FProfesseur = 0;
};

// The officer says whether the pupil did a session she supervises or that nobody supervises; the
// state is saved and told to the clients.
TEST_F(PunitionsDemo, TheOfficerSaysWhetherTheSessionWasDone) {
  // Siens chooses between a session supervised by FMartin and one without a supervisor. A word of
  // false expects TE_Non, not TE_Inconnu: "not done" is an answer, distinct from none given.
  const struct {
    const char* Cas;
    bool Siens;
    bool Effectuee;
    Type3Etats Attendu;
  } cas[] = {{"la sienne, effectuée", true, true, TE_Oui},
             {"la sienne, non effectuée", true, false, TE_Non},
             {"sans surveillant, effectuée", false, true, TE_Oui}};
  for (const auto& un : cas) {
    // A new session for each case, so that a state saved by the previous one cannot satisfy the
    // check.
    const uint32_t seance = Seance(un.Siens ? FMartin : 0, 0);
    const auto commandes = AppliquerPunitionsDemo(
        SaisiePunition(FMartin, KGenrePersonnel, std::to_string(seance), un.Effectuee));
    ASSERT_TRUE(commandes.has_value()) << un.Cas;
    EXPECT_EQ(commandes->size(), 1u) << un.Cas;
    EXPECT_EQ(Etat(seance), un.Attendu) << un.Cas;
  }
}

// A session another member supervises, an entry of no staff member, naming no session or without
// the officer's word, is refused and changes nothing.
TEST_F(PunitionsDemo, AnEntryAboutAnotherMembersSessionOrOfNoOfficerIsRefused) {
  const uint32_t autre = Seance(FCollegue, 0);
  const uint32_t duProfesseur = Seance(0, FProfesseur);
  // A session she may settle: the cases that use it can be refused only for their user, the
  // session they name or their word.
  const uint32_t sienne = Seance(FMartin, 0);
  // Seance is the row whose state is checked, not always the one the entry names: "séance
  // inconnue" names 999999 but reads her own session. The last case keeps only the "donnees" of a
  // valid entry, so nothing says who sends it.
  const struct {
    const char* Cas;
    uint32_t Seance;
    boost::json::object Saisie;
  } refus[] = {
      {"autre personnel", autre, SaisiePunition(FMartin, KGenrePersonnel, std::to_string(autre))},
      {"professeur surveillant", duProfesseur,
       SaisiePunition(FMartin, KGenrePersonnel, std::to_string(duProfesseur))},
      {"professeur", sienne, SaisiePunition(FProfesseur, KGenreEnseignant, std::to_string(sienne))},
      {"personnel inconnu", sienne, SaisiePunition(999, KGenrePersonnel, std::to_string(sienne))},
      {"séance inconnue", sienne, SaisiePunition(FMartin, KGenrePersonnel, "999999")},
      {"réalisation illisible", sienne,
       SaisiePunition(FMartin, KGenrePersonnel, std::to_string(sienne), "oui")},
      {"aucun utilisateur", sienne,
       boost::json::object{
           {"donnees",
            SaisiePunition(FMartin, KGenrePersonnel, std::to_string(sienne)).at("donnees")}}}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerPunitionsDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Etat(cas.Seance), TE_Inconnu) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
