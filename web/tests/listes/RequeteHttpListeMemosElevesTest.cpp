// The memos about a pupil on the teachers' roll-call page, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

class RequeteHttpListeMemosElevesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpListeMemosElevesTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Appel";
    profil.AutInternet.AutAbsence.AfficherSaisieAppelEtVS = true;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(FProfesseur);
    professeur.NumeroAutorisation = profils.Creer(profil);
    professeurs.Modifier(FProfesseur, professeur);
    FEleve = Eleve("PETIT", "Léa");
    ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetDureeDAlerteMemoEleve(10);
  }

  void Memo(TDateTime ADate, const std::string& ATexte, bool APublie) {
    auto& memos = TableDeBase<TXiMemoEleve>(*FBase);
    TypeMemoEleve memo = memos.NouvelArticle();
    memo.NumeroEleve = FEleve;
    memo.Date = ADate;
    memo.Texte = ATexte;
    memo.PublicationEnseignant = APublie;
    memos.Creer(memo);
  }
  // The texts answered for the pupil on the date, in order; each carries its date.
  std::vector<std::string> Memos(uint32_t AEleve, TDateTime ADate) {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Saisie_Absences});
    const auto appel = FRegistre.AppelWeb(
        *session, "ListeMemosEleves",
        TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_Absences,
                                     {{"eleve", {{"N", std::to_string(AEleve)}, {"G", 4}}},
                                      {"date", TJSONUtilitaire::CreerDateTime(false, ADate)}}));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    const boost::json::value* liste = donnees.if_contains("listeMemosEleves");
    if (!liste || !liste->is_array()) {
      ADD_FAILURE() << boost::json::serialize(appel.Reponse);
      return {};
    }
    std::vector<std::string> textes;
    for (const auto& valeur : liste->as_array()) {
      const auto& element = valeur.as_object();
      EXPECT_TRUE(element.contains("date")) << boost::json::serialize(element);
      textes.emplace_back(element.at("L").as_string());
    }
    return textes;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FEleve = 0;
};

TEST_F(RequeteHttpListeMemosElevesTest, OnlyTheTeachersMemosStillOnAlert) {
  const TDateTime jour = EncoderDate(2025, 11, 20);
  Memo(jour - 20, "trop ancien", true);
  Memo(jour - 5, "suivi", true);
  Memo(jour - 3, "interne", false);
  Memo(jour + 0.4, "aujourd'hui", true);
  EXPECT_EQ(Memos(FEleve, jour), (std::vector<std::string>{"aujourd'hui", "suivi"}));
}

TEST_F(RequeteHttpListeMemosElevesTest, AnUnknownPupilOrNoDateAnswersAnEmptyList) {
  Memo(EncoderDate(2025, 11, 20), "suivi", true);
  EXPECT_TRUE(Memos(FEleve + 100, EncoderDate(2025, 11, 20)).empty());
  EXPECT_TRUE(Memos(FEleve, 0).empty());
}

}  // namespace
}  // namespace calvane
