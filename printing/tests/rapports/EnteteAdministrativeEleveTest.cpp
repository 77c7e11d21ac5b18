/*
 * Prints the administrative header of a pupil on a recording canvas and checks the texts,
 * positions and boxes it leaves in a journal. TDonneesEssai supplies fixed school and pupil data
 * and notes the dates it is asked about. The fixture's Imprimer helper draws into FBloc, and
 * Ligne, X, Y and Boite then read the journal back as text. A test that prints several times and
 * looks for text clears the journal and resets the block in between, because the journal
 * accumulates and the block moves down as it is used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/EnteteAdministrativeEleve.h"
#include "printing/rapports/ImprimableListe.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TCanvasEssai;
using essai::TypeJournal;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A school of the demonstration base: Léa PETIT in 6A; class sizes by the dates asked for.
class TDonneesEssai : public IDonneesEnteteAdministrative {
 public:
  std::string NomEtablissement() override { return "Collège Calvane"; }
  std::string TexteAnneeScolaire() override { return "2026/2027"; }
  void CodePostalEtVille(std::string& ACodePostal, std::string& AVille) override {
    ACodePostal = "75001";
    // The trailing space is deliberate: the printed line is expected to be "75001 PARIS", without
    // it.
    AVille = "PARIS ";
  }
  std::string TexteDateDuJour() override { return "31/12/2026"; }
  TDateTime DebutAnneeScolaire() override { return 46260; }
  TDateTime FinAnneeScolaire() override { return 46580; }
  std::string NomEleve(uint32_t ANumeroEleve) override {
    return ANumeroEleve == 1 ? "PETIT Léa" : "";
  }
  uint32_t ClasseEleve(uint32_t /*ANumeroEleve*/, TDateTime ADate) override {
    // The dates are kept so that a test can tell which day the class was looked up for, and how
    // many times.
    FDatesClasse.push_back(ADate);
    return 6;
  }
  std::string NomClasse(uint32_t ANumeroClasse) override { return ANumeroClasse == 6 ? "6A" : ""; }
  int32_t NombreElevesDeClasse(uint32_t /*ANumeroClasse*/, TDateTime ADateDebut,
                               TDateTime ADateFin) override {
    FPeriodesEffectif.emplace_back(ADateDebut, ADateFin);
    return FEffectif;
  }
  std::string DateNaissance(uint32_t /*ANumeroEleve*/) override { return "12/03/2014"; }
  // A blank place stands for an unknown one, so the birth line must stop after the date.
  std::string LieuNaissance(uint32_t /*ANumeroEleve*/) override { return " "; }
  bool LogoEntete(uint32_t /*ANumeroLogo*/, std::vector<uint8_t>& AJpeg, TSize& ATaille) override {
    AJpeg = {0xFF, 0xD8, 0xFF, 0xE0};
    // A width of twice the height lets the logo test check that proportions are kept.
    ATaille = {200, 100};
    return true;
  }

  int32_t FEffectif = 1;
  std::vector<TDateTime> FDatesClasse;
  std::vector<std::pair<TDateTime, TDateTime>> FPeriodesEffectif;
};

class EnteteAdministrativeEleveTest : public ::testing::Test {
 protected:
  EnteteAdministrativeEleveTest()
      : FImprimable(new TImprimableListe(FRapport, true)),
        FJournal(std::make_shared<TypeJournal>()),
        FCanvas(FJournal) {
    // The block starts at x 500 and y 400. Expected x positions start from 500, while FPosLigneRef
    // counts from the block's top, hence the 400 subtracted in some tests.
    FBloc.Reset(FCanvas, {500, 400, 4500, 6000});
  }

  bool Imprimer(const std::string& ASousTitre, bool AAvecLogo, TDateTime ADateFin = 0,
                bool ATitreComplet = true) {
    // The pupil is number 1, the one TDonneesEssai gives a name to. No address is passed and no
    // envelope space is asked for; ADateFin at 0 means no end date.
    return TEnteteAdministrativeEleve::Imprimer(*FImprimable, FBloc, FDonnees, 1, ATitreComplet,
                                                "Livret scolaire", ASousTitre, nullptr, AAvecLogo,
                                                false, false, nullptr, ADateFin, 0);
  }

