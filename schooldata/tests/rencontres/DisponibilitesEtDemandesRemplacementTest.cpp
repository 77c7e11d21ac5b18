/*
 * Lookups on availabilities, council stretches and replacement requests are checked against rows
 * created by each test, with the order of the numbers returned and the rows the tables refuse. The
 * minute test works on bare arrays, without a base. Rows of secondary tables are inserted without
 * their own checks, while rows of the table under test go through its own creation, so that
 * duplicates and unknown references throw. Supporting rows must be created first, since the tested
 * rows refer to their numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Rows of other tables made without their own references, which are not what these tests are
// about.
class DisponibilitesEtDemandes : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Naming TCustomXi::Creer explicitly bypasses the creation defined by the table itself, and with
  // it the checks on references. The identifier is therefore assigned here beforehand. The article
  // is taken by value, so the caller's copy keeps its old identifier.
  template <class X, class T>
  uint32_t Brut(T AArticle) {
    AArticle.Ident = Table<X>().NouvelIdent();
    return Table<X>().TCustomXi::Creer(&AArticle);
  }
  // The counter gives each session its own label, so two sessions of one test differ although they
  // share a day.
  uint32_t Session() {
    TypeSessionRencontre session;
    session.Libelle = "S" + std::to_string(++FSessions);
    session.Jour = EncoderDate(2025, 12, 4);
    return Brut<TXiSessionRencontre>(session);
  }
  uint32_t Professeur() { return Brut<TXiProfesseur>(Table<TXiProfesseur>().NouvelArticle()); }

  int FSessions = 0;
};

// Minute 480 is 15 * 32 + 0, so bit 0 of word 15; minute 1439 is 44 * 32 + 31, the last bit of the
// last word.
TEST(EstMinuteIndisponible, MinuteMIsBitMMod32OfWordMDiv32) {
  const struct {
    uint32_t Minute;
    size_t Mot;
    uint32_t Bit;
  } cas[] = {{0, 0, 0}, {31, 0, 31}, {32, 1, 0}, {480, 15, 0}, {1439, 44, 31}};
  for (const auto& un : cas) {
    TypeIndisponibiliteRencontre minutes{};
    minutes[un.Mot] = 1u << un.Bit;
    EXPECT_TRUE(EstMinuteIndisponible(minutes, un.Minute)) << un.Minute;
    EXPECT_FALSE(EstMinuteIndisponible(minutes, un.Minute + 1)) << un.Minute;
    // The reverse case: the rest of the word is set and this bit alone is clear, which catches a
    // test of the whole word.
    minutes[un.Mot] = ~(1u << un.Bit);
    EXPECT_FALSE(EstMinuteIndisponible(minutes, un.Minute)) << un.Minute;
  }
}

// A session's start plus length read from a stored row may pass the day's last minute: such a
// minute is available, and nothing is read past the 45 words.
TEST(EstMinuteIndisponible, AMinutePastTheDayIsAvailable) {
  // 45 words of 32 bits cover minutes 0 to 1439. 1440 and 1471 would be the first and last bits of
  // a word at index 45, and 1472 would start the next one, so both ends of the overrun are tried.
  TypeIndisponibiliteRencontre toutes;
  toutes.fill(0xFFFFFFFFu);
  for (uint32_t minute : {1440u, 1471u, 1472u, 5000u, std::numeric_limits<uint32_t>::max()})
    EXPECT_FALSE(EstMinuteIndisponible(toutes, minute)) << minute;
  EXPECT_TRUE(EstMinuteIndisponible(toutes, 1439));
}

TEST_F(DisponibilitesEtDemandes, AnElementsMinutesInASessionAndTheRowsOfEachKind) {
  auto& disponibilites = Table<TXiDisponibiliteRencontre>();
  const uint32_t session = Session();
  const uint32_t autreSession = Session();
  const uint32_t professeur = Professeur();
  TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
  responsable.Nom = "DURAND";
  const uint32_t numeroResponsable = Brut<TXiResponsable>(responsable);
  // The equal numbers are the point of the test: a search by number without the kind would mix the
  // teacher's rows with the guardian's.
  ASSERT_EQ(professeur, numeroResponsable) << "the same number in two tables";
  TypeIndisponibiliteRencontre minutes;
  // Filled with a non-zero value to show that reading clears the array when there is no row,
  // instead of leaving old minutes in it.
  minutes.fill(7);
  EXPECT_FALSE(disponibilites.LireIndisponibilites(session, GR_Professeur, professeur, minutes));
  EXPECT_EQ(minutes, TypeIndisponibiliteRencontre{});
  EXPECT_EQ(disponibilites.ChercherDisponibilite(session, GR_Professeur, professeur), 0u);

  // Goes through the table's own creation, so the refusals below can happen. Word 15 set to 1
  // makes minute 480 unavailable, which is read back further down.
  auto ligne = [&](uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
    TypeDisponibiliteRencontre disponibilite;
    disponibilite.NumeroSessionRencontre = ASession;
    disponibilite.GenreElement = AGenre;
    disponibilite.NumeroElement = AElement;
    disponibilite.Indisponibilites[15] = 1;
    return disponibilites.Creer(disponibilite);
  };
  const uint32_t duProfesseur = ligne(session, GR_Professeur, professeur);
  const uint32_t duResponsable = ligne(session, GR_Responsable, numeroResponsable);
  const uint32_t ailleurs = ligne(autreSession, GR_Responsable, numeroResponsable);
  const uint32_t deLaSession = ligne(session, GR_Session, session);
  // A session holds one row for a given kind and element; the second is refused.
  EXPECT_THROW(ligne(session, GR_Professeur, professeur), Exception);
  // The element is looked for in the table of its kind.
  EXPECT_THROW(ligne(session, GR_Rencontre, 999), EExceptionReferencementInvalide);
  EXPECT_TRUE(disponibilites.LireIndisponibilites(session, GR_Professeur, professeur, minutes));
  EXPECT_TRUE(EstMinuteIndisponible(minutes, 480));
  EXPECT_EQ(disponibilites.ChercherDisponibilite(session, GR_Session, session), deLaSession);
  // Teacher, guardian and the session itself make three. The guardian's row in the other session
  // is not counted, and the refused rows left nothing behind.
  EXPECT_EQ(disponibilites.DisponibilitesDeSession(session).size(), 3u);
  // The guardian's rows only, never those of the teacher of the same number.
  EXPECT_EQ(disponibilites.DisponibilitesDeResponsable(numeroResponsable),
            (Numeros{duResponsable, ailleurs}));
  EXPECT_EQ(disponibilites.DisponibilitesDElement(GR_Professeur, professeur),
            Numeros{duProfesseur});
  EXPECT_TRUE(disponibilites.DisponibilitesDeSession(999).empty());
}

TEST_F(DisponibilitesEtDemandes, ACouncilsStretchesByTheirLastPlaceAndThoseOfASession) {
  auto& indisponibilites = Table<TXiIndisponibiliteConseil>();
  // The second value is the council's session, 3 here and 4 for the other. No such session is
  // created in this test, which the unchecked insertion allows.
  const uint32_t conseil = Brut<TXiConseilDeClasse>(TypeConseilDeClasse{0, 3, 1, 0, 0, false});
  const uint32_t autre = Brut<TXiConseilDeClasse>(TypeConseilDeClasse{0, 4, 2, 0, 0, false});
  ASSERT_NE(autre, 0u);
  const uint32_t tard = indisponibilites.Creer(TypeIndisponibiliteConseil{0, conseil, 2, 9});
  const uint32_t ailleurs = indisponibilites.Creer(TypeIndisponibiliteConseil{0, autre, 0, 1});
  const uint32_t tot = indisponibilites.Creer(TypeIndisponibiliteConseil{0, conseil, 4, 5});
  // The stretch from 4 to 5 comes before the one from 2 to 9: the last place decides, not the
  // first, nor the order of creation.
  EXPECT_EQ(indisponibilites.NumerosDeConseil(conseil), (Numeros{tot, tard}));
  // Through the session the same two rows come in the order they were created.
  EXPECT_EQ(indisponibilites.NumerosDeSessionConseil(3), (Numeros{tard, tot}));
  EXPECT_EQ(indisponibilites.NumerosDeSessionConseil(4), Numeros{ailleurs});
  EXPECT_THROW(indisponibilites.Creer(TypeIndisponibiliteConseil{0, 999, 0, 1}),
               EExceptionReferencementInvalide);
}

TEST_F(DisponibilitesEtDemandes, ReplacementRequestsOfACancellationOverAWeekSet) {
  auto& demandes = Table<TXiInfosDemandeRemplacement>();
  TypeAnnulationCours annulation;
  const uint32_t numeroAnnulation = Brut<TXiAnnulationCours>(annulation);
  const uint32_t professeur = Professeur();
  std::vector<uint32_t> parSemaine;
  // Week 6 is created first so that creation order and week order differ; parSemaine[0] is
  // therefore the request of the last week.
  for (uint32_t semaine : {6u, 2u, 3u, 4u, 5u})
    parSemaine.push_back(demandes.Creer(
        TypeInfosDemandeRemplacement{0, numeroAnnulation, semaine, professeur, false, 0}));
  // Week 3 already has its request for this cancellation, so this one is refused. The next uses
  // the free week 7, leaving the unknown teacher as the sole reason to refuse.
  EXPECT_THROW(
      demandes.Creer(TypeInfosDemandeRemplacement{0, numeroAnnulation, 3, professeur, false, 0}),
      Exception);
  EXPECT_THROW(demandes.Creer(TypeInfosDemandeRemplacement{0, numeroAnnulation, 7, 999, false, 0}),
               EExceptionReferencementInvalide);
  EXPECT_EQ(demandes.DemandesDAnnulation(numeroAnnulation),
            (Numeros{parSemaine[1], parSemaine[2], parSemaine[3], parSemaine[4], parSemaine[0]}));
  // An empty set of weeks selects nothing; it does not mean the whole year.
  EXPECT_TRUE(demandes.DemandesDAnnulationSurDomaine(numeroAnnulation, TypeDomaine()).empty());
  // Both bounds count: weeks 3, 4 and 5 are returned, while 2 and 6 are left out.
  EXPECT_EQ(
      demandes.DemandesDAnnulationSurDomaine(numeroAnnulation, essai::SemainesBaseXiMrv(3, 5)),
      (Numeros{parSemaine[2], parSemaine[3], parSemaine[4]}));
  // Still five, so neither refused creation left a row. The search for letter 0 finds the same
  // number, the rows having been created with 0 there.
  EXPECT_EQ(demandes.DemandesDeProfesseur(professeur).size(), 5u);
  EXPECT_EQ(demandes.DemandesDeLettre(0).size(), 5u);
}

}  // namespace
}  // namespace calvane
