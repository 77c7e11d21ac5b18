#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
  }
  // The notes of that text, Léa (row 1) being the pupil of every entry.
  std::vector<TypeObservationIndividuEleve> Notes(const std::string& ATexte) {
    auto& notes = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    std::vector<TypeObservationIndividuEleve> trouvees;
    for (const uint32_t numero : notes.ListeNumeros().Items())
      if (notes.Donnees(numero).Commentaire == ATexte) trouvees.push_back(notes.Donnees(numero));
    return trouvees;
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

}  // namespace
}  // namespace calvane
