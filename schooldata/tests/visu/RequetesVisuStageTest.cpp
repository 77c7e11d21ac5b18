/*
 * Checks the texts shown for internships: the tutor's name and contacts, session labels, periods,
 * interruption, appreciations, follow-ups and letters. The fixture builds one company, one tutor
 * and one internship linked to both a current and a historical session, and the tests add periods,
 * relations or follow-ups to it. Rows come either from a table's own Creer or from the helper
 * Ligne, which writes at a lower level and sets the identity itself. Expected texts are exact,
 * including double spaces and line breaks.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

// The garage Martin in Lyon (department 069), its tutor Anne LEROY, and an internship of the
// session "Stage de 3e" (the school year starts in 2025).
class RequetesVisuStageTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Rows are created from the bottom of the links upwards, since each one stores the number
  // returned for the row it refers to: department, town, address, company, then tutor and
  // internship.
  RequetesVisuStageTest() {
    const uint32_t rhone = Table<TXiDepartement>().Creer(TypeDepartement{0, "069", "Rhône"});
    const uint32_t lyon = Table<TXiVille>().Creer(TypeVille{0, "Lyon", rhone, ""});
    TypeCoordonnees adresse = Table<TXiCoordonnees>().NouvelArticle();
    adresse.Adresse1 = "1 rue A";
    adresse.CodePostal = "69001";
    adresse.NumeroVille = lyon;
    // The department is set on the address as well as through the town, so the empty department
    // expected for the tutor cannot come from missing data.
    adresse.NumeroDepartement = rhone;
    TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage Martin";
    entreprise.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(adresse);
    FEntreprise = Table<TXiEntreprise>().Creer(entreprise);
    // The tutor's own sheet holds only telephones and an email. Any street, postcode or town shown
    // for the tutor must therefore come from the company's address.
    TypeCoordonnees fiche = Table<TXiCoordonnees>().NouvelArticle();
    fiche.TelephoneFixe = "0123456789";
    fiche.TelephonePortable = {"+33", "0612345678"};
    fiche.Email = "anne@garage.fr";
    TypeMaitreDeStage maitre = Table<TXiMaitreDeStage>().NouvelArticle();
    maitre.Nom = "LEROY";
    maitre.Prenoms = "Anne";
    maitre.NumeroCivilite = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
    maitre.NumeroEntreprise = FEntreprise;
    maitre.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(fiche);
    // The tutor's accounts are not what these texts are about.
    FMaitre = Ligne<TXiMaitreDeStage>(maitre);

    TypeSessionDeStage session = Table<TXiSessionDeStage>().NouvelArticle();
    session.Libelle = "Stage de 3e";
    TypeSessionDeStageHistorique historique = Table<TXiSessionDeStageHistorique>().NouvelArticle();
    historique.Libelle = "Stage de 4e";
    historique.Annee = 2024;
    TypeStage stage = Table<TXiStage>().NouvelArticle();
    // Both sessions are linked at once, with different labels, so a test can see which of the two
    // a request has used.
    stage.NumeroSessionDeStage = Ligne<TXiSessionDeStage>(session);
    stage.NumeroSessionStageHistorique = Ligne<TXiSessionDeStageHistorique>(historique);
    stage.NumeroEntreprise = FEntreprise;
    // Falls after the end of the January period added by the periods test, so it cuts none of the
    // periods short.
    stage.DateInterruption = EncoderDate(2026, 2, 3);
    FStage = Ligne<TXiStage>(stage);
  }

  // Made without the checks of the services, under an identity of its own.
  template <class X, class T>
  uint32_t Ligne(const T& ALigne) {
    // A copy is needed because Ident is changed while the caller's row is const. The counter is
    // shared by all the tables: the first row made here gets 901, the next 902. What the helper
    // returns is the number given by Creer, which is the one to use in links.
    T ligne = ALigne;
    ligne.Ident = 900 + ++FIdents;
    return Table<X>().TCustomXi::Creer(&ligne);
  }
  // Adds a follow-up to the fixture's internship. AGenre tells what kind of person AIndividu
  // designates; 0 stands for no person or no letter.
  uint32_t Suivi(uint32_t AObjet, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu,
                 uint32_t ALettre, std::string ACommentaire) {
    TypeSuiviStage suivi = Table<TXiSuiviStage>().NouvelArticle();
    suivi.NumeroStage = FStage;
    suivi.NumeroObjetDossier = AObjet;
    suivi.GenreIndividu = AGenre;
    suivi.NumeroIndividu = AIndividu;
    suivi.NumeroLettreType = ALettre;
    suivi.Commentaire = std::move(ACommentaire);
    return Ligne<TXiSuiviStage>(suivi);
  }
  // Creates a follow-up subject in the internship category and returns its number.
  uint32_t Objet(std::string ALibelle) {
    TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = std::move(ALibelle);
    objet.GenreCategorieDossier = CD_Stage;
    return Ligne<TXiObjetDossier>(objet);
  }

  uint32_t FEntreprise = 0;
  uint32_t FMaitre = 0;
  uint32_t FStage = 0;
  uint32_t FIdents = 0;
};

TEST_F(RequetesVisuStageTest, LeMaitreDeStageALAdresseDeSonEntreprise) {
  auto& visu = Requetes<TRequetesVisuMaitreDeStage>();
  EXPECT_EQ(visu.Civilite(FMaitre), "Mme");
  EXPECT_EQ(visu.Nom(FMaitre, MNP_Civ_Nom_Prenom), "Mme LEROY Anne");
  // This mode keeps one initial each for surname and forename, with no dot or space: LEROY Anne
  // gives "LA".
  EXPECT_EQ(visu.Nom(FMaitre, MNP_INom_IPrenom), "LA");
  EXPECT_EQ(visu.Adresse1(FMaitre), "1 rue A");
  EXPECT_EQ(visu.CodePostal(FMaitre), "69001");
  EXPECT_EQ(visu.Ville(FMaitre), "Lyon");
  // Whatever the company's department, a tutor has none.
  EXPECT_EQ(visu.Departement(FMaitre), "");
  // The flag only groups the digits in pairs; without it the number comes back as it was stored.
  EXPECT_EQ(visu.TelephoneFixe(FMaitre, true), "01 23 45 67 89");
  EXPECT_EQ(visu.TelephoneFixe(FMaitre, false), "0123456789");
  // The mobile number never shows its prefix.
  EXPECT_EQ(visu.TelephonePortable(FMaitre, true), "06 12 34 56 78");
  EXPECT_EQ(visu.TelephonePortable(FMaitre, false), "0612345678");
  EXPECT_EQ(visu.IndicatifTelPortable(FMaitre), "+33");
  EXPECT_EQ(visu.Email(FMaitre), "anne@garage.fr");
  // Neither "no tutor" nor an unknown number may throw.
  for (uint32_t absent : {0u, FMaitre + 40}) {
    EXPECT_EQ(visu.Nom(absent, MNP_Nom), "");
    EXPECT_EQ(visu.Adresse1(absent), "");
    EXPECT_EQ(visu.Email(absent), "");
  }
  const TRef<IRequetesVisuIndividu> individu = Interroger<IRequetesVisuIndividu>(&visu);
  // Stops the test here if the interface is not offered, since the pointer is used just below.
  ASSERT_TRUE(individu);
  EXPECT_EQ(individu->Nom(FMaitre, MNP_INom_IPrenom), "LA");
  EXPECT_EQ(individu->CodePostal(FMaitre), "69001");
}

TEST_F(RequetesVisuStageTest, SessionsEtInterruptionDUnStage) {
  auto& visu = Requetes<TRequetesVisuStage>();
  EXPECT_EQ(visu.LibelleSession(FStage, 1), "Stage de 3e");
  // The number passed is appended in brackets when it is 3 but not when it is 1, and a missing
  // internship gets no suffix at all.
  EXPECT_EQ(visu.LibelleSession(FStage, 3), "Stage de 3e (3)");
  EXPECT_EQ(visu.LibelleSessionHistorique(FStage, true), "Stage de 4e (2024)");
  EXPECT_EQ(visu.LibelleSessionHistorique(FStage, false), "Stage de 4e");
  // The school year in progress starts in 2025 and selects the current session; 2024 selects the
  // historical one.
  EXPECT_EQ(visu.LibelleSessionSelonAnnee(FStage, 2025), "Stage de 3e");
  EXPECT_EQ(visu.LibelleSessionSelonAnnee(FStage, 2024), "Stage de 4e");
  // This form writes the year with two digits; the next request takes the format from its caller.
  EXPECT_EQ(visu.DateInterruption(FStage, true), "03/02/26");
  EXPECT_EQ(visu.DateInterruptionFormat(FStage, "dd/mm/yyyy"), "03/02/2026");
  EXPECT_EQ(visu.RaisonSocialeEntreprise(FStage), "Garage Martin");
  // Without historical session, the current one.
  TypeStage sansHistorique = Table<TXiStage>().Donnees(FStage);
  // Only the copy is changed. Ligne then gives it a new identity, so FStage keeps its session and
  // its interruption.
  sansHistorique.NumeroSessionStageHistorique = 0;
  sansHistorique.DateInterruption = 0;
  const uint32_t autre = Ligne<TXiStage>(sansHistorique);
  // An earlier year would call for the historical session, but the link is 0, so the label falls
  // back to the current one.
  EXPECT_EQ(visu.LibelleSessionSelonAnnee(autre, 2023), "Stage de 3e");
  EXPECT_EQ(visu.DateInterruption(autre, true), "");
  EXPECT_EQ(visu.LibelleSession(autre + 40, 3), "");
}

// The interrupted internship ran in March 2025, then twice in the school year of 2025; the other
// one, not interrupted, once.
TEST_F(RequetesVisuStageTest, PeriodesDUnStageEtSonInterruption) {
  // Sets the clock of the internship requests to 2 March 2026, later than the interruption and
  // than all the periods, so that what reads it does not vary with the day of the run.
  Requetes<TRequetesStage>().SetMaintenant([] { return EncoderDate(2026, 3, 2); });
  const auto periode = [this](uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage dates = Table<TXiDatesStage>().NouvelArticle();
    dates.NumeroStage = AStage;
    dates.DateDebut = ADebut;
    dates.DateFin = AFin;
    Table<TXiDatesStage>().Creer(dates);
  };
  // Entered out of order on purpose for the test: January 2026, March 2025, December 2025. The
  // expected texts run by date, so they cannot simply follow the order of entry.
  periode(FStage, EncoderDate(2026, 1, 12), EncoderDate(2026, 1, 23));
  periode(FStage, EncoderDate(2025, 3, 3), EncoderDate(2025, 3, 7));
  periode(FStage, EncoderDate(2025, 12, 1), EncoderDate(2025, 12, 12));
  TypeStage suivant = Table<TXiStage>().Donnees(FStage);
  // Cleared so that asking for the interruption, as the "not interrupted" case does, adds nothing
  // to the text.
  suivant.DateInterruption = 0;
  const uint32_t sansInterruption = Ligne<TXiStage>(suivant);
  periode(sansInterruption, EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 6));
  auto& visu = Requetes<TRequetesVisuStage>();
  // The texts are computed while this table is built, so all periods must be recorded above it. In
  // Periodes the first flag adds the year and the second the interruption, whose date follows the
  // same year setting. PeriodesDansAnnee with 2025 drops 3 to 7 March 2025, which belongs to the
  // school year before, and separates with " ; " instead of "; ".
  const struct {
    const char* Nom;
    std::string Obtenu;
    const char* Attendu;
  } cas[] = {
      {"all periods, by end", visu.Periodes(FStage, true, false),
       "du 03/03/25 au 07/03/25; du 01/12/25 au 12/12/25; du 12/01/26 au 23/01/26"},
      {"with the interruption", visu.Periodes(FStage, false, true),
       "du 03/03 au 07/03; du 01/12 au 12/12; du 12/01 au 23/01 (Interrompu le 03/02)"},
      {"within the school year", visu.PeriodesDansAnnee(FStage, 2025, true, true),
       "du 01/12/25 au 12/12/25 ; du 12/01/26 au 23/01/26 (Interrompu le 03/02/26)"},
      {"not interrupted", visu.Periodes(sansInterruption, true, true), "du 02/02/26 au 06/02/26"},
      {"missing internship", visu.Periodes(sansInterruption + 40, true, true), ""},
  };
  for (const auto& un : cas) EXPECT_EQ(un.Obtenu, un.Attendu) << un.Nom;
}

TEST_F(RequetesVisuStageTest, AppreciationsDesTuteurs) {
  auto& visu = Requetes<TRequetesVisuStage>();
  // The line break inside the comment is there for the flag tested below: true turns the pair \r\n
  // into one space, false leaves it untouched.
  TypeRelationStageMaitreDeStage relation{0, FStage, FMaitre, "Sérieux\r\net ponctuel", 0};
  Ligne<TXiRelationStageMaitreDeStage>(relation);
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "MARTIN";
  const uint32_t martin = Ligne<TXiProfesseur>(professeur);
  TypeRelationStageProfesseur suivi{0, FStage, martin, 0, "Bon stage"};
  Ligne<TXiRelationStageProfesseur>(suivi);
  EXPECT_EQ(visu.AppreciationMaitreDeStage(FStage, FMaitre, true), "Sérieux et ponctuel");
  EXPECT_EQ(visu.AppreciationMaitreDeStage(FStage, FMaitre, false), "Sérieux\r\net ponctuel");
  EXPECT_EQ(visu.AppreciationProfesseur(FStage, martin, false), "Bon stage");
  // An appreciation is found by internship and tutor together, so either number without a match
  // gives an empty text.
  EXPECT_EQ(visu.AppreciationProfesseur(FStage, martin + 40, false), "");
  EXPECT_EQ(visu.AppreciationMaitreDeStage(FStage + 40, FMaitre, false), "");
}

TEST_F(RequetesVisuStageTest, LibellesDesSuivisEtDesCourriers) {
  auto& visu = Requetes<TRequetesVisuStage>();
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "MARTIN";
  professeur.Prenom = "Paul";
  const uint32_t martin = Ligne<TXiProfesseur>(professeur);
  const uint32_t visite = Objet("Visite");
  // There are two spaces after the colon, and the comparison counts both.
  EXPECT_EQ(visu.LibelleSuivi(Suivi(visite, GIA_Professeur, martin, 0, "")),
            "Visite - responsable :  MARTIN Paul");
  // With person 0 the whole "responsable" part disappears, dash included.
  EXPECT_EQ(visu.LibelleSuivi(Suivi(visite, GIA_Administratif, 0, 0, "")), "Visite");
  EXPECT_EQ(visu.LibelleSuivi(0), "");

  const uint32_t courrier = Objet("Envoi de courrier");
  // Must precede the calls to LibelleCourrier, which gives a text only for follow-ups whose
  // subject is the one declared here.
  Table<TXiObjetDossier>().SetObjetEnvoiCourrier(courrier);
  TypeLettreTypeCP lettre;
  lettre.Libelle = "Convention";
  const uint32_t convention = Ligne<TXiLettreType>(lettre);
  EXPECT_EQ(visu.LibelleCourrier(Suivi(courrier, GIA_Administratif, 0, convention, "")),
            "Lettre type \"Convention\" envoyée au(x) maître(s) de stage");
  // The largest uint32_t is a special letter number: it refers to no letter type and selects the
  // wording for a free letter.
  EXPECT_EQ(visu.LibelleCourrier(
                Suivi(courrier, GIA_Administratif, 0, std::numeric_limits<uint32_t>::max(), "")),
            "Courrier libre envoyé au(x) maître(s) de stage");
  // A comment wins over the letter.
  EXPECT_EQ(visu.LibelleCourrier(Suivi(courrier, GIA_Administratif, 0, convention, "Relance")),
            "Relance");
  // Same letter as above, but the subject is a visit, so this is not a mailing and the text is
  // empty.
  EXPECT_EQ(visu.LibelleCourrier(Suivi(visite, GIA_Administratif, 0, convention, "")), "");
  EXPECT_EQ(visu.LibelleCourrier(0), "");
}

}  // namespace
}  // namespace calvane
