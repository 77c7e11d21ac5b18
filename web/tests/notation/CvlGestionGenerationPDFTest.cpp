/*
 * Checks how a PDF request in JSON becomes print settings, and how those settings reach the
 * printable document. A parameters object reads the request with Lire, which fills its fields or
 * throws a message naming the bad option. A manager then takes these parameters with a report, and
 * Initialiser adds to that report a printable carrying the font sizes in tenths of a point. The
 * fixture supplies a base with a class, a pupil and a period, and turns a thrown message into a
 * string, so that accepted and refused requests are checked the same way.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <limits>
#include <memory>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/ImprimableBulletin.h"
#include "web/impression/ImprimableReleve.h"
#include "web/impression/RapportMrv.h"
#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"
#include "web/notation/CvlGestionGenerationPDF_ReleveDeNotes.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using R = TypeHttpRessource;

// A report card's request as a browser sends it, every member valid.
boost::json::object DemandeBulletin() {
  // The minimums lie under their sizes and the row heights run from 12 to 20, so nothing is
  // adjusted on reading. Tests take a new copy and alter what they need, which ties a refusal to
  // that change.
  return {{"options",
           {{"portrait", true},
            {"taillePolice", 9.5},
            {"taillePoliceMin", 7},
            {"taillePolicePied", 7.25},
            {"taillePolicePiedMin", 6},
            {"hauteurServiceMin", 12},
            {"hauteurServiceMax", 20},
            {"adapterHauteurService", true}}}};
}

class GestionGenerationPDFTest : public ::testing::Test {
 protected:
  GestionGenerationPDFTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FClasse = FPersonnes.Classe("3A");
    FEleve = FPersonnes.Eleve("DUPONT");
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = "Trimestre 1";
    FPeriode = periodes.Creer(periode);
  }
  // The resource object naming a row, its identifier in clear as the data builder reads it.
  template <class TXi>
  boost::json::object Ressource(uint32_t ANumero) {
    // The request names the row by its Ident, not its row number, so a test that finds ANumero in
    // the parameters has also checked the way back from one to the other.
    return {{"N", std::to_string(TableDeBase<TXi>(*FBase).Donnees(ANumero).Ident)}};
  }
  // The message of the refusal; empty when the request is read.
  std::string Erreur(TParametresGenerationPDF& AParametres, const boost::json::object& AJSON) {
    // An exception of another type is not caught here and fails the test. The fields of
    // AParametres are worth reading only after an empty message, since a refusal can stop the
    // reading midway.
    try {
      AParametres.Lire(FXml, AJSON);
    } catch (const Exception& erreur) {
      return erreur.Message();
    }
    return {};
  }

  // Declared first, since FPersonnes and FXml are built from it and are destroyed before it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXml{*FBase};
  uint32_t FClasse = 0;
  uint32_t FEleve = 0;
  uint32_t FPeriode = 0;
};

TEST_F(GestionGenerationPDFTest, APupilNamedMakesThePupilsCardElseTheClasssEvenWithoutClass) {
  // The four combinations show the order of choice: the pupil wins when both are named, and with
  // neither the kind falls back to the class with number 0, without an error.
  const struct {
    bool Classe;
    bool Eleve;
    R Genre;
    uint32_t Numero;
  } cas[] = {{true, true, R::HttpRessource_Eleve, FEleve},
             {true, false, R::HttpRessource_Classe, FClasse},
             {false, true, R::HttpRessource_Eleve, FEleve},
             {false, false, R::HttpRessource_Classe, 0}};
  for (const auto& un : cas) {
    boost::json::object demande = DemandeBulletin();
    if (un.Classe) demande["classe"] = Ressource<TXiClasse>(FClasse);
    if (un.Eleve) demande["eleve"] = Ressource<TXiEleve>(FEleve);
    demande["periode"] = Ressource<TXiPeriodeNotation>(FPeriode);
    TParametresGenerationPDF_Bulletin parametres;
    ASSERT_EQ(Erreur(parametres, demande), "") << un.Classe << un.Eleve;
    EXPECT_EQ(parametres.GenreRessource, static_cast<uint8_t>(un.Genre)) << un.Classe << un.Eleve;
    EXPECT_EQ(parametres.NumeroRessource, un.Numero) << un.Classe << un.Eleve;
    EXPECT_EQ(parametres.NumeroPeriode, FPeriode);
    EXPECT_TRUE(parametres.Portrait);
    EXPECT_TRUE(parametres.AdapterHauteurService);
    EXPECT_EQ(parametres.HauteurServiceMin, 12);
    EXPECT_EQ(parametres.HauteurServiceMax, 20);
  }
}

TEST_F(GestionGenerationPDFTest, PointSizesBecomeTenthsWithHalvesToEven) {
  // An exact half goes to the even neighbour: 7.25 points are 72.5 tenths and give 72, while 7.35
  // points are 73.5 tenths and give 74. Rounding halves up would turn the 72 into 73.
  const struct {
    double Points;
    int32_t Dixiemes;
  } cas[] = {{9.5, 95}, {7.25, 72}, {7.35, 74}, {1, 10}, {12, 120}, {0.25, 2}};
  for (const auto& un : cas) EXPECT_EQ(TaillePoliceEnDixiemes(un.Points), un.Dixiemes) << un.Points;
}

// Each member missing, of another type or out of the options' bounds stops the reading with
// its own message; the orientation is checked before anything else.
TEST_F(GestionGenerationPDFTest, AMissingOrOutOfBoundsMemberIsRefusedWithItsMessage) {
  const double infini = std::numeric_limits<double>::infinity();
  // The less plain rows: row heights are whole numbers, so 12.5 fails there too. A maximum of 11
  // fails because the request's minimum is 12, and 1 << 63 is one more than a signed 64-bit
  // integer can hold.
  const struct {
    const char* Cle;
    boost::json::value Valeur;  // null: removed
    const char* Erreur;
  } cas[] = {
      {"portrait", nullptr, "orientation"},
      {"portrait", 1, "orientation"},
      {"taillePolice", nullptr, "TaillePolice"},
      {"taillePolice", "9", "TaillePolice"},
      {"taillePolice", 0, "TaillePolice"},
      {"taillePolice", -3, "TaillePolice"},
      {"taillePolice", 12.5, "TaillePolice"},
      {"taillePolice", 1e300, "TaillePolice"},
      {"taillePolice", infini, "TaillePolice"},
      {"taillePoliceMin", 0.5, "TaillePoliceMin"},
      {"taillePoliceMin", 12.5, "TaillePoliceMin"},
      {"taillePolicePied", nullptr, "TaillePolicePied"},
      {"taillePolicePied", 13, "TaillePolicePied"},
      {"taillePolicePiedMin", 0.5, "TaillePolicePiedMin"},
      {"taillePolicePiedMin", 12.5, "TaillePolicePiedMin"},
      {"hauteurServiceMin", nullptr, "HauteurServiceMin"},
      {"hauteurServiceMin", 5, "HauteurServiceMin"},
      {"hauteurServiceMin", 12.5, "HauteurServiceMin"},
      {"hauteurServiceMax", 41, "HauteurServiceMax"},
      {"hauteurServiceMax", 11, "HauteurServiceMax"},
      {"hauteurServiceMax", static_cast<uint64_t>(1) << 63, "HauteurServiceMax"},
      {"adapterHauteurService", nullptr, "AdapterHauteurService"},
      {"adapterHauteurService", "true", "AdapterHauteurService"},
  };
  for (const auto& un : cas) {
    boost::json::object demande = DemandeBulletin();
    // A reference into demande, so removing or replacing a member here changes the very request
    // that Lire reads, while the other members stay valid.
    boost::json::object& options = demande["options"].as_object();
    if (un.Valeur.is_null())
      options.erase(un.Cle);
    else
      options[un.Cle] = un.Valeur;
    TParametresGenerationPDF_Bulletin parametres;
    EXPECT_EQ(Erreur(parametres, demande),
              std::string("TParametresGenerationPDF_Bulletin Erreur ") + un.Erreur)
        << un.Cle << " " << boost::json::serialize(un.Valeur);
  }
  TParametresGenerationPDF_Bulletin parametres;
  // An empty options object and a request without one give the same message, because the
  // orientation is the first member looked for.
  EXPECT_EQ(Erreur(parametres, boost::json::object{{"options", boost::json::object()}}),
            "TParametresGenerationPDF_Bulletin Erreur orientation");
  EXPECT_EQ(Erreur(parametres, boost::json::object()),
            "TParametresGenerationPDF_Bulletin Erreur orientation");
}

// The shared sizes over the kinds: each kind's own largest size (a timetable's cells reach 72
// points, report cards and transcripts 12), and a minimum above the size takes the size.
TEST_F(GestionGenerationPDFTest, EachKindBoundsItsSizesAndAMinimumAboveTheSizeTakesIt) {
  const double infini = std::numeric_limits<double>::infinity();
  using Fabrique = std::unique_ptr<TParametresGenerationPDF> (*)();
  // A lambda without captures converts to the plain function pointer Fabrique, so a table row can
  // hold its own way of making a parameters object. The object comes back as the base type, yet
  // Lire applies the bounds of its real kind.
  const Fabrique bulletin = [] {
    return std::unique_ptr<TParametresGenerationPDF>(new TParametresGenerationPDF_Bulletin);
  };
  const Fabrique releve = [] {
    return std::unique_ptr<TParametresGenerationPDF>(new TParametresGenerationPDF_ReleveDeNotes);
  };
  const Fabrique emploi = [] {
    return std::unique_ptr<TParametresGenerationPDF>(new TParametresGenerationPDF_ZAV);
  };
  // A minimum is held to the kind's bounds even when the size would replace it. A report card with
  // 9.5 and 12.5 is refused, 12.5 being over 12, while 9.5 and 9.6 is read and the minimum becomes
  // 9.5. A timetable with 30 and 72 is read as 30 and 30. In refused rows the last two numbers are
  // not looked at.
  const struct {
    const char* Genre;
    Fabrique Creer;
    double Taille;
    double TailleMin;
    const char* Erreur;  // empty: read as below
    double Lue;
    double LueMin;
  } cas[] = {
      {"emploi", emploi, 10, 6, "", 10, 6},
      {"emploi", emploi, 1, 1, "", 1, 1},
      {"emploi", emploi, 72, 72, "", 72, 72},
      {"emploi", emploi, 40, 11, "", 40, 11},
      {"emploi", emploi, 10, 11, "", 10, 10},
      {"emploi", emploi, 30, 72, "", 30, 30},
      {"emploi", emploi, 72.5, 6, "TaillePolice", 0, 0},
      {"emploi", emploi, 0, 6, "TaillePolice", 0, 0},
      {"emploi", emploi, -3, 6, "TaillePolice", 0, 0},
      {"emploi", emploi, 0.99, 6, "TaillePolice", 0, 0},
      {"emploi", emploi, 1e300, 6, "TaillePolice", 0, 0},
      {"emploi", emploi, infini, 6, "TaillePolice", 0, 0},
      {"emploi", emploi, 10, 0, "TaillePoliceMin", 0, 0},
      {"emploi", emploi, 10, 72.5, "TaillePoliceMin", 0, 0},
      {"emploi", emploi, 10, -infini, "TaillePoliceMin", 0, 0},
      {"bulletin", bulletin, 12, 12, "", 12, 12},
      {"bulletin", bulletin, 9.5, 9.6, "", 9.5, 9.5},
      {"bulletin", bulletin, 12.5, 6, "TaillePolice", 0, 0},
      {"bulletin", bulletin, 40, 6, "TaillePolice", 0, 0},
      {"bulletin", bulletin, 9.5, 12.5, "TaillePoliceMin", 0, 0},
      {"releve", releve, 8, 11, "", 8, 8},
      {"releve", releve, 13, 6, "TaillePolice", 0, 0},
      {"releve", releve, 8, 0, "TaillePoliceMin", 0, 0},
  };
  for (const auto& un : cas) {
    boost::json::object demande = DemandeBulletin();
    boost::json::object& options = demande["options"].as_object();
    // Report cards are read without these two members in the tests above; they are set here so
    // that one request can serve the three kinds.
    options["couleur"] = 1;
    options["renvoi"] = 2;
    options["taillePolice"] = un.Taille;
    options["taillePoliceMin"] = un.TailleMin;
    const std::unique_ptr<TParametresGenerationPDF> parametres = un.Creer();
    const std::string trace = std::string(un.Genre) + " " + std::to_string(un.Taille) + "/" +
                              std::to_string(un.TailleMin);
    if (*un.Erreur != 0) {
      // NomClasse gives the prefix for the object's real kind, so one comparison serves the three.
      EXPECT_EQ(Erreur(*parametres, demande), parametres->NomClasse() + " Erreur " + un.Erreur)
          << trace;
      continue;
    }
    ASSERT_EQ(Erreur(*parametres, demande), "") << trace;
    EXPECT_EQ(parametres->TaillePolice, un.Lue) << trace;
    EXPECT_EQ(parametres->TaillePoliceMin, un.LueMin) << trace;
  }
}

// The appraisal font follows the main font's rule: a minimum above its size takes the size.
TEST_F(GestionGenerationPDFTest, AnAppraisalFontMinimumAboveItsSizeTakesTheSize) {
  // The middle rows are the adjusted ones: 7.5 over a size of 7.25 becomes 7.25, and 12 over 7
  // becomes 7. A minimum equal to its size is kept, and the size itself stays as sent.
  const struct {
    double Pied, PiedMin, LuMin;
  } cas[] = {{7.25, 6, 6}, {7.25, 7.5, 7.25}, {7, 12, 7}, {12, 12, 12}};
  for (const auto& un : cas) {
    boost::json::object demande = DemandeBulletin();
    boost::json::object& options = demande["options"].as_object();
    options["taillePolicePied"] = un.Pied;
    options["taillePolicePiedMin"] = un.PiedMin;
    TParametresGenerationPDF_Bulletin parametres;
    ASSERT_EQ(Erreur(parametres, demande), "") << un.Pied << "/" << un.PiedMin;
    EXPECT_EQ(parametres.TaillePolicePied, un.Pied);
    EXPECT_EQ(parametres.TaillePolicePiedMin, un.LuMin) << un.Pied << "/" << un.PiedMin;
  }
}

TEST_F(GestionGenerationPDFTest, TheReportCardManagerGivesThePrintableItsKindAndSizes) {
  for (const bool classe : {false, true}) {
    boost::json::object demande = DemandeBulletin();
    demande[classe ? "classe" : "eleve"] =
        classe ? Ressource<TXiClasse>(FClasse) : Ressource<TXiEleve>(FEleve);
    TParametresGenerationPDF_Bulletin parametres;
    ASSERT_EQ(Erreur(parametres, demande), "");
    // A new report is made in each pass, so the printable at index 0 is the one this manager
    // added.
    TRapportMrv rapport(*FBase);
    TGestionGenerationPDF_Bulletin gestion(
        *FBase, parametres, 7, static_cast<uint8_t>(R::HttpRessource_Responsable), rapport);
    gestion.Initialiser();
    ASSERT_EQ(rapport.NombreImprimables(), 1);
    auto* imprimable = dynamic_cast<TImprimableBulletinTRV*>(rapport.Imprimable(0));
    ASSERT_NE(imprimable, nullptr);
    EXPECT_EQ(imprimable->FGenreListe, classe ? GL_Classe : GL_Eleve);
    EXPECT_EQ(imprimable->FNumeroUtilisateur, 7u);
    EXPECT_EQ(imprimable->FGenreUtilisateur, R::HttpRessource_Responsable);
    EXPECT_FALSE(imprimable->FModeConseil);
    const TOptionsBulletin& options = imprimable->GetOptionsBulletin();
    // Points have become tenths: 9.5 gives 95 and 7 gives 70. The taillePolicePied of 7.25 lands
    // in the appraisal font as 72, its half going to the even side.
    EXPECT_EQ(options.FPolice.FTailleSouhaitee, 95);
    EXPECT_EQ(options.FPolice.FTailleMin, 70);
    EXPECT_EQ(options.FPoliceAppreciations.FTailleSouhaitee, 72);
    EXPECT_EQ(options.FPoliceAppreciations.FTailleMin, 60);
    // Heights are passed on unscaled, unlike the font sizes, and the adapterHauteurService switch
    // arrives as FHauteurLigneAppreciations.
    EXPECT_EQ(options.FHauteurCelluleMin, 12);
    EXPECT_EQ(options.FHauteurCelluleMax, 20);
    EXPECT_TRUE(options.FHauteurLigneAppreciations);
    EXPECT_EQ(gestion.GetNomRessource(), classe ? "3A" : "DUPONT");
  }
}

TEST_F(GestionGenerationPDFTest, AManagerRefusesAnotherKindsParameters) {
  TParametresGenerationPDF parametres;
  TParametresGenerationPDF_Bulletin bulletin;
  TRapportMrv rapport(*FBase);
  // The kind is checked in the constructor, so a mismatch is caught before Initialiser can run.
  // Neither the base type nor a sibling kind is accepted.
  EXPECT_THROW(TGestionGenerationPDF_Bulletin(*FBase, parametres, 0, 0, rapport), EInvalidCast);
  EXPECT_THROW(TGestionGenerationPDF_ReleveDeNotes(*FBase, bulletin, 0, 0, rapport, 0),
               EInvalidCast);
}

// A transcript is always a pupil's, names no class and never reads "adapterHauteurService".
TEST_F(GestionGenerationPDFTest, ATranscriptIsAPupilsAndNeverReadsTheRowHeightSwitch) {
  boost::json::object demande = DemandeBulletin();
  demande["options"].as_object().erase("adapterHauteurService");
  demande["classe"] = Ressource<TXiClasse>(FClasse);
  TParametresGenerationPDF_ReleveDeNotes parametres;
  ASSERT_EQ(Erreur(parametres, demande), "");
  // The class named in the request is ignored: the kind stays the pupil's, and without a pupil the
  // number is 0, not the class's.
  EXPECT_EQ(parametres.GenreRessource, static_cast<uint8_t>(R::HttpRessource_Eleve));
  EXPECT_EQ(parametres.NumeroRessource, 0u);
  demande["eleve"] = Ressource<TXiEleve>(FEleve);
  demande["options"].as_object().erase("taillePolicePied");
  EXPECT_EQ(Erreur(parametres, demande),
            "TParametresGenerationPDF_ReleveDeNotes Erreur TaillePolicePied");
  demande["options"].as_object()["taillePolicePied"] = 7;
  // The same parameters object is read again after its refusal, so an earlier failed reading must
  // not spoil a later one.
  ASSERT_EQ(Erreur(parametres, demande), "");
  EXPECT_EQ(parametres.NumeroRessource, FEleve);

  TRapportMrv rapport(*FBase);
  TGestionGenerationPDF_ReleveDeNotes gestion(
      *FBase, parametres, 7, static_cast<uint8_t>(R::HttpRessource_Responsable), rapport, 0);
  gestion.Initialiser();
  ASSERT_EQ(rapport.NombreImprimables(), 1);
  auto* imprimable = dynamic_cast<TImprimableReleveTRV*>(rapport.Imprimable(0));
  ASSERT_NE(imprimable, nullptr);
  EXPECT_EQ(imprimable->GetOptionsReleve().FPolice.FTailleSouhaitee, 95);
  // The 7 points put back above arrive as 70 tenths, by the same conversion as the report card's
  // sizes.
  EXPECT_EQ(imprimable->GetOptionsReleve().FPoliceAppreciations.FTailleSouhaitee, 70);
  EXPECT_EQ(gestion.GetNomRessource(), "DUPONT");
}

}  // namespace
}  // namespace calvane
