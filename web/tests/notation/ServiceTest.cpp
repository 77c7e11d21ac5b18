/*
 * Checks who may record absences and lateness at roll call, according to the connected user and
 * the kind of application. The fixture stores two teachers whose profiles differ, and the test
 * asks TService about each combination in a table of cases. The rights are read back from the
 * stored profiles through TRequetesAutorisation, so the rows must exist before the questions are
 * asked.
 */
#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/moyennes/Service.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// Teacher FProfesseur may take absences but not lateness on the web, the opposite on the
// desktop; teacher FSansDroit has an empty web profile.
class ServiceAppelTest : public ::testing::Test {
 protected:
  ServiceAppelTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("appel");
    // The account must exist before the first call to Professeur, which copies FCompte into three
    // fields; both teachers share this one account.
    FCompte = comptes.Creer(compte);
    TableDeBase<TXiStatut>(*FBase).Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Appel";
    // The block is emptied first, then both flags are set explicitly. The desktop block below
    // holds the opposite values, so reading the wrong block changes both answers.
    profil.AutInternet = {};
    profil.AutInternet.AutAbsence.SaisieAppelAbsence = true;
    profil.AutInternet.AutAbsence.SaisieAppelRetard = false;
    profil.AutModeEnseignant = {};
    profil.AutModeEnseignant.AutAbsence.SaisieAppelAbsence = false;
    profil.AutModeEnseignant.AutAbsence.SaisieAppelRetard = true;
    FProfesseur = Professeur("MARTIN", profils.Creer(profil));
    // Just the web block is emptied here; the desktop block keeps what NouvelArticle gave, which
    // is why this teacher is tested with kind 4 alone.
    TypeAutorisationProfesseur vide = profils.NouvelArticle();
    vide.Libelle = "Sans droit";
    vide.AutInternet = {};
    FSansDroit = Professeur("DURAND", profils.Creer(vide));
  }
  uint32_t Professeur(const char* ANom, uint32_t AProfil) {
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(*FBase).NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroAutorisation = AProfil;
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    // Each teacher gets a constraints row of his own, created before the teacher row that refers
    // to it.
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return TableDeBase<TXiProfesseur>(*FBase).Creer(professeur);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  uint32_t FCompte = 0;
  uint32_t FProfesseur = 0;
  uint32_t FSansDroit = 0;
};

TEST_F(ServiceAppelTest, RollCallRightsByKindOfConnectedUser) {
  TRequetesAutorisation autorisations(TableDeBase<TXiAutorisationProfesseur>(*FBase),
                                      TableDeBase<TXiProfesseur>(*FBase));
  struct Cas {
    uint32_t Professeur;
    uint32_t Personnel;
    uint8_t GenreApplication;
    bool Absences;
    bool Retards;
  };
  // The first four cases keep the same teacher and change the application kind alone, so the
  // differences in the answers come from the choice of block.
  const Cas cas[] = {
      {FProfesseur, 0, 4, true, false},   // the web block on this server
      {FProfesseur, 0, 0, false, true},   // the desktop block for a single workstation
      {FProfesseur, 0, 1, false, true},   // and for a client
      {FProfesseur, 0, 2, false, false},  // no block for other kinds
      {FSansDroit, 0, 4, false, false},   // an empty profile grants nothing
      {0, 17, 4, false, false},           // a staff member never
      {0, 0, 4, true, true},              // a user of the users base always
  };
  for (const Cas& c : cas) {
    // The kind is a uint8_t, which a stream would print as a character; the cast makes the trace
    // show a number.
    SCOPED_TRACE(testing::Message()
                 << c.Professeur << "/" << c.Personnel << "/" << int(c.GenreApplication));
    const TUtilisateurCourantService utilisateur{c.Professeur, c.Personnel};
    EXPECT_EQ(TService::AutoriseAppelAbsences(utilisateur, autorisations, c.GenreApplication),
              c.Absences);
    EXPECT_EQ(TService::AutoriseAppelRetards(utilisateur, autorisations, c.GenreApplication),
              c.Retards);
  }
}

}  // namespace
}  // namespace calvane
