/*
 * Builds a small base holding one teacher linked to one profile, then checks which of the
 * profile's two rights blocks a getter consults for an application kind. Tests rewrite the profile
 * row through Bloc and then question the requests object with the teacher's number, so an answer
 * has to travel from teacher to profile to block. The last test compares a filled profile with the
 * answers given when no profile can be reached.
 */
#include <gtest/gtest.h>

#include <functional>

#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

struct RequetesAutorisation : testing::Test {
  RequetesAutorisation() {
    FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& comptes = FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("profs");
    const uint32_t numeroCompte = comptes.Creer(compte);
    TypeAutorisationProfesseur profil = FProfils.NouvelArticle();
    profil.Libelle = "Essai";
    FProfil = FProfils.Creer(profil);
    auto& professeurs = FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "Dupont";
    professeur.NumeroAuthentifiant = numeroCompte;
    professeur.NumeroAuthentifiantENT = numeroCompte;
    professeur.NumeroAuthentifiantDalvarin = numeroCompte;
    // This link is what ties the getters to FProfil: they are called with a teacher number, not
    // with a profile number.
    professeur.NumeroAutorisation = FProfil;
    auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
    // The constraints row has to exist first, because the teacher row stores its number.
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    FProf = professeurs.Creer(professeur);
  }
  // Sets one right in the web block only, or in the desktop block only.
  void Bloc(const std::function<void(TypeAutorisationModeEnseignant&)>& ADonner, bool AWeb) {
    // This is a local copy of the row. Both blocks are emptied before the right is given, so
    // nothing set by the previous case can make the next one pass.
    TypeAutorisationProfesseur profil = FProfils.Donnees(FProfil);
    profil.AutInternet = {};
    profil.AutModeEnseignant = {};
    // Both blocks have the same type, so the conditional yields a reference into profil and
    // ADonner changes the copy in place.
    ADonner(AWeb ? profil.AutInternet : profil.AutModeEnseignant);
    // Without this write the change would stay in the local copy and the getters would still see
    // the old row.
    FProfils.Modifier(FProfil, profil);
  }

  // Declaration order matters here: FProfils and R are initialised from FBase, so FBase has to
  // stay above them.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAutorisationProfesseur& FProfils = FBase->Table<TXiAutorisationProfesseur>();
  TRequetesAutorisation R{FProfils, FBase->Table<TXiProfesseur>()};
  uint32_t FProfil = 0;
  uint32_t FProf = 0;
};

// For each getter: the right set in one block, and the answer for the kinds
// 0, 1, 2, 4 and 12 when it is set in the web block, then in the desktop block.
struct TCasDroitProf {
  const char* Nom;
  std::function<void(TypeAutorisationModeEnseignant&)> Donner;
  // Gives the getters one common signature; those that take no kind ignore the last argument.
  std::function<bool(TRequetesAutorisation&, uint32_t, uint8_t)> Lire;
  std::array<bool, 5> SiWeb;
  std::array<bool, 5> SiBureau;
};

TEST_F(RequetesAutorisation, BlocLuSelonLeGenreDApplication) {
  const TCasDroitProf cas[] = {
      {"W",
       [](auto& ABloc) { ABloc.SaisieNotes = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t) { return ARequetes.ProfSaisieNotes(AProf); },
       {true, true, true, true, true},
       {false, false, false, false, false}},
      {"K",
       [](auto& ABloc) { ABloc.AccesPhotoEleve = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t AGenre) {
         // Kind 4 follows the web block and the other four kinds follow the desktop block, so the
         // two expected rows are exact opposites.
         return ARequetes.ProfAccesPhotoEleve(AProf, AGenre);
       },
       {false, false, false, true, false},
       {true, true, true, false, true}},
      {"K01",
       [](auto& ABloc) { ABloc.AccesZAVSalle = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t AGenre) {
         // Kinds 2 and 12 are false in both rows: neither block grants them this right.
         return ARequetes.ProfAccesZAVSalle(AProf, AGenre);
       },
       {false, false, false, true, false},
       {true, true, false, false, false}},
      {"K1",
       [](auto& ABloc) { ABloc.AccesExportICAL = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t AGenre) {
         // Here the desktop block counts for kind 1 alone, and kind 4 still follows the web block.
         return ARequetes.ProfAccesExportICAL(AProf, AGenre);
       },
       {false, false, false, true, false},
       {false, true, false, false, false}},
      {"K4",
       [](auto& ABloc) { ABloc.AccesPageAccueil = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t AGenre) {
         // No tested kind gets this right from the desktop block, hence a second row that is false
         // throughout.
         return ARequetes.ProfAccesPageAccueil(AProf, AGenre);
       },
       {false, false, false, true, false},
       {false, false, false, false, false}},
      {"sub-record K01",
       [](auto& ABloc) { ABloc.AutGestionSemaine.TelechargerZAVIcal = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t AGenre) {
         return ARequetes.ProfTelechargerZAVIcal(AProf, AGenre);
       },
       {false, false, false, true, false},
       {true, true, false, false, false}},
      {"sub-record W",
       [](auto& ABloc) { ABloc.AutCompetence.ValiderCompetences = true; },
       [](auto& ARequetes, uint32_t AProf, uint8_t) {
         return ARequetes.ProfValiderCompetences(AProf);
       },
       {true, true, true, true, true},
       {false, false, false, false, false}},
  };
  // Position i here matches position i in SiWeb and SiBureau. For "K1" in the desktop pass, i = 1
  // is kind 1 and expects true, while i = 2 is kind 2 and expects false.
  const uint8_t genres[] = {0, 1, 2, 4, 12};
  for (const TCasDroitProf& c : cas) {
    for (bool web : {true, false}) {
      Bloc(c.Donner, web);
      for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(std::string(c.Nom) + (web ? " web" : " desktop") + " kind " +
                     std::to_string(genres[i]));
        EXPECT_EQ(c.Lire(R, FProf, genres[i]), web ? c.SiWeb[i] : c.SiBureau[i]);
      }
    }
  }
}

TEST_F(RequetesAutorisation, ProfilAbsentCommeProfilVide) {
  Bloc(
      [](auto& ABloc) {
        ABloc.SaisieNotes = true;
        // A right with reversed sense: setting it makes ProfAppreciationsVisibles answer false.
        ABloc.MasquerAppreciation = true;
        ABloc.AutCahierDeTexte.TailleMaxDocJoint = 512;
      },
      true);
  EXPECT_TRUE(R.ProfSaisieNotes(FProf));
  EXPECT_EQ(R.ProfTailleMaxDocJoint(FProf), 512);
  EXPECT_FALSE(R.ProfAppreciationsVisibles(FProf, 4));
  // A missing teacher, and a teacher whose profile is 0.
  for (uint32_t prof : {999u, 0u}) {
    SCOPED_TRACE(prof);
    EXPECT_FALSE(R.ProfSaisieNotes(prof));
    EXPECT_EQ(R.ProfTailleMaxDocJoint(prof), 0);
    // Nothing is masked when there is no profile, so this answer is true where the ordinary right
    // is false and the size is 0.
    EXPECT_TRUE(R.ProfAppreciationsVisibles(prof, 4));
  }
}

}  // namespace
}  // namespace calvane
