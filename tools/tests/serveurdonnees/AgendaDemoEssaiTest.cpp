/*
 * Sends agenda entries to AppliquerAgendaDemo and finds their effect by comparing the set of event
 * numbers before and after. Reunion gives one valid meeting, which the first test sends as it is
 * and which the refusal cases reuse, most of them with one field removed or replaced. The base is
 * shared and nothing is undone, so an event made by one test is still there for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/AgendaDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane {
namespace {

// The web members' genres of a teacher and of a staff member.
constexpr int64_t KEnseignant = 3;
constexpr int64_t KPersonnel = 34;

// The text is passed on unchecked, so a case can also send an unreadable date such as "demain".
boost::json::object Moment(const char* ATexte) {
  return boost::json::object{{"_T", 7}, {"V", ATexte}};
}

// An entry in clear of the user of that row and genre.
boost::json::object Saisie(int64_t AUtilisateur, int64_t AGenre, boost::json::object ADonnees) {
  // The user's row number travels as text and the genre as a number.
  return boost::json::object{
      {"donnees", std::move(ADonnees)},
      {"InfosSaisie",
       boost::json::object{{"Utilisateur", boost::json::object{{"N", std::to_string(AUtilisateur)},
                                                               {"G", AGenre}}}}}};
}

// Starts at 17:00 and ends at 18:30 on the same day; the refusal cases rely on both the start and
// the day.
boost::json::object Reunion() {
  return boost::json::object{{"Titre", "Réunion des délégués"},
                             {"DateDebut", Moment("12/01/2027 17:00")},
                             {"DateFin", Moment("12/01/2027 18:30")},
                             {"Commentaire", "Salle polyvalente"},
                             {"Publie", true}};
}

class AgendaDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Called for its effect: the base has to be made before BaseDemoGardee can give it.
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    // Keeps the last number met, as any staff member will do; an empty table leaves 0, which the
    // next line refuses.
    for (uint32_t numero : TableDeBase<TXiPersonnel>(*FBase)) FPersonnel = numero;
    ASSERT_NE(FPersonnel, 0u);
  }
  std::set<uint32_t> Evenements() const {
    std::set<uint32_t> numeros;
    for (uint32_t numero : TableDeBase<TXiInternetEvenement>(*FBase)) numeros.insert(numero);
    return numeros;
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FPersonnel = 0;
};

// The staff member's event is made with its days and hours apart, she its author, and told to
// the clients.
TEST_F(AgendaDemo, TheStaffMembersEventIsMadeWithHerAsItsAuthor) {
  const std::set<uint32_t> avant = Evenements();
  const auto commandes = AppliquerAgendaDemo(Saisie(FPersonnel, KPersonnel, Reunion()));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 1u);
  std::set<uint32_t> nouveaux;
  for (uint32_t numero : Evenements())
    if (!avant.count(numero)) nouveaux.insert(numero);
  // Must be fatal, since the first element of the set is read just below.
  ASSERT_EQ(nouveaux.size(), 1u);
  const TypeInternetEvenement& evenement =
      TableDeBase<TXiInternetEvenement>(*FBase).Donnees(*nouveaux.begin());
  EXPECT_EQ(evenement.Titre, "Réunion des délégués");
  EXPECT_EQ(evenement.DateDeDebut, evenement.DateDeFin);
  // A whole number of days, so the hour has not stayed in the date.
  EXPECT_EQ(evenement.DateDeDebut, std::floor(evenement.DateDeDebut));
  // Hours are stored as fractions of a day: 17:00 is 17/24, about 0.7083, and multiplying by 24
  // gives 17 back, within rounding.
  EXPECT_NEAR(evenement.HeureDeDebut * 24, 17.0, 1e-6);
  EXPECT_NEAR(evenement.HeureDeFin * 24, 18.5, 1e-6);
  EXPECT_EQ(evenement.Commentaire, "Salle polyvalente");
  EXPECT_TRUE(evenement.Publie);
  EXPECT_EQ(evenement.GenreIndividu, GIA_Personnel);
  EXPECT_EQ(evenement.NumeroIndividu, FPersonnel);
}

// An entry of no staff member, or without a title or whose end comes before its start, is
// refused and makes no event.
TEST_F(AgendaDemo, AnEntryOfNoStaffMemberOrThatDoesNotHoldTogetherIsRefused) {
  const auto sans = [](const char* AChamp) {
    boost::json::object donnees = Reunion();
    donnees.erase(AChamp);
    return donnees;
  };
  // Replaces the field's value, whatever its type: the publication case puts the text "oui" where
  // the meeting has a boolean.
  const auto avec = [](const char* AChamp, boost::json::value AValeur) {
    boost::json::object donnees = Reunion();
    donnees[AChamp] = std::move(AValeur);
    return donnees;
  };
  // The limits are tested just past their edge: one character more than the longest title or
  // comment, and an end at 16:59 for a start at 17:00.
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"enseignant", Saisie(1, KEnseignant, Reunion())},
      {"personnel inconnu", Saisie(999, KPersonnel, Reunion())},
      {"aucun utilisateur", boost::json::object{{"donnees", Reunion()}}},
      {"sans titre", Saisie(FPersonnel, KPersonnel, sans("Titre"))},
      {"titre blanc", Saisie(FPersonnel, KPersonnel, avec("Titre", "  "))},
      {"titre trop long",
       Saisie(FPersonnel, KPersonnel,
              avec("Titre", boost::json::string(KLongueurMaxTitreAgendaDemo + 1, 'x')))},
      {"commentaire trop long",
       Saisie(
           FPersonnel, KPersonnel,
           avec("Commentaire", boost::json::string(KLongueurMaxCommentaireAgendaDemo + 1, 'x')))},
      {"sans début", Saisie(FPersonnel, KPersonnel, sans("DateDebut"))},
      {"sans fin", Saisie(FPersonnel, KPersonnel, sans("DateFin"))},
      {"date illisible", Saisie(FPersonnel, KPersonnel, avec("DateDebut", Moment("demain")))},
      {"fin avant le début",
       Saisie(FPersonnel, KPersonnel, avec("DateFin", Moment("12/01/2027 16:59")))},
      {"publication illisible", Saisie(FPersonnel, KPersonnel, avec("Publie", "oui"))}};
  // Taken once for all the cases: it already holds any event the other test made, and no refusal
  // may add to it.
  const std::set<uint32_t> avant = Evenements();
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerAgendaDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Evenements(), avant) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
