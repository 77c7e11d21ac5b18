#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/SuivisAbsenceRetardDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// An entry in clear of the user of that row and genre, naming a follow-up line and a medium.
boost::json::object SaisieSuivi(uint32_t AUtilisateur, int64_t AGenre, const std::string& ASuivi,
                                const std::string& AMedia,
                                const std::string& ADate = "07/12/2026 10:30:00") {
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"Suivi", boost::json::object{{"N", ASuivi}, {"G", 13}}},
                          {"Media", boost::json::object{{"N", AMedia}}},
                          {"Date", boost::json::object{{"_T", 7}, {"V", ADate}}},
                          {"Interlocuteur", "PETIT Paul"},
                          {"Commentaire", "Le père passera au bureau"}});
}

class SuiviAbsenceRetardDemo : public essai::TEssaiSaisieVieScolaireDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieVieScolaireDemo::SetUp();
    if (HasFatalFailure()) return;
    // Made once: the base is the program's, and a medium's code is its own.
    static const std::pair<uint32_t, uint32_t> medias = [this] {
      auto& table = TableDeBase<TXiMedia>(*FBase);
      TypeMedia lettre = table.NouvelArticle();
      lettre.Code = "LET";
      lettre.Libelle = "Lettre";
      lettre.Envoi = true;
      TypeMedia reponse = table.NouvelArticle();
      reponse.Code = "REP";
      reponse.Libelle = "Réponse écrite";
      const uint32_t envoi = table.Creer(lettre);
      return std::make_pair(envoi, table.Creer(reponse));
    }();
    FMedia = medias.first;
    FMediaReponse = medias.second;
  }
  // The head line of an absence of its own, and an exchange already made under it.
  uint32_t Tete() {
    TypeSuiviAbsenceRetard tete = Suivis().NouvelArticle();
    tete.GenreAbsenceRetard = GAR_Absence;
    // An absence of Léa, the pupil of row 1, on its own slots.
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = 1;
    absence.PlaceDebut = absence.PlaceFin = ++FPlace;
    tete.NumeroElement = absences.Creer(absence);
    return Suivis().Creer(tete);
  }
  uint32_t Echange(uint32_t ATete) {
    TypeSuiviAbsenceRetard echange = Suivis().Donnees(ATete);
    echange.Envoi.NumeroMedia = FMedia;
    return Suivis().Creer(echange);
  }
  TXiSuiviAbsenceRetard& Suivis() { return TableDeBase<TXiSuiviAbsenceRetard>(*FBase); }
  // The line as an entry names it: by its Ident, which its row number need not be once rows
  // were removed.
  std::string IdentSuivi(uint32_t ALigne) { return std::to_string(Suivis().IdentDeNumero(ALigne)); }
  // The exchanges of the event of that head line.
  std::vector<TypeSuiviAbsenceRetard> Echanges(uint32_t ATete) {
    std::vector<TypeSuiviAbsenceRetard> echanges;
    const uint32_t evenement = Suivis().Donnees(ATete).NumeroElement;
    for (const uint32_t numero : Suivis().ListeNumeros().Items())
      if (numero != ATete && Suivis().Donnees(numero).NumeroElement == evenement &&
          Suivis().Donnees(numero).GenreAbsenceRetard == GAR_Absence)
        echanges.push_back(Suivis().Donnees(numero));
    return echanges;
  }

  uint32_t FMedia = 0;
  uint32_t FMediaReponse = 0;
  static inline uint32_t FPlace = 5000;
};

// The officer's call is written under the event's head line with her name, its medium, when it
// was made, whom she spoke to and what was said, and told to the clients.
TEST_F(SuiviAbsenceRetardDemo, TheExchangeIsWrittenUnderTheEventWithTheOfficersName) {
  const uint32_t tete = Tete();
  const auto commandes = AppliquerSuivisAbsenceRetardDemo(
      SaisieSuivi(FMartin, KGenrePersonnel, IdentSuivi(tete), std::to_string(FMedia)));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 1u);
  const auto echanges = Echanges(tete);
  ASSERT_EQ(echanges.size(), 1u);
  EXPECT_EQ(echanges[0].Envoi.NumeroMedia, FMedia);
  EXPECT_EQ(echanges[0].Envoi.NumeroPersonnel, FMartin);
  // Sent at half past ten: the hour of the call is kept with its day.
  EXPECT_NEAR(echanges[0].Envoi.Date - std::floor(echanges[0].Envoi.Date), 10.5 / 24, 1e-6);
  EXPECT_EQ(echanges[0].Envoi.Interlocuteur, "PETIT Paul");
  EXPECT_EQ(echanges[0].Commentaire, "Le père passera au bureau");
  EXPECT_EQ(echanges[0].Reponse.NumeroMedia, 0u);
}

// An entry of no staff member, naming no head line or a line that is already an exchange, or
// no medium the school sends by, or without a date, is refused and changes nothing.
TEST_F(SuiviAbsenceRetardDemo, AnEntryThatNamesNoOfficerHeadLineOrSendingMediumIsRefused) {
  const uint32_t tete = Tete();
  const uint32_t echange = Echange(tete);
  const std::string numero = IdentSuivi(tete);
  const std::string media = std::to_string(FMedia);
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"professeur", SaisieSuivi(1, KGenreEnseignant, numero, media)},
      {"personnel inconnu", SaisieSuivi(999, KGenrePersonnel, numero, media)},
      {"ligne inconnue", SaisieSuivi(FMartin, KGenrePersonnel, "999999", media)},
      {"ligne d'échange", SaisieSuivi(FMartin, KGenrePersonnel, IdentSuivi(echange), media)},
      {"aucun moyen", SaisieSuivi(FMartin, KGenrePersonnel, numero, "")},
      {"moyen de réponse",
       SaisieSuivi(FMartin, KGenrePersonnel, numero, std::to_string(FMediaReponse))},
      {"date illisible", SaisieSuivi(FMartin, KGenrePersonnel, numero, media, "demain")},
      {"aucun utilisateur",
       boost::json::object{
           {"donnees", SaisieSuivi(FMartin, KGenrePersonnel, numero, media).at("donnees")}}}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerSuivisAbsenceRetardDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Echanges(tete).size(), 1u) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
