/*
 * Tests the repair of a class council's unavailability ranges: a range running past the session is
 * cut or deleted, and overlapping ranges are merged into one. The fixture creates one session and
 * one council, and every planted range belongs to that council. Each case runs the same check once
 * and compares its report, with the surviving rows where something was repaired.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_IndisponibiliteConseil.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// A council of a session of ten places.
class VerificateurIndisponibilitesConseil : public testing::Test {
 protected:
  // The session is created first because the council stores its number, as each range later stores
  // the council's.
  VerificateurIndisponibilitesConseil() {
    TypeSessionConseil session;
    session.Ident = FEcole.NouvelIdentBrut();
    session.Libelle = "Premier trimestre";
    // Places count from 0, so the last valid one is 9.
    session.PlacesDansSession = 10;
    const uint32_t numeroSession = FEcole.Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    TypeConseilDeClasse conseil;
    conseil.Ident = FEcole.NouvelIdentBrut();
    conseil.NumeroSession = numeroSession;
    FConseil = FEcole.Table<TXiConseilDeClasse>().TCustomXi::Creer(&conseil);
  }
  // Both bounds are places inside the range: 0 to 2 and 2 to 5 share place 2, whereas 0 to 2 and 3
  // to 9 share none.
  uint32_t Indisponibilite(uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil ligne{FEcole.NouvelIdentBrut(), FConseil, ADebut, AFin};
    return Table().TCustomXi::Creer(&ligne);
  }
  TXiIndisponibiliteConseil& Table() { return FEcole.Table<TXiIndisponibiliteConseil>(); }
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurIndisponibiliteConseil::VerifierPlacesEtDoublonIndisponibiliteConseil(
        *FEcole.FBase, mere);
    return Messages(mere);
  }
  // Builds the head of a report entry, check>table>number> text, so that a case ties a message to
  // one check and one row.
  static std::string Ligne(const char* AVerification, uint32_t ANumero, const std::string& ATexte) {
    return std::string(AVerification) + ">TXiIndisponibiliteConseil>" + std::to_string(ANumero) +
           "> " + ATexte;
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  uint32_t FConseil = 0;
};

// With ten places, 3 to 12 becomes 3 to 9. The range 12 to 14 has no place inside the session, so
// cutting its end cannot save it.
TEST_F(VerificateurIndisponibilitesConseil, AnEndPastTheSessionIsCutAndAStartPastItGoes) {
  const uint32_t coupee = Indisponibilite(3, 12);
  const uint32_t hors = Indisponibilite(12, 14);
  const std::string rapport = Verifier();
  // Fatal, because the row is read on the next lines.
  ASSERT_TRUE(Table().ArticleExiste(coupee));
  EXPECT_EQ(Table().Donnees(coupee).PlaceDebut, 3u);
  EXPECT_EQ(Table().Donnees(coupee).PlaceFin, 9u);
  EXPECT_FALSE(Table().ArticleExiste(hors));
  const std::string debordement = "Débordement de session dans indisponibiliteConseil numéro ";
  EXPECT_THAT(rapport, HasSubstr(Ligne("TVerificateurPlacesDeIndisponibiliteConseil", coupee,
                                       debordement + std::to_string(coupee) +
                                           "\r\nModification article effectuée¤")));
  // The same fault appears twice for this row: the first correction modifies it, it is found
  // faulty again, and the second correction deletes it.
  const std::string faute = debordement + std::to_string(hors);
  EXPECT_THAT(rapport, HasSubstr(Ligne("TVerificateurPlacesDeIndisponibiliteConseil", hors,
                                       faute + "\r\nModification article effectuée\r\n" + faute +
                                           "\r\nSuppression article effectuée¤")));
}

// Place 2 joins 0 to 2 with 2 to 5, giving 0 to 5; place 5 then joins 5 to 7, giving 0 to 7.
// Comparing the first range only with its original bounds would miss the second one. The range 8
// to 9 starts after 7 and stays apart.
TEST_F(VerificateurIndisponibilitesConseil, OverlappingOnesOfACouncilMergeIntoTheFirst) {
  // The first touches only the third, which reaches the second.
  const uint32_t premiere = Indisponibilite(0, 2);
  const uint32_t deuxieme = Indisponibilite(5, 7);
  const uint32_t troisieme = Indisponibilite(2, 5);
  const uint32_t seule = Indisponibilite(8, 9);
  const std::string rapport = Verifier();
  ASSERT_TRUE(Table().ArticleExiste(premiere));
  EXPECT_EQ(Table().Donnees(premiere).PlaceDebut, 0u);
  EXPECT_EQ(Table().Donnees(premiere).PlaceFin, 7u);
  EXPECT_FALSE(Table().ArticleExiste(deuxieme));
  EXPECT_FALSE(Table().ArticleExiste(troisieme));
  ASSERT_TRUE(Table().ArticleExiste(seule));
  EXPECT_EQ(Table().Donnees(seule).PlaceDebut, 8u);
  // Of the four planted ranges, two were absorbed.
  EXPECT_EQ(Table().NombreArticles(), 2u);
  const std::string numero = std::to_string(premiere);
  EXPECT_THAT(rapport,
              HasSubstr(Ligne("TVerificateurDoublonIndisponibiliteConseil", premiere,
                              "Il y a des doublons dans l'indisponibiliteConseil numéro " + numero +
                                  "\r\nSuppression des doublons pour "
                                  "l'indisponibilitéConseil numéro " +
                                  numero + "¤")));
  // The merged ones are gone before their turn: nothing is said of them.
  for (uint32_t autre : {deuxieme, troisieme, seule})
    EXPECT_THAT(rapport, testing::Not(HasSubstr(">" + std::to_string(autre) + ">")));
}

// Pins both limits: ranges that follow each other without sharing a place are not merged, and an
// end at 9, the last place, is not an overflow.
TEST_F(VerificateurIndisponibilitesConseil, SoundOnesAddNothing) {
  Indisponibilite(0, 2);
  Indisponibilite(3, 9);
  EXPECT_EQ(Verifier(), "");
}

}  // namespace
}  // namespace calvane