  // The journal line that writes the text.
  std::string Ligne(const std::string& ATexte) const {
    // The text must end the line and follow a space, so "Livret scolaire" does not match "Livret
    // scolaire - 2026/2027". The first match wins.
    for (const std::string& ligne : *FJournal)
      if (ligne.ends_with(" " + ATexte)) return ligne;
    return {};
  }
  int32_t X(const std::string& ATexte) const {
    // The coordinates follow the command word as "x,y", and stoi stops at the comma. The text must
    // have been written: on an empty line the search fails, the substring is empty and stoi
    // throws.
    const std::string ligne = Ligne(ATexte);
    return std::stoi(ligne.substr(ligne.find(' ') + 1));
  }
  int32_t Y(const std::string& ATexte) const {
    const std::string ligne = Ligne(ATexte);
    return std::stoi(ligne.substr(ligne.find(',') + 1));
  }
  // The grey box: the only filled rectangle.
  TRect Boite() const {
    // With no filled rectangle the result is all zeros, so a height of 0 means that no box was
    // drawn.
    for (const std::string& ligne : *FJournal)
      if (ligne.starts_with("Remplir ")) {
        TRect rect;
        std::sscanf(ligne.c_str(), "Remplir %d,%d,%d,%d", &rect.Left, &rect.Top, &rect.Right,
                    &rect.Bottom);
        return rect;
      }
    return {};
  }

  // The declaration order matters: FImprimable is built on FRapport, and FCanvas on FJournal.
  TRapport FRapport;
  // The report frees its printables.
  TImprimableListe* FImprimable;
  std::shared_ptr<TypeJournal> FJournal;
  TCanvasEssai FCanvas;
  TBlocImpression FBloc;
  TDonneesEssai FDonnees;
};

TEST_F(EnteteAdministrativeEleveTest, SansSousTitreLeTitreEstCentreDansToutelaBoite) {
  EXPECT_TRUE(Imprimer("", true));
  const TRect boite = Boite();
  ASSERT_GT(boite.Height(), 0);
  // The fixed-metrics canvas writes a character half its height wide, a line its height high.
  ASSERT_FALSE(Ligne("Livret scolaire").empty());
  // The title has 15 characters, each half of taille wide: with a taille of 100 it would be 750
  // wide, and it starts half of what the box has left over from the left edge. Vertically one line
  // of height taille is centred in the same way.
  const int32_t taille = ConvertisseurUnites().PicasEnPixelsY(14);
  EXPECT_EQ(Y("Livret scolaire"), (boite.Top + boite.Bottom - taille) / 2);
  EXPECT_EQ(X("Livret scolaire"), (boite.Left + boite.Right - 15 * taille / 2) / 2);
}

TEST_F(EnteteAdministrativeEleveTest, AvecSousTitreTitreEnHautEtSousTitreEnBas) {
  Imprimer("Cycle 3", true);
  const TRect boite = Boite();
  const int32_t milieu = (boite.Top + boite.Bottom) / 2;
  EXPECT_LT(Y("Livret scolaire"), milieu);
  // Half a 10-point line is taken off because Y is the top of the text: the centre of the subtitle
  // has to be below the middle of the box. The last check lets the title's bottom touch the
  // subtitle's top, but not pass it.
  EXPECT_GT(Y("Cycle 3"), milieu - ConvertisseurUnites().PicasEnPixelsY(10) / 2);
  EXPECT_LT(Y("Livret scolaire") + ConvertisseurUnites().PicasEnPixelsY(14), Y("Cycle 3") + 1);
}

TEST_F(EnteteAdministrativeEleveTest, SansLogoNiRetraitNiImage) {
  Imprimer("", false);
  const int32_t ecart = ConvertisseurUnites().CentimetresEnPixelsX(1.3);
  // Without a logo the texts start at the block's own left edge, and the box 1.3 cm further right.
  EXPECT_EQ(X("Collège Calvane"), 500);
  EXPECT_EQ(Boite().Left, 500 + ecart);
  EXPECT_THAT(*FJournal, Not(Contains(StartsWith("Jpeg"))));
}

