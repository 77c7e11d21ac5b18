/*
 * Tests the removal of ghost rows from the two tables that link news items and events to their
 * audiences. A helper object builds a school with one live news item, one live event and one live
 * class, then plants link rows pointing to live or absent numbers. Each case runs the news repair
 * and the event repair separately, then checks both the reports and which links remain. The two
 * repairs differ: the event one leaves some kinds of audience unchecked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_InternetRelationActualitePublic.h"
#include "storage/verificateurs/VerificateurMrv_InternetRelationEvenementPublic.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// A number no table of the school reaches.
constexpr uint32_t KAbsent = 777777;

// A news item and an event of the school, with the audience rows a case plants.
class TPublicsInternetEssai {
 public:
  // The item and the event keep their default fields, since only their numbers matter to the
  // links. The class is the first one listed, so the school must hold at least one.
  TPublicsInternetEssai() {
    FActualite = Ligne<TXiInternetInfosDiverses>([](TypeInternetInfosDiverses&) {});
    FEvenement = Ligne<TXiInternetEvenement>([](TypeInternetEvenement&) {});
    FClasse = *FEcole.Table<TXiClasse>().ListeNumeros().begin();
  }

  // Returns the number of the new link. Either number may be KAbsent, which is how a missing item
  // or a missing audience is planted.
  uint32_t PublicActualite(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne<TXiInternetRelationActualitePublic>([&](TypeInternetRelationActualitePublic& A) {
      A.NumeroInternetActualite = AActualite;
      A.GenrePublic = AGenre;
      A.NumeroPublic = APublic;
    });
  }
  uint32_t PublicEvenement(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne<TXiInternetRelationEvenementPublic>([&](TypeInternetRelationEvenementPublic& A) {
      A.NumeroInternetEvenement = AEvenement;
      A.GenrePublic = AGenre;
      A.NumeroPublic = APublic;
    });
  }

  // The report of the news audiences' repair, then that of the events'.
  std::string SupprimerFantomesActualites() {
    // Each run starts with its own empty error, so the news report never mixes with the event
    // report.
    TRef<IErreur> mere;
    TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(*FEcole.FBase, mere);
    return Messages(mere);
  }
  std::string SupprimerFantomesEvenements() {
    TRef<IErreur> mere;
    TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(*FEcole.FBase, mere);
    return Messages(mere);
  }

  bool ActualiteGardee(uint32_t ALien) {
    return FEcole.Table<TXiInternetRelationActualitePublic>().ArticleExiste(ALien);
  }
  bool EvenementGarde(uint32_t ALien) {
    return FEcole.Table<TXiInternetRelationEvenementPublic>().ArticleExiste(ALien);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  uint32_t FActualite = 0;
  uint32_t FEvenement = 0;
  uint32_t FClasse = 0;

 private:
  // Creates the row through essai::Rangee and treats number 0 as a failed creation. The check is
  // an EXPECT because gtest's fatal assertions cannot be used in a function that returns a value.
  template <class X, class F>
  uint32_t Ligne(F ARemplir) {
    const uint32_t numero = essai::Rangee<X>(FEcole, ARemplir);
    EXPECT_NE(numero, 0u);
    return numero;
  }
};

// Gives check>table>number> message, so a match proves which check spoke about which row.
std::string Constat(const char* AVerification, const char* ATable, uint32_t ALien,
                    const char* AMessage) {
  return std::string(AVerification) + ">" + ATable + ">" + std::to_string(ALien) + "> " + AMessage;
}

struct TCasGenre {
  // Also used as the suffix of the test name, so gtest needs it to be unique and made of letters,
  // digits or underscores.
  const char* Nom;
  TypeGenreInternetPublic Genre;
  // True where the event repair looks the audience number up. The news repair has no such field
  // because it is expected to act on every kind listed below.
  bool EvenementVerifie;
};

class PublicsDisparus : public testing::TestWithParam<TCasGenre> {};

// A news audience goes whatever its kind; an event audience of parents, pupils or internship
// tutors stays, the live class audience of both stays.
TEST_P(PublicsDisparus, AGhostAudienceGoesWhereItsKindIsLookedAt) {
  const TCasGenre& cas = GetParam();
  TPublicsInternetEssai essai;
  // In each table a ghost is planted beside a live class link to the same item, so the case shows
  // that the repair picks out rows and does not empty the item's audience.
  const uint32_t nouvelle = essai.PublicActualite(essai.FActualite, cas.Genre, KAbsent);
  const uint32_t classeActualite =
      essai.PublicActualite(essai.FActualite, InternetPublic_Classe, essai.FClasse);
  const uint32_t rendezVous = essai.PublicEvenement(essai.FEvenement, cas.Genre, KAbsent);
  const uint32_t classeEvenement =
      essai.PublicEvenement(essai.FEvenement, InternetPublic_Classe, essai.FClasse);

  const std::string actualites = essai.SupprimerFantomesActualites();
  const std::string evenements = essai.SupprimerFantomesEvenements();

  EXPECT_FALSE(essai.ActualiteGardee(nouvelle));
  EXPECT_THAT(actualites, HasSubstr(Constat("TVerificateurPublicDInternetRelationActualitePublic_",
                                            "TXiInternetRelationActualitePublic", nouvelle,
                                            "NumeroPublic incorrect")));
  // The brackets around the number prevent a partial match: ">12>" is not found in ">112>".
  EXPECT_THAT(actualites, Not(HasSubstr(">" + std::to_string(classeActualite) + ">")));
  EXPECT_TRUE(essai.ActualiteGardee(classeActualite));

  // A ghost stays exactly when its kind is not looked up. For Parent the flag is false, so the
  // link is kept and the event report is empty; for Groupe it is true, so the link goes and is
  // reported.
  EXPECT_EQ(essai.EvenementGarde(rendezVous), !cas.EvenementVerifie);
  const std::string constat =
      Constat("TVerificateurPublicDInternetRelationEvenementPublic_",
              "TXiInternetRelationEvenementPublic", rendezVous, "NumeroPublic incorrect");
  if (cas.EvenementVerifie)
    EXPECT_THAT(evenements, HasSubstr(constat));
  else
    EXPECT_EQ(evenements, "");
  EXPECT_THAT(evenements, Not(HasSubstr(">" + std::to_string(classeEvenement) + ">")));
  EXPECT_TRUE(essai.EvenementGarde(classeEvenement));
}

// The flag is false for Parent, Eleve and MaitreDeStage alone, so a kind added to the event check
// must have its flag changed here too.
INSTANTIATE_TEST_SUITE_P(
    Genres, PublicsDisparus,
    testing::Values(TCasGenre{"Classe", InternetPublic_Classe, true},
                    TCasGenre{"Groupe", InternetPublic_Groupe, true},
                    TCasGenre{"Professeur", InternetPublic_Professeur, true},
                    TCasGenre{"Parent", InternetPublic_Parent, false},
                    TCasGenre{"Eleve", InternetPublic_Eleve, false},
                    TCasGenre{"MaitreDeStage", InternetPublic_MaitreDeStage, false},
                    TCasGenre{"Inspecteur", InternetPublic_Inspecteur, true},
                    TCasGenre{"Personnel", InternetPublic_Personnel, true}),
    [](const testing::TestParamInfo<TCasGenre>& AInfo) { return AInfo.param.Nom; });

// The item check deletes the row first: the audience check never reports on it.
TEST(PublicsInternet, ARowWhoseItemIsGoneIsDeletedByTheItemCheckAlone) {
  TPublicsInternetEssai essai;
  // Both numbers of the link are absent, so either check could claim it; the report tells which
  // one did.
  const uint32_t nouvelle = essai.PublicActualite(KAbsent, InternetPublic_Classe, KAbsent);
  const uint32_t rendezVous = essai.PublicEvenement(KAbsent, InternetPublic_Classe, KAbsent);

  const std::string actualites = essai.SupprimerFantomesActualites();
  const std::string evenements = essai.SupprimerFantomesEvenements();

  EXPECT_FALSE(essai.ActualiteGardee(nouvelle));
  EXPECT_FALSE(essai.EvenementGarde(rendezVous));
  EXPECT_THAT(actualites,
              HasSubstr(Constat("TVerificateurInternetActualiteDInternetRelationActualitePublic_",
                                "TXiInternetRelationActualitePublic", nouvelle,
                                "NumeroInternetActualite incorrect")));
  EXPECT_THAT(evenements,
              HasSubstr(Constat("TVerificateurInternetEvenementDInternetRelationEvenementPublic_",
                                "TXiInternetRelationEvenementPublic", rendezVous,
                                "NumeroInternetEvenement incorrect")));
  // An audience message here would mean that the second check still saw a row the first had
  // deleted.
  EXPECT_THAT(actualites, Not(HasSubstr("NumeroPublic incorrect")));
  EXPECT_THAT(evenements, Not(HasSubstr("NumeroPublic incorrect")));
}

// A live pupil and the whole kind (0, which the link services accept) are no ghosts.
TEST(PublicsInternet, ALivePupilAndTheWholeKindStay) {
  TPublicsInternetEssai essai;
  const uint32_t eleve = *essai.FEcole.Table<TXiEleve>().ListeNumeros().begin();
  // The live pupil is tried on the news side because the event repair does not look pupils up, so
  // it would keep the link in any case.
  const uint32_t nouvelle = essai.PublicActualite(essai.FActualite, InternetPublic_Eleve, eleve);
  const uint32_t tous = essai.PublicActualite(essai.FActualite, InternetPublic_Professeur, 0);
  // Professeur is a kind the event repair does look up, so this link stays because of the 0 and
  // not because its kind is skipped.
  const uint32_t rendezVous = essai.PublicEvenement(essai.FEvenement, InternetPublic_Professeur, 0);

  EXPECT_EQ(essai.SupprimerFantomesActualites(), "");
  EXPECT_EQ(essai.SupprimerFantomesEvenements(), "");
  EXPECT_TRUE(essai.ActualiteGardee(nouvelle));
  EXPECT_TRUE(essai.ActualiteGardee(tous));
  EXPECT_TRUE(essai.EvenementGarde(rendezVous));
}

}  // namespace
}  // namespace calvane
