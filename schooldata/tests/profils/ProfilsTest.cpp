/*
 * Checks how a new teacher profile gets its default rights, which profiles may be changed or
 * deleted, and how rights records of older formats convert to the current one. The fixture tests
 * work on one profile table per test, and the first of them also registers a fake converter in a
 * dictionary shared by the whole process. Registration has to come before the new row is asked
 * for, because the row's timetable rights are filled at that moment. The conversion tests need no
 * table: they fill an old record, call Convert() and compare the result field by field.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/profils/AutorisationsProfesseurAnciennes.h"
#include "schooldata/profils/ConversionDroitProfDeZAV.h"

namespace calvane {
namespace {

// The timetable-rights converter: the origin asked, as its one byte.
class TConvertisseurEssai : public TObjetInterfacable, public virtual IConversionDroitProfDeZAV {
  CALVANE_CLASSE(TConvertisseurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConversionDroitProfDeZAV)

 public:
  // The second byte echoes the origin, so a test can read from the stored rights which origin the
  // table passed on. Origin 0 gives {0xA0, 0}; an origin above 255 would keep just its low byte.
  void DroitsParDefautProfil(int32_t AOrigine, std::vector<uint8_t>& ADroits) override {
    ++FAppels;
    ADroits = {0xA0, static_cast<uint8_t>(AOrigine)};
  }
  // Old bytes pass through unchanged and the version is ignored, so a conversion through this
  // double cannot alter a profile.
  void ConvertirDroits(const TypeVersion&, const std::vector<uint8_t>& AAnciens,
                       std::vector<uint8_t>& ADroits) override {
    ADroits = AAnciens;
  }
  int32_t FAppels = 0;
};

// GoogleTest builds a new fixture for each test, so rows created in one test are not in the table
// object of the next.
class Profils : public ::testing::Test {
 protected:
  // The dictionary outlives the fixture. Without this removal, a converter registered by one test
  // would still answer in the next, and the test that expects empty timetable rights would depend
  // on the run order.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeZAV::IID);
  }
  // Starts from NouvelArticle() so that the row carries the defaults, then lets Creer() check the
  // origin. Returns the row number; a refused origin leaves as an exception, not as 0.
  uint32_t Profil(std::string ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine) {
    TypeAutorisationProfesseur profil = FAutorisations->NouvelArticle();
    profil.Libelle = std::move(ALibelle);
    profil.OrigineCreation = AOrigine;
    return FAutorisations->Creer(profil);
  }
  std::unique_ptr<TXiAutorisationProfesseur> FAutorisations =
      CreerPossede<TXiAutorisationProfesseur>();
};

TEST_F(Profils, ANewProfileHasTheDefaultRightsAndTheConvertersTimetableRights) {
  TRef<TConvertisseurEssai> convertisseur = Creer<TConvertisseurEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IConversionDroitProfDeZAV>(convertisseur);
  const TypeAutorisationProfesseur profil = FAutorisations->NouvelArticle();
  EXPECT_EQ(profil.DelaiDeconnexion, 7200u);
  EXPECT_FALSE(profil.DeconnexionAuto);
  EXPECT_TRUE(profil.AutZavActif);
  // The second byte is the origin the converter received, so a new row asks for the rights of
  // origin 0.
  EXPECT_EQ(profil.AutZav, (std::vector<uint8_t>{0xA0, 0}));
  EXPECT_EQ(profil.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_EQ(profil.AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  // What the desktop and the web rights add to the default ones.
  EXPECT_TRUE(profil.AutModeEnseignant.AccesPhotoEleve);
  // The two blocks differ in both directions: photo access is on for AutModeEnseignant only, home
  // page access for AutInternet only. A default copied from one block to the other would fail
  // here.
  EXPECT_FALSE(profil.AutInternet.AccesPhotoEleve);
  EXPECT_TRUE(profil.AutInternet.AccesPageAccueil);
  EXPECT_FALSE(profil.AutModeEnseignant.AccesPageAccueil);
  EXPECT_FALSE(profil.AutModeEnseignant.GestionNonGAEVAutorisee);
  EXPECT_TRUE(profil.AutModeEnseignant.AutGestionSemaine.TelechargerZAVIcal);
  EXPECT_TRUE(profil.AutDalvarin.AccesCorrecteurOrthographique);
  // Stays false although the principal-teacher defaults checked next set SaisieAppGenerale, so
  // AutDalvarin does not take over those defaults.
  EXPECT_FALSE(profil.AutDalvarin.AutProfPrincipal.SaisieAppGenerale);
  const TypeAutorisationProfPrincipal pp =
      TXiAutorisationProfesseur::DroitsProfPrincipalParDefaut();
  EXPECT_TRUE(pp.SaisieAppGenerale && pp.ModifPhotoEleve && pp.ImpressionBulletin &&
              pp.SaisieOrientation && pp.AccesModeConseilDeClasse);
  EXPECT_FALSE(pp.ModifAppAutresProfs || pp.ModifierMaquetteReleve || pp.ModifDevoirsAutresProfs);
}

TEST_F(Profils, WithoutAConverterTimetableRightsStayEmptyAndProfilesStillLoad) {
  // Relies on no converter being registered, which TearDown() ensures after the test that adds
  // one.
  const TypeAutorisationProfesseur profil = FAutorisations->NouvelArticle();
  EXPECT_TRUE(profil.AutZav.empty());
  EXPECT_EQ(profil.DelaiDeconnexion, 7200u);
  // A stored row is read over the new-row defaults.
  TypeAutorisationProfesseur tampon;
  // Has no expectation on the content: the call must simply get through with no converter present.
  FAutorisations->PreparerEnregistrementLecture(&tampon);
  EXPECT_NE(Profil("Profil 1", OCAPr_Pre_Profil1), 0u);
}

TEST_F(Profils, PredefinedProfilesAndMissingOnesAreRefused) {
  const uint32_t profil1 = Profil("Profil 1", OCAPr_Pre_Profil1);
  const uint32_t profil2 = Profil("Profil 2", OCAPr_Pre_Profil2);
  const uint32_t utilisateur = Profil("Stagiaires", OCAPr_Utilisateur);
  EXPECT_EQ(FAutorisations->Profil1(), profil1);
  EXPECT_EQ(FAutorisations->Profil2(), profil2);
  // A row of this origin was just created, yet the lookup gives 0. For the user origin, 0
  // therefore does not mean that no such row exists.
  EXPECT_EQ(FAutorisations->ProfilDOrigine(OCAPr_Utilisateur), 0u);
  // 999 is the number of no row here. A missing profile gets the same refusal as a predefined one,
  // without an exception.
  for (uint32_t numero : {profil1, profil2, 999u}) {
    EXPECT_FALSE(FAutorisations->ModificationAutorisee(numero)) << numero;
    EXPECT_FALSE(FAutorisations->SuppressionAutorisee(numero)) << numero;
  }
  EXPECT_TRUE(FAutorisations->ModificationAutorisee(utilisateur));
  EXPECT_TRUE(FAutorisations->SuppressionAutorisee(utilisateur));
  // The label is new but the origin is taken: a second row of a predefined origin is refused,
  // whatever its name.
  EXPECT_THROW(Profil("Encore 1", OCAPr_Pre_Profil1), EExceptionCreationImpossible);
}

TEST(ConversionProfils, CalendarExportOfAPre24ModeRecord) {
  // Two inputs, then two expected results. Export without the agenda, the first row, gives no
  // AccesExportICAL but still gives TelechargerZAVIcal. So the first result needs both old rights,
  // while the second follows the old export right alone.
  struct {
    bool ExportICAL, Agenda, AttenduExport, AttenduTelechargement;
  } cas[] = {
      {true, false, false, true},
      {true, true, true, true},
      {false, true, false, false},
  };
  for (const auto& c : cas) {
    TypeAutorisationModeEnseignantAvant24 ancien;
    ancien.AccesExportICAL = c.ExportICAL;
    ancien.AccesAgenda = c.Agenda;
    const TypeAutorisationModeEnseignant nouveau = ancien.Convert();
    // The two inputs are printed on failure, so "10" points to the row with export and without
    // agenda.
    EXPECT_EQ(nouveau.AccesExportICAL, c.AttenduExport) << c.ExportICAL << c.Agenda;
    EXPECT_EQ(nouveau.AutGestionSemaine.TelechargerZAVIcal, c.AttenduTelechargement);
    EXPECT_EQ(nouveau.AccesAgenda, c.Agenda);
  }
}

TEST(ConversionProfils, APre24ModeRecordKeepsItsRightsAndDropsTheNewOnes) {
  TypeAutorisationModeEnseignantAvant24 ancien;
  ancien.AccesDossierEleve = true;
  ancien.AccesZAVSalle = true;
  ancien.GestionGAEVAutorisee = true;
  ancien.DeciderReceptionMailParents = true;
  ancien.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = true;
  ancien.AutStage.SaisieSuivi = true;
  ancien.AutCahierDeTexte.TailleMaxDocJoint = 1234;
  ancien.AutProfPrincipal.AccesModeConseilDeClasse = true;
  ancien.AutAbsence.SaisieDefautCDC = true;
  ancien.AutAbsence.AfficherSaisieAppelEtVS = true;
  ancien.AutAbsence.NbSemainesAvant = 3;
  const TypeAutorisationModeEnseignant nouveau = ancien.Convert();
  EXPECT_TRUE(nouveau.AccesDossierEleve);
  EXPECT_TRUE(nouveau.AccesFicheEleve);
  EXPECT_TRUE(nouveau.ActivationIManuelNathan);
  // This right and the next two were set on the old record, so false here shows that the
  // conversion drops them on purpose of the rule tested, not for lack of input.
  EXPECT_FALSE(nouveau.AccesZAVSalle);
  EXPECT_FALSE(nouveau.GestionGAEVAutorisee);
  EXPECT_FALSE(nouveau.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire);
  EXPECT_TRUE(nouveau.AutStage.SaisieSuivi);
  EXPECT_EQ(nouveau.AutCahierDeTexte.TailleMaxDocJoint, 1234);
  EXPECT_TRUE(nouveau.AutProfPrincipal.AccesModeConseilDeClasse);
  EXPECT_FALSE(nouveau.AutProfPrincipal.ModifDevoirsAutresProfs);
  // The old record had SaisieDefautCDC and AfficherSaisieAppelEtVS set; the new one answers
  // through differently named rights, including separate ones for absences and late arrivals.
  EXPECT_TRUE(nouveau.AutAbsence.AccesDefautCDC);
  EXPECT_TRUE(nouveau.AutAbsence.SaisieAppelAbsence);
  EXPECT_TRUE(nouveau.AutAbsence.SaisieAppelRetard);
  EXPECT_EQ(nouveau.AutAbsence.NbSemainesAvant, 3u);
}

TEST(ConversionProfils, APre23AbsenceRecordChoosesTheOldOrTheNewCallSheet) {
  // AutoriserSaisie is left unset, and that is what selects the new call sheet below.
  TypeAutorisationAbsenceCvlAvant23 sansSaisie;
  sansSaisie.SaisirAbsenceHorsDeSesCours = true;
  sansSaisie.SaisieObservationAuxParents = true;
  sansSaisie.SaisieNbJoursAvant = 4;
  const TypeAutorisationAbsence nouvelle = sansSaisie.Convert();
  EXPECT_FALSE(nouvelle.AfficherSaisieAncienAppel);
  EXPECT_FALSE(nouvelle.LimiterSaisieSurSesCours);
  EXPECT_TRUE(nouvelle.AfficherSaisieAppelEtVS && nouvelle.AccederAuxEvenementsAutresCours &&
              nouvelle.SaisieObservation && nouvelle.SaisieDefautCDC);
  EXPECT_FALSE(nouvelle.SaisieObservationAuxParents);
  EXPECT_EQ(nouvelle.SaisieNbJoursAvant, 4u);

  // The copy keeps the three values set above, so the different outcome comes from the two fields
  // changed next. SaisirAbsenceHorsDeSesCours is still true, yet LimiterSaisieSurSesCours turns
  // from false to true: on the old sheet the limit does not follow that field.
  TypeAutorisationAbsenceCvlAvant23 avecSaisie = sansSaisie;
  avecSaisie.AutoriserSaisie = true;
  avecSaisie.SaisieSimplifiee = true;
  const TypeAutorisationAbsence ancienne = avecSaisie.Convert();
  EXPECT_TRUE(ancienne.AfficherSaisieAncienAppel);
  EXPECT_TRUE(ancienne.LimiterSaisieSurSesCours);
  EXPECT_TRUE(ancienne.SaisieSimplifieeAncienAppel);
  EXPECT_FALSE(ancienne.AfficherSaisieAppelEtVS || ancienne.SaisieDefautCDC);
}

TEST(ConversionProfils, OlderModeRecordsGiveTheRightsTheyLackedToAll) {
  TypeAutorisationModeEnseignantAvant23 avant23;
  avant23.AutSanction.AccesSanctions = true;
  // With entry not authorised, the nested absence record takes the new call sheet, as it does when
  // converted alone.
  avant23.AutAbsence.AutoriserSaisie = false;
  const TypeAutorisationModeEnseignant de23 = avant23.Convert();
  EXPECT_TRUE(de23.AccesIdentifiantConnexion && de23.AccesPageAccueil && de23.AccesVacances);
  EXPECT_TRUE(de23.AutSanction.AccesSanctions);
  EXPECT_FALSE(de23.AutSanction.PublierSanctions);
  EXPECT_TRUE(de23.AutAbsence.AfficherSaisieAppelEtVS);

  TypeAutorisationModeEnseignantAvant22 avant22;
  avant22.AccesDossierVieScolaire = true;
  avant22.CreerMotifDossierVieScolaire = true;
  avant22.AutPunition.SaisiePunitions = true;
  // The opposite choice to the record above: entry is authorised, so the old call sheet and its
  // limit to own lessons are expected.
  avant22.AutAbsence.AutoriserSaisie = true;
  avant22.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
  const TypeAutorisationModeEnseignant de22 = avant22.Convert();
  EXPECT_TRUE(de22.AutDossierVieScolaire.AccesDossierVieScolaire);
  EXPECT_TRUE(de22.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
  EXPECT_TRUE(de22.AutPunition.SaisiePunitions);
  EXPECT_FALSE(de22.AutPunition.PublierPunitions);
  EXPECT_TRUE(de22.AutAbsence.AfficherSaisieAncienAppel &&
              de22.AutAbsence.LimiterSaisieSurSesCours);
  EXPECT_TRUE(de22.AccesVacances);

  TypeRuzAutorisationModeEnseignantAvant21 avant21;
  avant21.ModifierDossierVieScolaire = true;
  avant21.AccesAgenda = true;
  const TypeAutorisationModeEnseignant de21 = avant21.Convert();
  EXPECT_TRUE(de21.AutDossierVieScolaire.ModifierDossierVieScolaire);
  // The right to modify does not bring the right to create reasons, which this older record is not
  // given here.
  EXPECT_FALSE(de21.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
  EXPECT_FALSE(de21.SaisieAgenda || de21.AccesSimulation || de21.AutoriserTelechargementClient);
  EXPECT_TRUE(de21.AccesAgenda && de21.ActivationIManuelNathan && de21.AccesPageAccueil);
}

TEST(ConversionProfils, SmallRecordsGetTheirNewRightsFalse) {
  TypeAutorisationSanctionMrvAvant23 sanction{true, true, true};
  const TypeAutorisationSanction s = sanction.Convert();
  EXPECT_TRUE(s.AccesSanctions && s.SaisieSanctions && s.AccesStatsSanctions);
  EXPECT_FALSE(s.PublierSanctions);
  // Values fill the fields by position, so reordering the fields of the struct would change what
  // this line means. The single false separates a right that was withheld from those carried over.
  TypeRuzAutorisationPunitionMrvAvant22 punition{true, false, true, true};
  const TypeAutorisationPunition p = punition.Convert();
  EXPECT_TRUE(p.AccesPunitions && p.CreerMotif && p.AccesStatsPunitions);
  EXPECT_FALSE(p.SaisiePunitions || p.AccesPublipostage || p.PublierPunitions);
  TypeAutorisationDalvarinAvant24 dalvarin;
  dalvarin.SaisirB2i = true;
  dalvarin.AutProfPrincipal.SaisieAppGenerale = true;
  const TypeAutorisationDalvarin d = dalvarin.Convert();
  EXPECT_TRUE(d.SaisirB2i && d.AutProfPrincipal.SaisieAppGenerale);
  EXPECT_FALSE(d.AutProfPrincipal.ModifDevoirsAutresProfs);
}

}  // namespace
}  // namespace calvane