TEST_F(EnteteAdministrativeEleveTest, AvecLogoToutEstRetireDe27MillimetresEtLeLogoEstAGauche) {
  Imprimer("", true);
  // The 2.7 cm are the 2.4 cm logo column plus a 0.3 cm gap. Texts and box move right by the same
  // amount, so the 1.3 cm between them stays.
  const int32_t retrait = ConvertisseurUnites().CentimetresEnPixelsX(2.7);
  EXPECT_EQ(X("Collège Calvane"), 500 + retrait);
  EXPECT_EQ(X("75001 PARIS"), 500 + retrait);
  EXPECT_EQ(Boite().Left, 500 + retrait + ConvertisseurUnites().CentimetresEnPixelsX(1.3));
  // A 2:1 logo in a column 2.4 cm wide: it keeps the column's width, centred vertically.
  const std::string jpeg = [&] {
    for (const std::string& ligne : *FJournal)
      if (ligne.starts_with("Jpeg")) return ligne;
    return std::string();
  }();
  TRect logo;
  ASSERT_EQ(std::sscanf(jpeg.c_str(), "Jpeg %d,%d,%d,%d", &logo.Left, &logo.Top, &logo.Right,
                        &logo.Bottom),
            4);
  EXPECT_EQ(logo.Left, 500);
  // The width fills the column, so the height must be half of it. The tolerance of 4 absorbs the
  // truncation of the top and bottom, doubled by the multiplication.
  EXPECT_EQ(logo.Right, 500 + retrait - ConvertisseurUnites().CentimetresEnPixelsX(0.3));
  // Halves are truncated.
  EXPECT_NEAR(logo.Height() * 2, logo.Width(), 4);
}

TEST_F(EnteteAdministrativeEleveTest, EleveAuSingulierEnDessousDeDeux) {
  struct TCas {
    int32_t FEffectif;
    std::string FAttendu;
  };
  // Zero takes the singular, as one does; the plural starts at two.
  for (const TCas& cas : std::vector<TCas>{{0, "PETIT Léa - 6A (0 élève)"},
                                           {1, "PETIT Léa - 6A (1 élève)"},
                                           {2, "PETIT Léa - 6A (2 élèves)"}}) {
    // Ligne returns the first match and Imprimer moves the block down, so each case starts from an
    // empty journal and a fresh block.
    FJournal->clear();
    FBloc.Reset(FCanvas, {500, 400, 4500, 6000});
    FDonnees.FEffectif = cas.FEffectif;
    Imprimer("", false);
    EXPECT_FALSE(Ligne(cas.FAttendu).empty()) << cas.FEffectif;
  }
}

TEST_F(EnteteAdministrativeEleveTest, SansDateDeFinLaClasseSeCompteSurLAnnee) {
  Imprimer("", false);
  // Without an end date the class is looked up at date 0, and the pupils are counted over the
  // whole school year, 46260 to 46580. With 46400, that single day serves for both. The
  // one-element vectors also show that the source is asked once per header.
  EXPECT_EQ(FDonnees.FDatesClasse, std::vector<TDateTime>{0});
  EXPECT_EQ(FDonnees.FPeriodesEffectif,
            (std::vector<std::pair<TDateTime, TDateTime>>{{46260, 46580}}));
  FDonnees.FDatesClasse.clear();
  FDonnees.FPeriodesEffectif.clear();
  Imprimer("", false, 46400);
  EXPECT_EQ(FDonnees.FDatesClasse, std::vector<TDateTime>{46400});
  EXPECT_EQ(FDonnees.FPeriodesEffectif,
            (std::vector<std::pair<TDateTime, TDateTime>>{{46400, 46400}}));
}

TEST_F(EnteteAdministrativeEleveTest, LeBlocAvanceDeSaHauteurEtRendPoliceEtCellule) {
  // An unlikely height, so that a header that left its own value behind would be noticed.
  FBloc.FHauteurCellule = 77;
  const TPolice police = FCanvas.Font;
  EXPECT_TRUE(Imprimer("", false));
  // The box's bottom is a page position; taking off the block's top, 400, makes it comparable with
  // FPosLigneRef.
  EXPECT_GT(FBloc.FPosLigneRef, Boite().Bottom - 400);
  EXPECT_EQ(FBloc.FHauteurCellule, 77);
  EXPECT_EQ(FCanvas.Font, police);
}

