#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/ElevesGAEVDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The only week of the demonstration base's support lesson.
constexpr int32_t KSemaineSoutien = 10;

boost::json::object ChoixEleves(uint32_t AUtilisateur, int64_t AGenre, uint32_t ACours,
                                int64_t ASemaine, const std::vector<uint32_t>& AEleves) {
  boost::json::array eleves;
  for (const uint32_t eleve : AEleves)
    eleves.emplace_back(boost::json::object{{"N", std::to_string(eleve)}, {"G", 4}});
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"cours", boost::json::object{{"N", std::to_string(ACours)}}},
                          {"numeroSemaine", ASemaine},
                          {"listeEleves", std::move(eleves)}});
}

class ElevesGAEVDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    for (const uint32_t numero : eleves.ListeNumeros().Items())
      if (eleves.Donnees(numero).Nom == "PETIT" && eleves.Donnees(numero).Prenom == "Léa")
        FLea = numero;
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
    auto& cours = TableDeBase<TXiCours>(*FBase);
    for (const uint32_t lien : liens.ListeNumeros().Items()) {
      const TypeRelationCoursRessource& relation = liens.Donnees(lien);
      if (relation.GenreRessource == TypeGenreRessource::PartieDivision) {
        FSoutien = relation.NumeroCours;
        FPartie = relation.NumeroRessource;
      }
      if (relation.GenreRessource == TypeGenreRessource::Classe &&
          cours.Donnees(relation.NumeroCours).DomaineCours.Contient(KSemaineSoutien + 1))
        FLundi = relation.NumeroCours;
    }
    ASSERT_TRUE(FLea != 0 && FSoutien != 0 && FLundi != 0);
    auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
    for (const uint32_t numero :
         parties.NumerosPartiesDePartition(parties.Donnees(FPartie).NumeroPartition))
      if (numero != FPartie) FAutrePartie = numero;
    ASSERT_NE(FAutrePartie, 0u);
    const auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    FDebut = annee.DateDebutSemaine(KSemaineSoutien);
    FFin = annee.DateFinSemaine(KSemaineSoutien);
  }

  // Whether Léa is in the part on that day.
  bool DansPartie(uint32_t APartie, TDateTime AJour) {
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    for (const uint32_t numero : relations.RelationsDEleveEtRessource(
             FLea, TypeGenreRessource::PartieDivision, APartie, AJour, AJour))
      if (relations.Donnees(numero).CouvrePeriode(AJour, AJour)) return true;
    return false;
  }

  uint32_t FLea = 0, FSoutien = 0, FPartie = 0, FAutrePartie = 0, FLundi = 0;
  TDateTime FDebut = 0, FFin = 0;
};

// Left out, Léa is out of the lesson's part that week alone; chosen again while she is in the
// partition's other part on its Wednesday, she is in the lesson's part the whole week and in
// the other one no more.
TEST_F(ElevesGAEVDemo, TheChosenPupilsAttendTheWholeWeekAndTheOthersNot) {
  ASSERT_TRUE(DansPartie(FPartie, FDebut));
  const TResultatSaisieDemo sans = AppliquerElevesGAEVDemo(
      ChoixEleves(FDupont, KGenreEnseignant, FSoutien, KSemaineSoutien, {}));
  ASSERT_TRUE(sans.Commandes.has_value());
  EXPECT_FALSE(sans.Commandes->empty());
  for (const TDateTime jour : {FDebut, FDebut + 2, FFin}) EXPECT_FALSE(DansPartie(FPartie, jour));
  EXPECT_TRUE(DansPartie(FPartie, FDebut - 1));
  EXPECT_TRUE(DansPartie(FPartie, FFin + 1));

  auto& relations = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  TypeRelationRessourceEleve ailleurs = relations.NouvelArticle();
  ailleurs.GenreRessource = TypeGenreRessource::PartieDivision;
  ailleurs.NumeroRessource = FAutrePartie;
  ailleurs.NumeroEleve = FLea;
  ailleurs.DateDebut = ailleurs.DateFin = FDebut + 2;
  relations.Creer(ailleurs);
  const TResultatSaisieDemo avec = AppliquerElevesGAEVDemo(
      ChoixEleves(FDupont, KGenreEnseignant, FSoutien, KSemaineSoutien, {FLea}));
  ASSERT_TRUE(avec.Commandes.has_value());
  for (const TDateTime jour : {FDebut, FDebut + 2, FFin}) EXPECT_TRUE(DansPartie(FPartie, jour));
  EXPECT_FALSE(DansPartie(FAutrePartie, FDebut + 2));
}

