#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "tools/serveurdonnees/CarnetCorrespondanceDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// An entry in clear of the user of that row and genre, a note about that pupil.
boost::json::object SaisieCarnet(uint32_t AUtilisateur, int64_t AGenre, const std::string& AEleve,
                                 const std::string& ATexte,
                                 const std::string& ADate = "07/12/2026 10:30:00") {
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"Eleve", boost::json::object{{"N", AEleve}, {"G", 4}}},
                          {"Commentaire", ATexte},
                          {"Date", boost::json::object{{"_T", 7}, {"V", ADate}}},
                          {"Publiee", true}});
}

// An entry in clear of the user of that row and genre, setting (or clearing) the defect of that
// pupil's book on the day of ADate; AValeur in place of the Boolean when given.
boost::json::object SaisieDefaut(uint32_t AUtilisateur, int64_t AGenre, const std::string& AEleve,
                                 const std::string& ADate,
                                 boost::json::value AValeur = boost::json::value(true)) {
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"Eleve", boost::json::object{{"N", AEleve}, {"G", 4}}},
                          {"DefautCarnet", AValeur},
                          {"Date", boost::json::object{{"_T", 7}, {"V", ADate}}}});
}

class CarnetCorrespondanceDemo : public essai::TEssaiSaisieVieScolaireDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieVieScolaireDemo::SetUp();
    if (HasFatalFailure()) return;
    FDupont = essai::ProfesseurDupontDemo(*FBase);
    ASSERT_NE(FDupont, 0u);
    // Made once: the base is the program's, and its school has no kind of notes to the parents
    // of its own.
    static const uint32_t genre = [this] {
      TypeObservation auxParents;
      auxParents.Libelle = "Mot aux parents";
      auxParents.GenreObservation = OVS_ObservationParent;
      return TableDeBase<TXiObservation>(*FBase).Creer(auxParents);
    }();
    ASSERT_NE(genre, 0u);
    // Nor its fixed kind of the days without the book, which a school base always holds.
    static const uint32_t defaut = [this] {
      TypeObservation sansCarnet;
      sansCarnet.Libelle = "Défaut de carnet";
      sansCarnet.GenreObservation = OVS_DefautCarnet;
      sansCarnet.OrigineCreation = OCO_Pre_DefautDeCarnet;
      return TableDeBase<TXiObservation>(*FBase).Creer(sansCarnet);
    }();
    ASSERT_NE(defaut, 0u);
  }
  // The notes of that text, Léa (row 1) being the pupil of every entry.
  std::vector<TypeObservationIndividuEleve> Notes(const std::string& ATexte) {
    auto& notes = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    std::vector<TypeObservationIndividuEleve> trouvees;
    for (const uint32_t numero : notes.ListeNumeros().Items())
      if (notes.Donnees(numero).Commentaire == ATexte) trouvees.push_back(notes.Donnees(numero));
    return trouvees;
  }

  // Léa's book defects of that day.
  std::vector<TypeObservationIndividuEleve> Defauts(TDateTime AJour) {
    auto& notes = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    std::vector<TypeObservationIndividuEleve> trouves;
    for (const uint32_t numero :
         notes.DefautsDeCarnetDEleveEntreJours(1, std::floor(AJour), std::floor(AJour)).Items())
      trouves.push_back(notes.Donnees(numero));
    return trouves;
  }

  uint32_t FDupont = 0;
};

// A teacher's and an officer's notes are written to the parents under their authors, of the
// school's kind of observations to the parents, on the day and hour of the entry.
TEST_F(CarnetCorrespondanceDemo, TheNoteIsWrittenToTheParentsUnderItsAuthor) {
  const struct {
    const char* Texte;
    bool Professeur;
    int64_t Genre;
    TypeGenreIndividuAuteur Attendu;
  } cas[] = {{"Bon trimestre, continuez", true, KGenreEnseignant, GIA_Professeur},
             {"Carnet oublié à la maison", false, KGenrePersonnel, GIA_Personnel}};
  for (const auto& un : cas) {
    const uint32_t auteur = un.Professeur ? FDupont : FMartin;
    const auto commandes =
        AppliquerCarnetCorrespondanceDemo(SaisieCarnet(auteur, un.Genre, "1", un.Texte));
    ASSERT_TRUE(commandes.has_value()) << un.Texte;
    EXPECT_EQ(commandes->size(), 1u) << un.Texte;
    const auto notes = Notes(un.Texte);
    ASSERT_EQ(notes.size(), 1u) << un.Texte;
    EXPECT_EQ(notes[0].GenreIndividu, un.Attendu) << un.Texte;
    EXPECT_EQ(notes[0].NumeroIndividu, auteur) << un.Texte;
    EXPECT_EQ(notes[0].NumeroEleve, 1u) << un.Texte;
    EXPECT_TRUE(notes[0].PublicationWeb) << un.Texte;
    EXPECT_EQ(
        TableDeBase<TXiObservation>(*FBase).Donnees(notes[0].NumeroObservation).GenreObservation,
        OVS_ObservationParent)
        << un.Texte;
    EXPECT_NEAR(notes[0].DTObservation - std::floor(notes[0].DTObservation), 10.5 / 24, 1e-6)
        << un.Texte;
  }
}

