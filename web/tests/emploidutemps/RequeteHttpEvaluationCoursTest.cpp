// Where a teacher may move his lesson: who may ask, for which lessons, and the refusals.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// DUPONT teaches class 3A mathematics on Tuesdays at 11h00; MARTIN teaches 3B French on Mondays.
// DUPONT's profile lets him move his lessons unless a case takes it away.
class RequeteHttpEvaluationCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpEvaluationCoursTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Déplacements";
    profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
    FProfil = profils.Creer(profil);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur dupont = professeurs.Donnees(FProfesseur);
    dupont.NumeroAutorisation = FProfil;
    professeurs.Modifier(FProfesseur, dupont);
    FMaths = Cours(13, Matiere("MATHEMATIQUES"));
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    FFrancais = Cours(1, Matiere("FRANCAIS"));
    Lien(FFrancais, TypeGenreRessource::Classe, FClasseB);
    Lien(FFrancais, TypeGenreRessource::Professeur, Professeur("MARTIN", "Anne"));
  }

  boost::json::object Element(uint32_t ACours) const {
    return {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(ACours))}};
  }
  // The refusal's text, as the exceptions journal keeps it; empty when the call went through.
  std::string Refus(const TRegistreWebEssai::TAppelWeb& AAppel, size_t ALignesAvant) const {
    if (AAppel.Parametres.CodeErreur == TypeHttpErreurRequete::HttpErreurRequete_Aucune &&
        !AAppel.Erreur())
      return {};
    std::string lignes = "refus:";
    for (size_t i = ALignesAvant; i < FExceptions->Lignes.size(); ++i)
      lignes += FExceptions->Lignes[i];
    return lignes;
  }
  TRegistreWebEssai::TAppelWeb Evaluer(boost::json::object AParametres) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_EmploiDuTemps});
    return FRegistre.AppelWeb(
        *session, "EvaluationCours",
        TRegistreWebEssai::SigneeWeb(O::Onglet_EmploiDuTemps, std::move(AParametres), {}));
  }
  void Modifier(uint32_t ACours, TypeStatutCours AStatut, TypeEtatCours AEtat) {
    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = cours.Donnees(ACours);
    ligne.StatutCours = AStatut;
    ligne.Etat = AEtat;
    cours.Modifier(ACours, ligne);
  }

  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FProfil = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
};

TEST_F(RequeteHttpEvaluationCoursTest, WhatCannotBeEvaluatedIsRefusedWithItsReason) {
  struct Cas {
    const char* Nom;
    bool Droit;
    bool Semaine;
    bool AvecCours;
    bool SonCours;
    TypeStatutCours Statut;
    TypeEtatCours Etat;
    const char* Message;
  };
  const Cas cas[] = {
      {"sans droit", false, true, true, true, EnseignementNormal, Pose, "Droits insufisants"},
      {"sans semaine", true, false, true, true, EnseignementNormal, Pose,
       "numeroSemaine non trouvée"},
      {"sans cours", true, true, false, true, EnseignementNormal, Pose, "cours non trouvé"},
      {"conseil", true, true, true, true, ConseilDeClasse, Pose, "Le cours n'est pas modifiable"},
      {"à poser", true, true, true, true, EnseignementNormal, APoser,
       "Le cours n'est pas modifiable"},
      {"annulé", true, true, true, true, EnseignementAnnule, Impose,
       "Le cours n'est pas modifiable"},
      {"d'un collègue", true, true, true, false, EnseignementNormal, Pose,
       "Modification non autorisée"},
  };
  for (const Cas& c : cas) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.Donnees(FProfil);
    profil.AutInternet.AutGestionSemaine.DeplacerMesCours = c.Droit;
    profils.Modifier(FProfil, profil);
    const uint32_t cours = c.SonCours ? FMaths : FFrancais;
    Modifier(cours, c.Statut, c.Etat);
    boost::json::object parametres;
    if (c.Semaine) parametres["numeroSemaine"] = 15;
    if (c.AvecCours) parametres["cours"] = Element(cours);
    const size_t avant = FExceptions->Lignes.size();
    const auto appel = Evaluer(parametres);
    EXPECT_FALSE(appel.Donnees().contains("places")) << c.Nom;
    const std::string refus = Refus(appel, avant);
    EXPECT_NE(refus.find(c.Message), std::string::npos)
        << c.Nom << " " << refus << boost::json::serialize(appel.Reponse);
    Modifier(cours, EnseignementNormal, Pose);
  }
}

// A base without its substitute service cannot evaluate: the teacher reads the evaluation's
// failure, not the service's.
TEST_F(RequeteHttpEvaluationCoursTest, AnEvaluationThatFailsAnswersItsOwnError) {
  const size_t avant = FExceptions->Lignes.size();
  const auto appel = Evaluer({{"numeroSemaine", 15}, {"cours", Element(FMaths)}, {"duree", 2}});
  const std::string refus = Refus(appel, avant);
  EXPECT_NE(refus.find("Erreur evaluation"), std::string::npos)
      << refus << boost::json::serialize(appel.Reponse);
  EXPECT_FALSE(appel.Donnees().contains("places"));
}

}  // namespace
}  // namespace calvane