// A choice by someone who may not make it is refused for want of rights; one that cannot be
// carried out is refused without a reason; neither changes the memberships.
TEST_F(ElevesGAEVDemo, AChoiceThatIsNotHisOrCannotBeMadeIsRefused) {
  const struct {
    const char* Cas;
    boost::json::object Saisie;
    bool FauteDeDroits;
  } refus[] = {
      {"élève", ChoixEleves(FLea, essai::KGenreEleveDemo, FSoutien, KSemaineSoutien, {}), true},
      {"professeur inconnu", ChoixEleves(999, KGenreEnseignant, FSoutien, KSemaineSoutien, {}),
       true},
      {"semaine sans le cours",
       ChoixEleves(FDupont, KGenreEnseignant, FSoutien, KSemaineSoutien + 1, {}), false},
      {"cours sans groupe de soutien",
       ChoixEleves(FDupont, KGenreEnseignant, FLundi, KSemaineSoutien + 1, {}), false},
      {"élève inconnu", ChoixEleves(FDupont, KGenreEnseignant, FSoutien, KSemaineSoutien, {999999}),
       false},
      {"élève deux fois",
       ChoixEleves(FDupont, KGenreEnseignant, FSoutien, KSemaineSoutien, {FLea, FLea}), false},
      {"sans liste",
       essai::SaisieEnClair(
           FDupont, KGenreEnseignant,
           boost::json::object{{"cours", boost::json::object{{"N", std::to_string(FSoutien)}}},
                               {"numeroSemaine", KSemaineSoutien}}),
       false}};
  const bool avant = DansPartie(FPartie, FDebut);
  for (const auto& cas : refus) {
    const TResultatSaisieDemo resultat = AppliquerElevesGAEVDemo(cas.Saisie);
    EXPECT_FALSE(resultat.Commandes.has_value()) << cas.Cas;
    EXPECT_EQ(resultat.MessagesErreur.size(), cas.FauteDeDroits ? 1u : 0u) << cas.Cas;
    EXPECT_EQ(DansPartie(FPartie, FDebut), avant) << cas.Cas;
  }
}

// A teacher whose profile does not let him manage the support groups is refused for want of
// rights.
TEST_F(ElevesGAEVDemo, ATeacherWhoMayNotManageTheSupportGroupsIsRefused) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  const uint32_t numero = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAutorisation;
  TypeAutorisationProfesseur profil = profils.Donnees(numero);
  ASSERT_TRUE(profil.AutInternet.GestionGAEVAutorisee);
  profil.AutInternet.GestionGAEVAutorisee = false;
  profils.Modifier(numero, profil);
  const bool avant = DansPartie(FPartie, FDebut);
  const TResultatSaisieDemo resultat =
      AppliquerElevesGAEVDemo(ChoixEleves(FDupont, KGenreEnseignant, FSoutien, KSemaineSoutien,
                                          avant ? std::vector<uint32_t>{} : std::vector{FLea}));
  profil.AutInternet.GestionGAEVAutorisee = true;
  profils.Modifier(numero, profil);
  EXPECT_FALSE(resultat.Commandes.has_value());
  ASSERT_EQ(resultat.MessagesErreur.size(), 1u);
  EXPECT_EQ(resultat.MessagesErreur[0].as_object().at("G"), KErreurSaisieInterdictionDroits);
  EXPECT_EQ(DansPartie(FPartie, FDebut), avant);
}

}  // namespace
}  // namespace calvane
