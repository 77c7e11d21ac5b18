/*
 * Tests the parameter blocks through the fixture that records their modifications and events. A
 * setter is expected to compare with the current value, record a numbered modification with named
 * parameters when it differs, and in some blocks raise an event. AppliquerModification goes the
 * other way: the number selects the setting and the names supply its values. Further tests cover
 * default values, the automatic task service, the locking of past weeks, rollback and the binary
 * form of the blocks. Tests with several steps call Oublier in between, so that index 0 is again
 * the first modification of the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/parametres/MethodesString.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresCPArchivage.h"
#include "schooldata/parametres/ParametresCPSauvegarde.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/ParametresDalvarin.h"
#include "schooldata/parametres/ParametresExportNotanet.h"
#include "schooldata/parametres/ParametresGEP.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresMonoposte.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/ParametresPrevisionnel.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/parametres/ParametresStatistiques.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

using essai::BlocsEssai;
using essai::TBaseBlocsEssai;

using ParametresBlocs = BlocsEssai;

TEST_F(ParametresBlocs, DefaultsOfANewBase) {
  // Values of different types share one table by being turned into integers; Lire is a function,
  // so a value is read when its row is checked, not when the table is built.
  struct TCas {
    const char* Nom;
    std::function<int64_t()> Lire;
    int64_t Attendu;
  };
  auto& site = Bloc<TParametresSite>();
  auto& mono = Bloc<TParametresMonoposte>();
  const TCas cas[] = {
      {"DureeRetardDefaut", [&] { return Bloc<TParametresAbsenceEleve>().GetDureeRetardDefaut(); },
       5},
      {"SeuilAlerteAcademie",
       [&] { return Bloc<TParametresAbsenceEleve>().GetSeuilAlerteAcademie(); }, 4},
      {"BaremeServiceNotation",
       [&] { return Bloc<TParametresNotation>().GetBaremeServiceNotation(); }, 5120},
      {"options mot de passe",
       [&] {
         // Sets are compared through their integer form, where 16 is a single bit, while the 7,
         // 511 and 255 of the rows below are unbroken runs of 3, 9 and 8 low bits.
         return TMethodesSetOf<TypeOptionsGenerationMotDePasse>::EnsembleEnCardinal(
             Bloc<TParametresConfiguration>().GetOptionsGenerationMotDePasse());
       },
       16},
      {"options livret",
       [&] {
         return TMethodesSetOf<TypeOptionsMaquetteLivretScolaireStandard>::EnsembleEnCardinal(
             Bloc<TParametresConfiguration>().GetOptionsMaquetteLivretScolaireStandard());
       },
       7},
      {"options bulletin",
       [&] {
         return TMethodesSetOf<TypeOptionsImpressionServiceBulletin>::EnsembleEnCardinal(
             Bloc<TParametresImpression>().GetOptionsImpressionServiceBulletin(SousService));
       },
       511},
      {"options releve",
       [&] {
         return TMethodesSetOf<TypeOptionsImpressionServiceReleve>::EnsembleEnCardinal(
             Bloc<TParametresImpression>().GetOptionsImpressionServiceReleve(ServiceReleve));
       },
       255},
      // The grid's 20 places a day.
      {"pause 1", [&] { return site.GetPositionPause(gpsPause1); }, 1},
      {"pause 2", [&] { return site.GetPositionPause(gpsPause2); }, 10},
      {"pause 3", [&] { return site.GetPositionPause(gpsPause3); }, 19},
      {"changements eleve", [&] { return site.GetMaxChangements(grsEleve); }, 3},
      {"changements hebdo", [&] { return site.GetMaxChangementsHebdo(grsProfesseur); }, 9},
      {"mode 0, 4e drapeau final", [&] { return mono.GetModeMonoposte(0).DrapeauxFinaux[3]; }, 0},
      {"mode 0, autres drapeaux finaux",
       [&] {
         const auto& d = mono.GetModeMonoposte(0).DrapeauxFinaux;
         // The fourth flag is left out because the row above expects it to be 0; the other four
         // must all be set for the conjunction to give 1.
         return d[0] && d[1] && d[2] && d[4];
       },
       1},
      {"mode 0, second Cardinal", [&] { return mono.GetModeMonoposte(0).Cardinal2; }, 1},
      {"identifiant sous 65535",
       [&] { return Bloc<TParametresPropriete>().GetIdentificateurBase() < 65535; }, 1},
      {"quotite",
       [&] {
         // The quota is a fraction, so 0.75 is scaled to 75 and rounded to fit the integer column.
         return std::lround(Bloc<TParametresRessources>().GetValeurQuotiteProfesseurParDefaut() *
                            100);
       },
       75},
      {"export iCal: 480",
       [&] {
         return Bloc<TParametresTachesAuto>().GetParametresExportAutoICal(teiCal_Salle).HeureExport;
       },
       480},
      {"export: tous les genres",
       [&] {
         return TMethodesSetOf<TypeModificationsExportAutoCV>::EnsembleEnCardinal(
             Bloc<TParametresTachesAuto>().GetParametresExportAuto(true).TypeModif);
       },
       15},
  };
  // The row's name is added to the failure message, since the numbers alone would not tell which
  // setting is wrong.
  for (const TCas& c : cas) EXPECT_EQ(c.Lire(), c.Attendu) << c.Nom;

  struct TTexte {
    std::string Obtenu, Attendu;
  };
  // Unlike the rows above, these texts are fetched while the array is being initialised. The
  // folders come from the file name of the fixture's persistence: /srv/ecole/base.mrv gives
  // /srv/ecole plus a subfolder, and single-user blocks have subfolders of their own.
  const TTexte textes[] = {
      {Bloc<TParametresArchivage>().GetRepertoireArchivage(), "/srv/ecole/Archives"},
      {Bloc<TParametresArchivageMonoposte>().GetRepertoireArchivage(),
       "/srv/ecole/ArchivesMonoposte"},
      {Bloc<TParametresSauvegarde>().GetRepertoireSauvegarde(), "/srv/ecole/Sauvegardes"},
      {Bloc<TParametresSauvegardeMonoposte>().GetRepertoireSauvegarde(),
       "/srv/ecole/SauvegardesMonoposte"},
      {Bloc<TParametresTachesAuto>().GetParametresLectureAutoZav().RepertoireDeLecture,
       "/srv/ecole/"},
      {Bloc<TParametresRencontres>().Legende(0, Facultatif),
       "La rencontre aura lieu uniquement si le professeur le souhaite"},
      {Bloc<TParametresRencontres>().Legende(1, Facultatif),
       "La rencontre aura lieu uniquement si le responsable le souhaite"},
      {Bloc<TParametresRessources>().GetPrefixePartieStd(), "P&#"},
      {Bloc<TParametresRessources>().GetNomPartitionPredefini(partitionGarconsFilles),
       "Fille/Garçon"},
  };
  for (const TTexte& t : textes) EXPECT_EQ(t.Obtenu, t.Attendu);
  // For Facultatif the legend names the teacher on side 0 and the guardian on side 1; for Souhaite
  // both sides must read the same.
  EXPECT_EQ(Bloc<TParametresRencontres>().Legende(0, Souhaite),
            Bloc<TParametresRencontres>().Legende(1, Souhaite));
}

TEST_F(ParametresBlocs, FoldersOfAnAbsoluteNameOrARelativeBaseAndArchiveHours) {
  // The fixture's blocks took their folders during SetUp, so the new name matters only to a block
  // that sets its defaults from here on.
  FPersistance->FNomBase = "base.mrv";
  auto archive = CreerPossede<TParametresArchivageMonoposte>();
  // The persistence must be attached before the defaults are set, since the archive folder is
  // worked out from the base name it returns.
  archive->SetPersistance(FPersistance);
  archive->InitialiserValeursParDefaut();
  // A relative base file: the folder is made full from the working directory.
  EXPECT_EQ(archive->GetRepertoireArchivage(),
            (std::filesystem::current_path() / "ArchivesMonoposte").string());
  // Today at 13:00, even when that hour has passed.
  const double prochain = archive->GetDateProchainArchivage();
  // Dates count in days, with the time of day as the fraction, so 13:00 is 13/24 and the whole
  // part is the day.
  EXPECT_NEAR(prochain - std::floor(prochain), 13.0 / 24, 1e-9);
  EXPECT_EQ(std::floor(prochain), std::floor(TUtilitaireDateTime::Maintenant()));
  // A third of a day is 8:00; this block was set up by the fixture and is not the one created
  // above.
  EXPECT_EQ(Bloc<TParametresArchivage>().GetHeureArchivage(), 1.0 / 3);

  // Without a stored record the timetable-import folder is empty.
  auto taches = CreerPossede<TParametresTachesAuto>();
  taches->InitialiserValeursParDefaut();
  EXPECT_EQ(taches->GetParametresLectureAutoZav().RepertoireDeLecture, "");
}

TEST_F(ParametresBlocs, SiteDefaultsFollowThePlacesOfTheDay) {
  struct TCas {
    int32_t Places;
    std::array<int32_t, 3> Pauses;
    int32_t Changements;
  };
  // The rows fit a middle pause at half the places and a last pause at the places minus one,
  // neither below 1: 20 gives 10 and 19, while 3 gives 1 and 2. The change limit is 2 for 3 places
  // and 1 for 2 places, but 3 again for 1 or 0 places.
  const TCas cas[] = {{20, {1, 10, 19}, 3},
                      {1, {1, 1, 1}, 3},
                      {0, {1, 1, 1}, 3},
                      {3, {1, 1, 2}, 2},
                      {2, {1, 1, 1}, 1}};
  for (const TCas& c : cas) {
    auto site = CreerPossede<TParametresSite>();
    // Called on a block that is attached to nothing, so the number of places is the only input
    // that varies between rows.
    site->InitialiserSelonPlacesParJour(c.Places);
    for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(site->GetPositionPause(p), c.Pauses[p]) << c.Places;
    EXPECT_EQ(site->GetMaxChangements(grsProfesseur), c.Changements) << c.Places;
    // The weekly limit is three times the daily one: 20 places give 3 a day and 9 a week.
    EXPECT_EQ(site->GetMaxChangementsHebdo(grsEleve), 3 * c.Changements) << c.Places;
    EXPECT_FALSE(site->EstActive());
  }
}

// A recorded modification, replayed on the block of that class.
struct TCasRejeu {
  const char* Nom;
  std::function<void(BlocsEssai&)> Rejouer;
  std::function<bool(BlocsEssai&)> Verifier;
};

// Builds the dictionary that a replay reads its values from. Parameters are found by name, so the
// names given here must be those the block asks for under the chosen number.
TDictionnaireParametres Valeurs(std::initializer_list<TRef<ICustomParametre>> AValeurs) {
  TDictionnaireParametres d;
  for (const auto& v : AValeurs) d.Ajouter(v);
  return d;
}

TEST_F(ParametresBlocs, ReplayByNumber) {
  auto& absence = Bloc<TParametresAbsenceEleve>();
  auto& config = Bloc<TParametresConfiguration>();
  auto& ressources = Bloc<TParametresRessources>();
  auto& propriete = Bloc<TParametresPropriete>();
  auto& archive = Bloc<TParametresArchivage>();
  // Kept for comparison because the default identifier has no fixed value; the defaults test can
  // check no more than an upper bound.
  const uint32_t identifiant = propriete.GetIdentificateurBase();

  // The number decides which setting is replayed. Number 2 leaves this flag alone even though the
  // parameter bears the flag's name; number 3 then changes it.
  absence.AppliquerModification(
      2, Valeurs({CreerParametreBooleen(true, "APriseEnCompteCoursCalculDansDJ").get()}));
  EXPECT_FALSE(absence.GetPriseEnCompteCoursCalculDansDJ());
  absence.AppliquerModification(
      3, Valeurs({CreerParametreBooleen(true, "APriseEnCompteCoursCalculDansDJ").get()}));
  EXPECT_TRUE(absence.GetPriseEnCompteCoursCalculDansDJ());

  // None of these numbers leads to the stream management flag, so it keeps its default of true.
  // They are passed over without an exception.
  for (int32_t numero : {17, 18, 0})
    config.AppliquerModification(numero,
                                 Valeurs({CreerParametreBooleen(false, "AGestionFilieres").get()}));
  EXPECT_TRUE(config.GetGestionFilieres());

  // Number 0 changes nothing here, and the prefix flag stays true.
  ressources.AppliquerModification(
      0, Valeurs({CreerParametreBooleen(false, "APrefixerPartieAvecClasse").get()}));
  EXPECT_TRUE(ressources.GetPrefixerPartieAvecClasse());
  // Two parameters work together: 3 picks the entry of the pattern table and 7 is the ordinal of
  // its new value. Entry 2 is read as well, to show that its neighbour is untouched.
  ressources.AppliquerModification(
      8, Valeurs({CreerParametreInteger(3, "AIndexParternGroupePaternNomGroupe").get(),
                  CreerParametreInteger(7, "APaternNomGroupe").get()}));
  EXPECT_EQ(ressources.GetPaternNomGroupe(3), eongNumParClasse);
  EXPECT_EQ(ressources.GetPaternNomGroupe(2), eongSuff);

  // The identifier cannot be changed through this number, which keeps the base's own identifier
  // during a replay.
  propriete.AppliquerModification(
      5, Valeurs({CreerParametreCardinal(7, "AIdentificateurBase").get()}));
  EXPECT_EQ(propriete.GetIdentificateurBase(), identifiant);

  // The set travels as an integer: 5 is 4 + 1, so two members are present.
  archive.AppliquerModification(1, Valeurs({CreerParametreCardinal(5, "AOptionsArchivage").get()}));
  EXPECT_EQ(archive.GetOptionsArchivage(),
            (TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture}));
  // The list covers the whole test so far, so the replays on the absence and resource blocks
  // raised no event, although they changed values.
  EXPECT_EQ(FEvenements, std::vector<std::string>{"OPTIONSARCHIVAGE"});

  // A missing name raises the dictionary's error and keeps what was replayed before.
  try {
    // Number 5 expects another parameter name, so the dictionary lookup throws before any value is
    // assigned; the delay below is still 5.
    absence.AppliquerModification(5, Valeurs({CreerParametreCardinal(9, "ADuree").get()}));
    ADD_FAILURE();
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Nom de paramètres inconnu");
  }
  EXPECT_EQ(absence.GetDureeRetardDefaut(), 5u);
  EXPECT_TRUE(absence.GetPriseEnCompteCoursCalculDansDJ());
}

TEST_F(ParametresBlocs, OnlyChangesAreRecordedUnderTheirNames) {
  auto& notation = Bloc<TParametresNotation>();
  // 255 is already the default, so the setter must leave no trace.
  notation.SetTailleMaxAppreciation(GA_Bulletin_CPE, 255);
  EXPECT_TRUE(FPersistance->FModifications.empty());
  notation.SetTailleMaxAppreciation(GA_Bulletin_CPE, 500);
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  // The modification carries the kind of appreciation next to the size, because a replay would
  // otherwise not know which entry to change.
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 7);
  EXPECT_EQ(Noms(0), (std::vector<std::string>{"AGenreAppreciationTailleMaxAppreciation",
                                               "ATailleMaxAppreciation"}));
  auto autre = CreerPossede<TParametresNotation>();
  autre->InitialiserValeursParDefaut();
  // Applies the recorded dictionary to a fresh block. The council entry becomes 500 and the
  // general one stays at 255, so the recorded kind is really used.
  autre->AppliquerModification(7, Dictionnaire(0));
  EXPECT_EQ(autre->GetTailleMaxAppreciation(GA_Bulletin_CPE), 500u);
  EXPECT_EQ(autre->GetTailleMaxAppreciation(GA_Bulletin_Generale), 255u);
  Oublier();

  auto& config = Bloc<TParametresConfiguration>();
  // true is the current value, so no event is raised; the next call changes it and raises exactly
  // one.
  config.SetGestionFilieres(true);
  EXPECT_TRUE(FEvenements.empty());
  config.SetGestionFilieres(false);
  EXPECT_EQ(FEvenements, std::vector<std::string>{"FILIERE"});
  Oublier();

  auto& sauvegarde = Bloc<TParametresSauvegarde>();
  std::string dossier = sauvegarde.GetRepertoireSauvegarde();
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII letters.
  for (char& c : dossier) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The folder differs only in letter case, and this must still count as a change: the comparison
  // is case-sensitive.
  sauvegarde.SetRepertoireSauvegarde(dossier);
  EXPECT_EQ(FEvenements, std::vector<std::string>{"REPERTOIRESAUVEGARDE"});
  EXPECT_EQ(Noms(0), std::vector<std::string>{"ARepertoireSauvegarde"});
  Oublier();

  auto& propriete = Bloc<TParametresPropriete>();
  // Writes the current value back, which is no change; adding 1 below guarantees a different one
  // whatever the identifier is.
  propriete.SetIdentificateurBase(propriete.GetIdentificateurBase());
  EXPECT_TRUE(FEvenements.empty());
  propriete.SetIdentificateurBase(propriete.GetIdentificateurBase() + 1);
  EXPECT_EQ(FEvenements, std::vector<std::string>{"PARIDENTIFICATEUR"});
  propriete.SetCarteIdentite("carte");
  // The count is still the 1 left by the identifier, so changing the identity card records
  // nothing.
  EXPECT_EQ(FPersistance->FModifications.size(), 1u);
}

TEST_F(ParametresBlocs, SingleUserPasswordIsRecordedButNeverReplayed) {
  auto& mono = Bloc<TParametresMonoposte>();
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  // Mode 3 is outside the range the setter accepts: the call is ignored without an exception and
  // nothing is recorded.
  mono.SetMotDePasseMonoposte(3, motDePasse);
  EXPECT_TRUE(FPersistance->FModifications.empty());
  mono.SetMotDePasseMonoposte(2, motDePasse);
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 1);
  EXPECT_EQ(Noms(0), std::vector<std::string>{""});
  // The same password again is no change, so the count stays at 1.
  mono.SetMotDePasseMonoposte(2, motDePasse);
  EXPECT_EQ(FPersistance->FModifications.size(), 1u);

  auto autre = CreerPossede<TParametresMonoposte>();
  autre->InitialiserValeursParDefaut();
  // The password is compared before and after in text form, since the point is that the replay
  // leaves it alone, whatever its default is.
  const std::string avant = autre->GetMotDePasseMonoposte(2).EnChaine();
  // Number 1 with the very parameters recorded above: the change is kept in the journal, but a
  // replay does not put the password into another block.
  autre->AppliquerModification(1, Dictionnaire(0));
  EXPECT_EQ(autre->GetMotDePasseMonoposte(2).EnChaine(), avant);

  TypeModeMonoposte mode = mono.GetModeMonoposte(1);
  mode.Cardinal1 = 4;
  // Mode settings change in memory without a record or an event. The count of 1 still comes from
  // the password.
  mono.SetModeMonoposte(2, mode);
  mono.SetModeMonoposte(1, mode);
  EXPECT_EQ(mono.GetModeMonoposte(1).Cardinal1, 4u);
  EXPECT_EQ(FPersistance->FModifications.size(), 1u);
  EXPECT_TRUE(FEvenements.empty());
}

TEST_F(ParametresBlocs, AutomaticTaskSettingsRecordTheirChangedFields) {
  auto& taches = Bloc<TParametresTachesAuto>();
  // The settings are handled as a whole: take a copy, edit it and hand it back. The setter
  // compares field by field, so an unedited copy does nothing.
  TypeParametresExportAuto exportAuto = taches.GetParametresExportAuto(false);
  taches.SetParametresExportAuto(false, exportAuto);
  EXPECT_TRUE(FPersistance->FModifications.empty());
  EXPECT_TRUE(FEvenements.empty());

  TypeParametresExportAuto ent = taches.GetParametresExportBaseENT(true);
  ent.HeureExport = 600;
  taches.SetParametresExportBaseENT(true, ent);
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 7);
  // HE is the one field that changed; CS is recorded with it to tell which of the two variants is
  // meant, here the one selected by true.
  EXPECT_EQ(Noms(0), (std::vector<std::string>{"CS", "HE"}));
  EXPECT_TRUE(Dictionnaire(0).GetBooleen("CS"));
  EXPECT_EQ(FEvenements, std::vector<std::string>{"PSEEXPORT"});
  // The other variant keeps its default of 480.
  EXPECT_EQ(taches.GetParametresExportBaseENT(false).HeureExport, 480u);
  Oublier();

  TypeParametresLectureAutoZav zav = taches.GetParametresLectureAutoZav();
  zav.MisEnPause = true;
  taches.SetParametresLectureAutoZav(zav);
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 8);
  // Here the modification is flagged as multiple, and no event is raised for this group of
  // settings.
  EXPECT_TRUE(FPersistance->FModifications[0].Multiple);
  EXPECT_EQ(Noms(0), std::vector<std::string>{"MEP"});
  EXPECT_TRUE(FEvenements.empty());
  Oublier();

  // The generation dates go by position; a bare "DAT" from the data server
  // fills the dates that have none of their own.
  zav.DateGenerationZav[4] = 45000.5;
  taches.SetParametresLectureAutoZav(zav);
  // zav still has MisEnPause set from the step before, but that value is already stored, so the
  // date at index 4 is the sole difference and gives DAT4.
  EXPECT_EQ(Noms(0), std::vector<std::string>{"DAT4"});
  auto autre = CreerPossede<TParametresTachesAuto>();
  autre->InitialiserValeursParDefaut();
  // DAT gives 45001 to the positions without a date of their own, while DAT2 gives 45002 to
  // position 2. Positions 0 and 8 therefore show the general value.
  autre->AppliquerModification(8, Valeurs({CreerParametreDateTime(45001, "DAT").get(),
                                           CreerParametreDateTime(45002, "DAT2").get()}));
  const auto& dates = autre->GetParametresLectureAutoZav().DateGenerationZav;
  EXPECT_EQ(dates[0], 45001);
  EXPECT_EQ(dates[2], 45002);
  EXPECT_EQ(dates[8], 45001);
  Oublier();

  // iCal replay: only the pupils' export changes, one notification.
  taches.AppliquerModification(10, Valeurs({CreerParametreCardinal(300, "HE3").get()}));
  for (int32_t type = 0; type < kNombreExportsAutoICal; ++type)
    EXPECT_EQ(taches.GetParametresExportAutoICal(type).HeureExport,
              type == teiCal_Eleve ? 300u : 480u);
  EXPECT_EQ(FEvenements, std::vector<std::string>{"PEXPICAL"});
  // Replaying on a block attached to a persistence is itself recorded, under the same name as the
  // one received.
  EXPECT_EQ(Noms(0), std::vector<std::string>{"HE3"});

  // Export replay needs the flag.
  EXPECT_THROW(taches.AppliquerModification(0, Valeurs({CreerParametreCardinal(1, "HE").get()})),
               EExceptionLectureFichier);
}

TEST_F(ParametresBlocs, CasExportCheck) {
  struct TCas {
    bool Recherche;
    TypeDestExportCasIdProduit Destinataire;
    const char* Etablissement;
    bool Auto;
    const char* Url;
    const char* Message;
  };
  // Each refused row breaks one condition: no recipient, no establishment number, or automatic
  // export without an address. In the first row the search is off, and the same gaps are accepted.
  // The last row shows that an empty address is fine when the export is not automatic.
  const TCas cas[] = {
      {false, DEIP_Aucun, "", true, "", ""},
      {true, DEIP_Aucun, "0750001A", false, "",
       "Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
      {true, DEIP_Kosmos, "", false, "", "Le numéro de l'établissement ne doit pas être vide."},
      {true, DEIP_Kosmos, "0750001A", true, "",
       "L'URL de destination ne doit pas être vide si l'export automatique est activé."},
      {true, DEIP_Kosmos, "0750001A", true, "https://x", ""},
      {true, DEIP_Kosmos, "0750001A", false, "", ""},
  };
  auto& taches = Bloc<TParametresTachesAuto>();
  for (const TCas& c : cas) {
    TypeInfoExportCasIdProduit info;
    info.RechercheParIdProduit = c.Recherche;
    info.Destinataire = c.Destinataire;
    info.ExportAutoActif = c.Auto;
    info.UrlExport = c.Url;
    // The check returns its message as text, and an empty text means that the record is
    // acceptable.
    EXPECT_EQ(VerifierInfoExportCasIdProduit(info, c.Etablissement), c.Message);
    // Refused records are also sent to the block, which must throw and keep its old value.
    // Accepted ones are not stored in this loop, so the flag stays false and a wrongly stored
    // record would be noticed.
    if (*c.Message) {
      EXPECT_THROW(taches.ModifierInfoExportCasIdProduit(info, c.Etablissement), Exception);
      EXPECT_FALSE(taches.GetInfoExportCasIdProduit().RechercheParIdProduit);
    }
  }
}

// Each block answers its read and read-write interfaces, and a setter called
// through the read-write one records like the block's own.
TEST_F(ParametresBlocs, EveryBlockAnswersItsReadAndReadWriteInterfaces) {
  const struct {
    std::string_view Bloc;
    // The macro turns the class name into the text to search for and appends RW to the interface
    // name, so one row covers both interfaces of a block. The single-user archive and backup
    // blocks share the interfaces of their ordinary counterparts.
    std::function<bool(TParametresBase*)> Repond;
  } cas[] = {
#define CALVANE_CAS_INTERFACES(B, I)                                                 \
  {                                                                                  \
#B, [](TParametresBase * P) { return Interroger<I>(P) && Interroger<I##RW>(P); } \
  }
      CALVANE_CAS_INTERFACES(TParametresAbsenceEleve, IParametresAbsenceEleve),
      CALVANE_CAS_INTERFACES(TParametresArchivage, IParametresArchivage),
      CALVANE_CAS_INTERFACES(TParametresArchivageMonoposte, IParametresArchivage),
      CALVANE_CAS_INTERFACES(TParametresSauvegarde, IParametresSauvegarde),
      CALVANE_CAS_INTERFACES(TParametresSauvegardeMonoposte, IParametresSauvegarde),
      CALVANE_CAS_INTERFACES(TParametresBrevet, IParametresBrevet),
      CALVANE_CAS_INTERFACES(TParametresConfiguration, IParametresConfiguration),
      CALVANE_CAS_INTERFACES(TParametresContact, IParametresContact),
      CALVANE_CAS_INTERFACES(TParametresExportNotanet, IParametresExportNotanet),
      CALVANE_CAS_INTERFACES(TParametresGEP, IParametresGEP),
      CALVANE_CAS_INTERFACES(TParametresIdentite, IParametresIdentite),
      CALVANE_CAS_INTERFACES(TParametresImpression, IParametresImpression),
      CALVANE_CAS_INTERFACES(TParametresLibelle, IParametresLibelle),
      CALVANE_CAS_INTERFACES(TParametresNotation, IParametresNotation),
      CALVANE_CAS_INTERFACES(TParametresPrevisionnel, IParametresPrevisionnel),
      CALVANE_CAS_INTERFACES(TParametresPropriete, IParametresProprietes),
      CALVANE_CAS_INTERFACES(TParametresRencontres, IParametresRencontres),
      CALVANE_CAS_INTERFACES(TParametresRessources, IParametresRessources),
      CALVANE_CAS_INTERFACES(TParametresSite, IParametresSite),
      CALVANE_CAS_INTERFACES(TParametresStatistiques, IParametresStatistiques),
#undef CALVANE_CAS_INTERFACES
  };
  for (const auto& c : cas) {
    TParametresBase* trouve = nullptr;
    // Blocks are found by class name, so the table does not depend on the creation order.
    for (const auto& bloc : FBase->Parametres())
      if (bloc->Classe().Nom == c.Bloc) trouve = bloc.get();
    // Ends the test when the block is absent, so that the query below is not run on a null
    // pointer.
    ASSERT_NE(trouve, nullptr) << c.Bloc;
    EXPECT_TRUE(c.Repond(trouve)) << c.Bloc;
  }
  // The site block does not answer the grading interfaces.
  EXPECT_FALSE(Interroger<IParametresNotation>(&Bloc<TParametresSite>()));
  TRef<IParametresNotationRW> notation =
      Interroger<IParametresNotationRW>(&Bloc<TParametresNotation>());
  // The count is taken just before the call, so the check does not depend on what was recorded
  // earlier.
  const size_t avant = FPersistance->FModifications.size();
  // The value must differ from the current one, because setting the same value again would leave
  // nothing to record.
  notation->SetNotationParDefaut(Semestrielle);
  EXPECT_EQ(Bloc<TParametresNotation>().GetNotationParDefaut(), Semestrielle);
  EXPECT_EQ(FPersistance->FModifications.size(), avant + 1);
}

TEST_F(ParametresBlocs, GradeBookDefaultsForgetCountersAndDeletedRows) {
  auto& dalvarin = Bloc<TParametresDalvarin>();
  // One counter is filled and the other left unknown: an unknown name reads as 0, the same result
  // as after the reset.
  dalvarin.CompteurIdent().SetCompteurIdent("ELEVE", 12);
  // A table of deleted rows is registered under its class name, so that the reset has something to
  // remove.
  dalvarin.ArticlesSupprimes().ListeTables()["TXiDisciplineGEP"] = CreerPossede<TXiDisciplineGEP>();
  EXPECT_EQ(dalvarin.CompteurIdent().GetCompteurIdent("ELEVE"), 12u);
  EXPECT_EQ(dalvarin.CompteurIdent().GetCompteurIdent("PROF"), 0u);
  // The reset must empty both the counters and the list of tables, not just the plain settings.
  dalvarin.InitialiserValeursParDefaut();
  EXPECT_EQ(dalvarin.CompteurIdent().GetCompteurIdent("ELEVE"), 0u);
  EXPECT_TRUE(dalvarin.ArticlesSupprimes().ListeTables().empty());
}

TEST_F(ParametresBlocs, TheAutomaticTaskServiceFillsTheBlocksRecords) {
  auto& taches = Bloc<TParametresTachesAuto>();
  std::string etablissement = "0750001A";
  // The establishment number is fetched through a function that captures the local variable by
  // reference, so changing etablissement later in the test is seen by the existing service. The
  // variable and the block must both outlive the service.
  auto service = CreerPossede<TServiceParametresTachesAuto>(taches, [&] { return etablissement; });
  IServiceParametresTachesAuto& s = *service;

  // The first argument selects the variant and the rest fill its record. The call below uses the
  // other variant and reverses several flags, so arguments passed on in the wrong order would show
  // up in one of the two.
  s.ModifierExportationCalVane(true, true, {MEACV_ABS, MEACV_RESS}, true, false, 300, true, 0.5,
                               true);
  const TypeParametresExportAuto& cs = taches.GetParametresExportAuto(true);
  EXPECT_TRUE(cs.Activer && cs.ExportOnSave && cs.HeureFixe && cs.Export2012);
  EXPECT_FALSE(cs.ExportPourTousEtabs);
  EXPECT_TRUE(cs.TypeModif == (TypeModificationsExportAutoCV{MEACV_ABS, MEACV_RESS}));
  EXPECT_EQ(cs.HeureExport, 300u);
  EXPECT_DOUBLE_EQ(cs.PeriodeExport.FValeur, 0.5);
  // The variant that was not addressed must remain inactive; the same is checked for the other
  // export below.
  EXPECT_FALSE(taches.GetParametresExportAuto(false).Activer);

  s.ModifierExportationSocleEnt(false, true, {}, false, true, 420, false, 1.0);
  const TypeParametresExportAuto& ent = taches.GetParametresExportBaseENT(false);
  EXPECT_TRUE(ent.Activer && ent.ExportPourTousEtabs);
  EXPECT_EQ(ent.HeureExport, 420u);
  EXPECT_FALSE(taches.GetParametresExportBaseENT(true).Activer);

  // The CAS record is checked against the base's establishment number.
  TypeInfoExportCasIdProduit cas{true, DEIP_Kosmos, "", "", true};
  EXPECT_THROW(s.ModifierInfoExportCasIdProduit(cas), Exception);
  cas.UrlExport = "https://x";
  // Now the address is present and the number is missing; the refusal shows that the service asks
  // for the number at each call.
  etablissement.clear();
  EXPECT_THROW(s.ModifierInfoExportCasIdProduit(cas), Exception);
  // Neither refused attempt may leave part of the record in the block.
  EXPECT_FALSE(taches.GetInfoExportCasIdProduit().RechercheParIdProduit);
  etablissement = "0750001A";
  s.ModifierInfoExportCasIdProduit(cas);
  EXPECT_TRUE(taches.GetInfoExportCasIdProduit().RechercheParIdProduit);
  EXPECT_EQ(taches.GetInfoExportCasIdProduit().UrlExport, "https://x");

  TypeParametresExportAutoICal ical;
  ical.Activer = true;
  ical.HeureExport = 3;
  // The settings go to the export given by type, and the one for teachers must stay inactive.
  s.ModifierParametresExportAutoICAL(teiCal_Eleve, ical);
  EXPECT_TRUE(taches.GetParametresExportAutoICal(teiCal_Eleve).Activer);
  EXPECT_EQ(taches.GetParametresExportAutoICal(teiCal_Eleve).HeureExport, 3u);
  EXPECT_FALSE(taches.GetParametresExportAutoICal(teiCal_Prof).Activer);
}

TEST_F(ParametresBlocs, AutomaticLockingOfElapsedWeeks) {
  auto& annee = *FBase->FBlocs.Annee;
  auto& config = Bloc<TParametresConfiguration>();
  const TDateTime debut = annee.GetDateDebutPremiereSemaine();
  struct TCas {
    bool Active;
    TDateTime Aujourdhui;
    int32_t SemainesVerrouillees;
  };
  // Day offsets from the start of week 1: 2 days fall inside that week, so no week has ended. 16
  // days are two full weeks and 2 days, so weeks 1 and 2 are locked. A date before the year or a
  // disabled option locks nothing.
  const TCas cas[] = {
      {true, annee.GetPremiereDate() - 1, 0},
      {true, debut + 2, 0},
      {false, debut + 16, 0},
      {true, debut + 16, 2},
  };
  for (const TCas& c : cas) {
    // The same block serves all the rows, so the locked weeks are emptied first; the recordings
    // made by these two setters are then discarded.
    config.SetDomaineVerrouSemaines(TypeDomaine());
    config.SetClotureAutomatiqueVerrouSemaines(c.Active);
    Oublier();
    config.VerrouillerSemainesEcoulees(c.Aujourdhui);
    EXPECT_EQ(config.GetDomaineVerrouSemaines().NombreSemaines(), c.SemainesVerrouillees);
    if (c.SemainesVerrouillees == 0) {
      EXPECT_TRUE(FEvenements.empty());
      // The checks below hold only when weeks have been locked.
      continue;
    }
    EXPECT_TRUE(config.GetDomaineVerrouSemaines().Contient(1));
    EXPECT_TRUE(config.GetDomaineVerrouSemaines().Contient(2));
    ASSERT_EQ(FPersistance->FModifications.size(), 1u);
    EXPECT_EQ(FPersistance->FModifications[0].Indice, 5);
    EXPECT_EQ(FEvenements, std::vector<std::string>{"DOMAINEVERROUSEMAINES"});
    Oublier();
    // A second run on the same day finds the weeks already locked, so it must not record the
    // change again.
    config.VerrouillerSemainesEcoulees(c.Aujourdhui);
    EXPECT_TRUE(FPersistance->FModifications.empty());
  }
}

TEST_F(ParametresBlocs, InMemoryPropertyValuesComeBackOnRollback) {
  auto& propriete = Bloc<TParametresPropriete>();
  // Set before the transaction starts, so this is the value that the rollback must return to.
  propriete.SetCarteIdentite("avant");
  TRef<ITransactionBase> transaction;
  FBaseTrans->CreerTransaction(false, transaction);
  propriete.SetCarteIdentite("pendant");
  propriete.SetProfesseurProprietaire(12);
  // Identity card changes are not sent to the persistence, yet the transaction must still undo
  // them in memory. The teacher number returns to 0, the value it had before the transaction.
  transaction->Rollback();
  EXPECT_EQ(propriete.GetCarteIdentite(), "avant");
  EXPECT_EQ(propriete.GetProfesseurProprietaire(), 0u);
}

// Gives the binary form of one block, which lets tests compare two blocks byte for byte without
// reading their fields.
std::string Flux(TParametresBase& ABloc) {
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  Serialiser(TFSElements::Format(), &ABloc, f);
  return std::string(flux.Octets());
}

TEST_F(ParametresBlocs, EveryBlockStreamRoundTrips) {
  Bloc<TParametresConfiguration>().SetCommentaireBase("base de test");
  // The zero byte checks that the content is stored with its length and not cut at the first zero.
  Bloc<TParametresIdentite>().SetContenuJpegCachet({0xFF, 0xD8, 0x00});
  Bloc<TParametresPrevisionnel>().SetValeurTotalDGH(812.5);
  Bloc<TParametresPropriete>().SetDateCNIL(45000);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("mono");
  Bloc<TParametresMonoposte>().SetMotDePasseMonoposte(1, motDePasse);
  TypeParametresLectureAutoZav zav = Bloc<TParametresTachesAuto>().GetParametresLectureAutoZav();
  // Gives the list of alerts two entries, so that a collection with content goes through the
  // stream too.
  zav.MessagesDAlerte = {MessageIA_ImportZAV2013Invalid, MessageIA_NbrProf};
  Bloc<TParametresTachesAuto>().SetParametresLectureAutoZav(zav);

  // This second base is neither connected nor reset, so the values compared below can only come
  // from the stream.
  std::unique_ptr<TBaseBlocsEssai> autre = CreerBaseXi<TBaseBlocsEssai>();
  ASSERT_EQ(autre->Parametres().size(), FBase->Parametres().size());
  for (size_t i = 0; i < FBase->Parametres().size(); ++i) {
    TParametresBase& bloc = *FBase->Parametres()[i];
    const std::string octets = Flux(bloc);
    TMemoryStream lecture(octets);
    TBinaryFormatter f(lecture);
    Deserialiser(TFSPersistanceParametresBase::Format(), autre->Parametres()[i].get(), f);
    // The reader must stop exactly at the end: a shorter position means that bytes were left over,
    // which would shift the next block in a complete image.
    EXPECT_EQ(lecture.Position(), static_cast<int64_t>(octets.size())) << bloc.Classe().Nom;
    // Writing the loaded block again must give the same bytes, which covers fields that have no
    // check of their own here.
    EXPECT_EQ(Flux(*autre->Parametres()[i]), octets) << bloc.Classe().Nom;
  }
}

TEST_F(ParametresBlocs, AbsenceBlockStoredBytes) {
  auto& absence = Bloc<TParametresAbsenceEleve>();
  // 258 is 0x0102, stored as 02 01 00 00 with the low byte first. Its two non-zero bytes differ,
  // so a reversed byte order would be seen.
  absence.SetSeuilAlerteFamille(258);
  // The length 27 is given explicitly because the text contains zero bytes and would otherwise end
  // at the first one. A new or widened field in this block changes these bytes, and with them the
  // stored format.
  const std::string attendu(
      "\x01\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x01\x01"
      "\x02\x01\x00\x00\x04\x00\x00\x00\x00\x03\x00\x00\x00",
      27);
  EXPECT_EQ(Flux(absence), attendu);
}

}  // namespace
}  // namespace calvane
