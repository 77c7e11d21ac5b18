// Pupil absences outside the school year on a server-made base: one that ends after the year
// is reported and deleted through the base's absence service; one within the year and an open
// one stay. An absence without follow-up gets one from the base's follow-up service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/grille/Requetes_Places.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class BornesAbsencesEleveBase : public essai::TSuppressionRessourcesBase {};

TEST_F(BornesAbsencesEleveBase, AnAbsenceEndingAfterTheYearIsDeletedAndTheOthersStay) {
  auto* places = static_cast<TBaseXiMrv&>(*FBase).Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  const auto place = [&](TDateTime ADate) {
    return static_cast<uint32_t>(places->PremierePlaceDeDate(ADate));
  };
  const uint32_t eleve = NouvelEleve();
  TypeEleve autre = Table<TXiEleve>().NouvelArticle();
  autre.Ident = ++FIdent;
  autre.Nom = "OUVERT";
  const uint32_t absent = Table<TXiEleve>().TCustomXi::Creer(&autre);
  // Apart from the others, so that no merge of overlapping absences takes it.
  const auto absence = [&](uint32_t ADebut, uint32_t AFin, uint32_t AEleve = 0) {
    TypeAbsenceEleve ligne = Table<TXiAbsenceEleve>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.NumeroEleve = AEleve ? AEleve : eleve;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    return Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne);
  };
  const uint32_t dedans = absence(place(EncoderDate(2025, 10, 6)), place(EncoderDate(2025, 10, 7)));
  const uint32_t apres = absence(place(EncoderDate(2026, 3, 2)), place(EncoderDate(2026, 9, 7)));
  const uint32_t ouverte =
      absence(place(EncoderDate(2026, 5, 4)), TXiAbsenceEleve::kPlaceFinOuverte, absent);

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAbsenceEleve>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);

  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr("L'élève MARTIN possède une absence éronée (Début : 02/03/2026 - "
                                 "Fin : ?)"));
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression de l'absence impossible")));
  EXPECT_FALSE(Table<TXiAbsenceEleve>().ArticleExiste(apres));
  EXPECT_TRUE(Table<TXiAbsenceEleve>().ArticleExiste(dedans));
  EXPECT_TRUE(Table<TXiAbsenceEleve>().ArticleExiste(ouverte));
  EXPECT_THAT(rapport, Not(HasSubstr("07/10/2025")));
  EXPECT_THAT(rapport, Not(HasSubstr("OUVERT")));
}

// The server's own follow-up service gives an absence without follow-up an
// empty one, and only one: the absence passes when tested again.
TEST_F(BornesAbsencesEleveBase, AnAbsenceWithoutFollowUpGetsOneFromTheService) {
  auto* places = static_cast<TBaseXiMrv&>(*FBase).Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  TypeAbsenceEleve ligne = Table<TXiAbsenceEleve>().NouvelArticle();
  ligne.Ident = ++FIdent;
  ligne.NumeroEleve = NouvelEleve();
  ligne.PlaceDebut = static_cast<uint32_t>(places->PremierePlaceDeDate(EncoderDate(2025, 10, 6)));
  ligne.PlaceFin = ligne.PlaceDebut + 1;
  const uint32_t absence = Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne);
  auto& suivis = Table<TXiSuiviAbsenceRetard>();
  ASSERT_TRUE(suivis.NumerosDeSuivi(absence, GAR_Absence).empty());

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAbsenceEleve>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);

  const std::vector<uint32_t> crees = suivis.NumerosDeSuivi(absence, GAR_Absence);
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(suivis.Donnees(crees[0]).NumeroElement, absence);
  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr(">TXiAbsenceEleve>" + std::to_string(absence) +
                                 "> Suivi Absence manquant¤"));
  EXPECT_THAT(rapport, Not(HasSubstr("Suivi Absence manquant\r\n")));
}

// The year runs from the first place of its first date to the first place of its last date:
// an absence ending later on that last day is outside it, as is one starting before the first
// date; the reported bound reads "?".
TEST_F(BornesAbsencesEleveBase, TheYearEndsAtTheFirstPlaceOfItsLastDate) {
  auto* places = static_cast<TBaseXiMrv&>(*FBase).Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  const auto place = [&](TDateTime ADate) {
    return static_cast<uint32_t>(places->PremierePlaceDeDate(ADate));
  };
  const struct {
    const char* Nom;
    uint32_t Debut;
    uint32_t Fin;
    const char* Constat;
  } cas[] = {
      {"BORNES", place(FPremiere), place(FDerniere), nullptr},
      {"TARD", place(FDerniere), place(FDerniere) + 1, "(Début : 03/07/2026 - Fin : ?)"},
      {"TOT", place(FPremiere) - 1, place(FPremiere), "(Début : ? - Fin : 01/09/2025)"},
  };
  std::vector<uint32_t> absences;
  for (const auto& un : cas) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FIdent;
    eleve.Nom = un.Nom;
    TypeAbsenceEleve ligne = Table<TXiAbsenceEleve>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.NumeroEleve = Table<TXiEleve>().TCustomXi::Creer(&eleve);
    ligne.PlaceDebut = un.Debut;
    ligne.PlaceFin = un.Fin;
    absences.push_back(Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne));
  }

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAbsenceEleve>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);

  const std::string rapport = Messages(mere);
  for (size_t rang = 0; rang < std::size(cas); ++rang) {
    SCOPED_TRACE(cas[rang].Nom);
    EXPECT_EQ(Table<TXiAbsenceEleve>().ArticleExiste(absences[rang]), !cas[rang].Constat);
    if (cas[rang].Constat)
      EXPECT_THAT(rapport, HasSubstr(std::string("L'élève ") + cas[rang].Nom +
                                     " possède une absence éronée " + cas[rang].Constat));
    else
      EXPECT_THAT(rapport, Not(HasSubstr(cas[rang].Nom)));
  }
}

}  // namespace
}  // namespace calvane
