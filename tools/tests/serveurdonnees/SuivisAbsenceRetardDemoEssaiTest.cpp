#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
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

// An entry in clear of the officer's word on the event of a head line: its reason and whether it
// is settled (AReglee in place of the Boolean).
boost::json::object SaisieMotif(uint32_t AUtilisateur, const std::string& ASuivi,
                                const std::string& AMotif,
                                boost::json::value AReglee = boost::json::value(true)) {
  return essai::SaisieEnClair(
      AUtilisateur, KGenrePersonnel,
      boost::json::object{{"Suivi", boost::json::object{{"N", ASuivi}, {"G", 13}}},
                          {"Motif", boost::json::object{{"N", AMotif}}},
                          {"Reglee", AReglee}});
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

// The officer gives the absence of a head line the reason the family gave and settles it: the
// absence has that reason and is settled; said unsettled again, it is no more.
TEST_F(SuiviAbsenceRetardDemo, TheOfficerGivesTheEventItsReasonAndSettlesIt) {
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
  static const uint32_t malade = [&motifs] {
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Maladie";
    return motifs.Creer(motif);
  }();
  const uint32_t tete = Tete();
  const uint32_t absence = Suivis().Donnees(tete).NumeroElement;
  const std::string motif = std::to_string(motifs.IdentDeNumero(malade));
  const auto reglee =
      AppliquerSuivisAbsenceRetardDemo(SaisieMotif(FMartin, IdentSuivi(tete), motif));
  ASSERT_TRUE(reglee.has_value());
  EXPECT_FALSE(reglee->empty());
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  EXPECT_EQ(absences.Donnees(absence).NumeroMotif, malade);
  EXPECT_TRUE(absences.Donnees(absence).Reglee);
  ASSERT_TRUE(AppliquerSuivisAbsenceRetardDemo(
                  SaisieMotif(FMartin, IdentSuivi(tete), motif, boost::json::value(false)))
                  .has_value());
  EXPECT_FALSE(absences.Donnees(absence).Reglee);
  EXPECT_EQ(absences.Donnees(absence).NumeroMotif, malade);
}

// A word on an event of no head line, with a reason the school does not have, without a Boolean
// or from no staff member is refused and leaves the absence as it was.
TEST_F(SuiviAbsenceRetardDemo, AWordOnAnEventWithoutItsHeadLineReasonOrBooleanIsRefused) {
  const uint32_t tete = Tete();
  const uint32_t echange = Echange(tete);
  const uint32_t absence = Suivis().Donnees(tete).NumeroElement;
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  const TypeAbsenceEleve avant = absences.Donnees(absence);
  const std::string motif = std::to_string(TableDeBase<TXiMotifAbsenceEleve>(*FBase).IdentDeNumero(
      TableDeBase<TXiMotifAbsenceEleve>(*FBase).ListeNumeros().Items().front()));
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"ligne d'échange", SaisieMotif(FMartin, IdentSuivi(echange), motif)},
      {"ligne inconnue", SaisieMotif(FMartin, "999999", motif)},
      {"motif inconnu", SaisieMotif(FMartin, IdentSuivi(tete), "999999")},
      {"pas un booléen", SaisieMotif(FMartin, IdentSuivi(tete), motif, boost::json::value("oui"))},
      {"professeur", essai::SaisieEnClair(
                         1, KGenreEnseignant,
                         SaisieMotif(FMartin, IdentSuivi(tete), motif).at("donnees").as_object())}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerSuivisAbsenceRetardDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(absences.Donnees(absence).NumeroMotif, avant.NumeroMotif) << cas.Cas;
    EXPECT_EQ(absences.Donnees(absence).Reglee, avant.Reglee) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