TEST_F(EnteteAdministrativeEleveTest, EnModeSimpleSeulesLesLignesDeLEleveAvecLeTitre) {
  // The logo is asked for, but the simple form draws neither school name nor box: the title and
  // the school year share one line above the pupil's lines.
  EXPECT_TRUE(Imprimer("", true, 0, false));
  EXPECT_TRUE(Ligne("Collège Calvane").empty());
  EXPECT_FALSE(Ligne("Livret scolaire - 2026/2027").empty());
  EXPECT_FALSE(Ligne("PETIT Léa - 6A (1 élève)").empty());
  EXPECT_FALSE(Ligne("Né(e) le 12/03/2014").empty());
  EXPECT_EQ(Boite().Height(), 0);
}

// With the address, it goes framed in the envelope window at the list's 10-point size, which is
// then given back; the header reaches down to the window's bottom, with or without address lines.
TEST_F(EnteteAdministrativeEleveTest, AvecAdresseLEnveloppeRecoitLAdresseEtLEnteteDescendJusquALui) {
  const TypeInfosCoursImp adresse{{"M. et Mme PETIT", 0, impPosDebutLigne},
                                  {"69003 LYON", 0, impPosDebutLigne}};
  // A size other than 10, so that both the temporary change and the return to 7 can be seen.
  FImprimable->Options().FPolice.FTailleSouhaitee = 7;
  EXPECT_TRUE(TEnteteAdministrativeEleve::Imprimer(*FImprimable, FBloc, FDonnees, 1, true,
                                                   "Livret scolaire", "", &adresse, false, true,
                                                   true, nullptr, 0, 0));
  EXPECT_EQ(FImprimable->Options().FPolice.FTailleSouhaitee, 7);
  // The envelope window is fixed on the page and not relative to the block, hence the subtraction
  // of 400 before it is compared with FPosLigneRef.
  const TRect enveloppe = TImprimableListe::RectangleAdresseFormatEnveloppe();
  ASSERT_FALSE(Ligne("69003 LYON").empty());
  // The lines are a 10-point line apart, not the list's 7 points.
  EXPECT_GE(Y("69003 LYON") - Y("M. et Mme PETIT"), ConvertisseurUnites().PicasEnPixelsY(10));
  EXPECT_GE(X("69003 LYON"), enveloppe.Left);
  EXPECT_GE(Y("69003 LYON"), enveloppe.Top);
  EXPECT_LT(Y("69003 LYON"), enveloppe.Bottom);
  const int32_t bas = enveloppe.Bottom - 400;
  EXPECT_GE(FBloc.FPosLigneRef, bas);

  FJournal->clear();
  FBloc.Reset(FCanvas, {500, 400, 4500, 6000});
  // Second run with no address and the address flag off, while the window's space is still asked
  // for: the header must reach as far down.
  EXPECT_TRUE(TEnteteAdministrativeEleve::Imprimer(*FImprimable, FBloc, FDonnees, 1, true,
                                                   "Livret scolaire", "", nullptr, false, true,
                                                   false, nullptr, 0, 0));
  EXPECT_TRUE(Ligne("69003 LYON").empty());
  EXPECT_GE(FBloc.FPosLigneRef, bas);
}

TEST(TexteNaissanceTest, CeQuiEstConnuDeLaNaissance) {
  // Each part appears only if it is known, and a string of spaces counts as unknown. With neither
  // part the result is empty rather than a lone "Né(e)".
  EXPECT_EQ(TEnteteAdministrativeEleve::TexteNaissance("1/2/2014", "Lyon"),
            "Né(e) le 1/2/2014 à Lyon");
  EXPECT_EQ(TEnteteAdministrativeEleve::TexteNaissance("1/2/2014", " "), "Né(e) le 1/2/2014");
  EXPECT_EQ(TEnteteAdministrativeEleve::TexteNaissance("", "Lyon"), "Né(e) à Lyon");
  EXPECT_EQ(TEnteteAdministrativeEleve::TexteNaissance(" ", ""), "");
}

}  // namespace
}  // namespace calvane