// An entry of a pupil or of an unknown author, about no pupil of the base, without a note or a
// readable date, is refused and writes nothing.
TEST_F(CarnetCorrespondanceDemo, AnEntryOfNoAuthorPupilOrNoteIsRefused) {
  const std::string texte = "Note refusée";
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"élève", SaisieCarnet(1, essai::KGenreEleveDemo, "1", texte)},
      {"professeur inconnu", SaisieCarnet(999, KGenreEnseignant, "1", texte)},
      {"personnel inconnu", SaisieCarnet(999, KGenrePersonnel, "1", texte)},
      {"élève inconnu", SaisieCarnet(FDupont, KGenreEnseignant, "999999", texte)},
      {"note vide", SaisieCarnet(FDupont, KGenreEnseignant, "1", "")},
      {"date illisible", SaisieCarnet(FDupont, KGenreEnseignant, "1", texte, "demain")},
      {"aucun utilisateur",
       boost::json::object{
           {"donnees", SaisieCarnet(FDupont, KGenreEnseignant, "1", texte).at("donnees")}}}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerCarnetCorrespondanceDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_TRUE(Notes(texte).empty()) << cas.Cas;
  }
}

// The officer sets the day's defect of Léa's book: one, hers, of the school's kind of defects;
// setting it again changes nothing; the teacher may not clear it, she may.
TEST_F(CarnetCorrespondanceDemo, TheDayDefectIsSetOnceAndClearedByItsAuthorOnly) {
  const std::string jour = "08/12/2026 11:00:00";
  const TDateTime date = EncoderDateHeure(2026, 12, 8);
  ASSERT_TRUE(Defauts(date).empty());
  const auto pose =
      AppliquerCarnetCorrespondanceDemo(SaisieDefaut(FMartin, KGenrePersonnel, "1", jour));
  ASSERT_TRUE(pose.has_value());
  EXPECT_EQ(pose->size(), 1u);
  auto defauts = Defauts(date);
  ASSERT_EQ(defauts.size(), 1u);
  EXPECT_EQ(defauts[0].GenreIndividu, GIA_Personnel);
  EXPECT_EQ(defauts[0].NumeroIndividu, FMartin);
  EXPECT_EQ(
      TableDeBase<TXiObservation>(*FBase).Donnees(defauts[0].NumeroObservation).GenreObservation,
      OVS_DefautCarnet);

  const auto encore =
      AppliquerCarnetCorrespondanceDemo(SaisieDefaut(FMartin, KGenrePersonnel, "1", jour));
  ASSERT_TRUE(encore.has_value());
  EXPECT_TRUE(encore->empty());
  EXPECT_EQ(Defauts(date).size(), 1u);

  EXPECT_FALSE(AppliquerCarnetCorrespondanceDemo(
                   SaisieDefaut(FDupont, KGenreEnseignant, "1", jour, boost::json::value(false)))
                   .has_value());
  EXPECT_EQ(Defauts(date).size(), 1u);

  const auto levee = AppliquerCarnetCorrespondanceDemo(
      SaisieDefaut(FMartin, KGenrePersonnel, "1", jour, boost::json::value(false)));
  ASSERT_TRUE(levee.has_value());
  EXPECT_EQ(levee->size(), 1u);
  EXPECT_TRUE(Defauts(date).empty());
}

// A defect of no pupil, of a day out of the school year, without a readable day or a Boolean is
// refused and writes nothing.
TEST_F(CarnetCorrespondanceDemo, ADefectOfNoPupilDayOrBooleanIsRefused) {
  const TDateTime date = EncoderDateHeure(2026, 12, 9);
  const struct {
    const char* Cas;
    boost::json::object Saisie;
    TDateTime Jour;
  } refus[] = {
      {"élève inconnu", SaisieDefaut(FMartin, KGenrePersonnel, "999999", "09/12/2026 10:00:00"),
       date},
      {"hors de l'année", SaisieDefaut(FMartin, KGenrePersonnel, "1", "05/08/2027 10:00:00"),
       EncoderDateHeure(2027, 8, 5)},
      {"date illisible", SaisieDefaut(FMartin, KGenrePersonnel, "1", "demain"), date},
      {"pas un booléen",
       SaisieDefaut(FMartin, KGenrePersonnel, "1", "09/12/2026 10:00:00",
                    boost::json::value("oui")),
       date}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerCarnetCorrespondanceDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_TRUE(Defauts(cas.Jour).empty()) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
