#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

class UtilitaireHttpCompetencesTest : public ::testing::Test {
 protected:
  UtilitaireHttpCompetencesTest() { CreerLignesSpecialesWebEssai(*FBase); }

  uint32_t Pilier(const std::string& ACode, TypeOrigineCreationPilier AOrigine) {
    TypePilierDeCompetence pilier = FPiliers.NouvelArticle();
    pilier.Code = ACode;
    pilier.Libelle = "Pilier " + ACode;
    pilier.OrigineCreation = AOrigine;
    pilier.Ordre = ++FOrdre;
    return FPiliers.Creer(pilier);
  }

  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TXiPilierDeCompetence& FPiliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
  TRef<TUtilitaireHttpCompetences> FCompetences =
      Creer<TUtilitaireHttpCompetences>(*FBase, FXmlDonnee, FHorloge);
  int32_t FOrdre = 100;
};

TEST_F(UtilitaireHttpCompetencesTest, GenreDuPilierSelonSonCode) {
  struct Cas {
    const char* Code;
    TypeOrigineCreationPilier Origine;
    uint32_t Genre;
  };
  const Cas cas[] = {
      {"LANGFRANC", OCPIL_LANGFRANC, 1},
      {"LVE-A2", OCPIL_LVE_A2, 2},
      {"MATH", OCPIL_MATH, 3},
      {"CSCT", OCPIL_CSCT, 3},
      {"INFCOM", OCPIL_INFCOM, 4},
      {"HUMAN", OCPIL_HUMAN, 5},
      {"CIVIQ", OCPIL_CIVIQ, 6},
      {"AUTOINI", OCPIL_AUTOINI, 7},
      // Made by the school: its own kind whatever its code.
      {"ART", OCPIL_Utilisateur, 8},
      // A predefined pillar whose code is none of the known ones.
      {"AUTRE", OCPIL_HUMAN, 0},
      // The code wins over the origin.
      {"MATH2", OCPIL_MATH, 0},
      {"LVE-A2", OCPIL_Utilisateur, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Code);
    const uint32_t pilier = Pilier(c.Code, c.Origine);
    EXPECT_EQ(FCompetences->GenrePilier(pilier), c.Genre);
    // One pillar at a time: codes and predefined origins are unique.
    FPiliers.Supprimer(pilier);
  }
  EXPECT_EQ(FCompetences->GenrePilier(0), 0u);
  EXPECT_EQ(FCompetences->GenrePilier(9999), 0u);
}

TEST_F(UtilitaireHttpCompetencesTest, VerrouDesValidations) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  auto& notation = ParametresDeBase<TParametresNotation>(*FBase);
  const TDateTime premiere = 45900;
  annee.SetPremiereDate(premiere);
  const TDateTime maintenant = FHorloge.Maintenant();  // 46000.25
  struct Cas {
    bool Precedentes;
    bool EnCours;
    int32_t Jours;
    TDateTime Date;
    bool Verrouillee;
  };
  const Cas cas[] = {
      // Before the year's first date: locked whatever the delay says.
      {true, true, 1000, premiere - 1, true},
      {true, false, 0, premiere - 1, true},
      {true, false, 0, premiere, false},
      {false, false, 0, premiere - 1, false},
      // During the year: locked once now is past the date plus the delay.
      {false, true, 10, maintenant - 11, true},
      {false, true, 10, maintenant - 9, false},
      {true, true, 10, maintenant - 10.5, true},
      {false, true, 0, maintenant, false},
      {false, false, 10, maintenant - 500, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Precedentes << c.EnCours << c.Jours << " " << c.Date);
    notation.SetVerrouValidationsAnneesPrecedentes(c.Precedentes);
    notation.SetVerrouValidationsAnneesEnCours(c.EnCours);
    notation.SetVerrouApresNbJours(c.Jours);
    EXPECT_EQ(FCompetences->EstDateVerrouillee(c.Date), c.Verrouillee);
  }
}

TEST_F(UtilitaireHttpCompetencesTest, ListeDesNiveauxDAcquisition) {
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
  std::vector<uint32_t> existants;
  for (uint32_t numero : niveaux) existants.push_back(numero);
  for (uint32_t numero : existants) niveaux.Supprimer(numero);
  TypeNiveauDAcquisition acquis = niveaux.NouvelArticle();
  acquis.OrigineCreation = OCNDA_Acquis;
  acquis.Libelle = "Acquis";
  acquis.Abreviation = "A";
  acquis.Ordre = 1;
  acquis.ActifPour = {tGVC_Item, tGVC_Competence};
  const uint32_t numeroAcquis = niveaux.Creer(acquis);
  TypeNiveauDAcquisition absent = niveaux.NouvelArticle();
  absent.OrigineCreation = OCNDA_Absent;
  absent.Libelle = "Absent";
  absent.Abreviation = "Abs";
  // Made last but shown first: the list follows the levels' display order.
  absent.Ordre = 0;
  absent.ActifPour = {tGVC_Evaluation};
  const uint32_t numeroAbsent = niveaux.Creer(absent);

  boost::json::object parent;
  FCompetences->AjouterListeNiveauxDAcquisitions(parent);
  const auto attendu = boost::json::parse(R"({"ListeNiveauxDAcquisitions":[
    {"G":0,"L":"Aucune évaluation","P":0,"ActifPour":{"_T":11,"V":"[0..2]"},
     "Abbreviation":{"_T":3,"V":""}},
    {"L":"Absent","N":")" + std::to_string(niveaux.IdentDeNumero(numeroAbsent)) +
                                          R"(","G":7,"P":1,"ActifPour":{"_T":11,"V":"[0]"},
     "Abbreviation":{"_T":3,"V":"Abs"}},
    {"L":"Acquis","N":")" + std::to_string(niveaux.IdentDeNumero(numeroAcquis)) +
                                          R"(","G":2,"P":2,"ActifPour":{"_T":11,"V":"[1..2]"},
     "Abbreviation":{"_T":3,"V":"A"}}]})");
  EXPECT_EQ(boost::json::value(parent), attendu) << boost::json::serialize(parent);
}

TEST_F(UtilitaireHttpCompetencesTest, EntriesOfTheConnectedUser) {
  TPersonnesWebEssai personnes(*FBase);
  const uint32_t classe = personnes.Classe("3A");
  const uint32_t francais = Pilier("LANGFRANC", OCPIL_LANGFRANC);
  const uint32_t langue = Pilier("LVE-A2", OCPIL_LVE_A2);
  auto& paliers = TableDeBase<TXiPalier>(*FBase);
  TypePalier ligne = paliers.NouvelArticle();
  ligne.Code = "P3";
  const uint32_t palier = paliers.Creer(ligne);
  TypeRelationPalierPilierDeCompetence relation;
  relation.NumeroPalier = palier;
  relation.NumeroPilierDeCompetence = francais;
  relation.AvecValidationDomaine = true;
  TableDeBase<TXiRelationPalierPilierDeCompetence>(*FBase).Creer(relation);

  // The teacher may enter the French pillar but holds no validation right of his own.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Competences";
  profil.AutInternet = {};
  profil.AutInternet.AutCompetence.SaisirCompetences = true;
  profil.AutInternet.AutCompetence.SaisirPilier1 = true;
  profil.AutInternet.AutCompetence.SaisirNiveauA2 = true;
  const uint32_t numeroProfil = profils.Creer(profil);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  const uint32_t professeur = personnes.Professeur("MARTIN");
  TypeProfesseur fiche = professeurs.Donnees(professeur);
  fiche.NumeroAutorisation = numeroProfil;
  ASSERT_TRUE(professeurs.Modifier(professeur, fiche));

  // The staff member holds every competence right of his profile.
  auto& profilsPersonnel = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  TypeAutorisationPersonnel profilPersonnel = profilsPersonnel.NouvelArticle();
  profilPersonnel.Libelle = "Vie scolaire";
  personnel::TypeAutorisationCompetencePersonnel& droits =
      profilPersonnel.Autorisations[MCP_Trv].AutCompetence;
  droits.AccesCompetences = droits.AccesPilier1 = droits.ValiderItems = true;
  droits.ValiderCompetences = true;
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("leroy");
  TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
  personnel.Nom = "LEROY";
  personnel.NumeroAutorisation = profilsPersonnel.Creer(profilPersonnel);
  personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = comptes.Creer(compte);
  const uint32_t leroy = TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);

  auto droitsDe = [&](TypeHttpRessource AGenre, uint32_t AUtilisateur, uint32_t APilier) {
    TUtilitaireHttpCompetences::TypeHttpParametresCompetence parametres;
    parametres.GenreUtilisateur = AGenre;
    parametres.NumeroUtilisateur = AUtilisateur;
    parametres.NumeroPilier = APilier;
    parametres.NumeroPalier = palier;
    parametres.NumeroClasse = classe;
    boost::json::object noeud;
    FCompetences->AjouterDroitsSaisie(noeud, parametres);
    std::string texte;
    for (const char* nom :
         {"AvecSaisie", "AvecSaisieItems", "AvecSaisieDomaine", "AvecSaisieCompetences",
          "AvecConsultationObservationSaisieCompetences"}) {
      const boost::json::value* valeur = noeud.if_contains(nom);
      texte += valeur ? boost::json::serialize(*valeur) : std::string("?");
      texte += ' ';
    }
    return texte;
  };
  const auto enseignant = TypeHttpRessource::HttpRessource_Enseignant;
  const auto personnelGenre = TypeHttpRessource::HttpRessource_Personnel;
  // Values are written as the typed value children of the reply builder.
  const std::string vrai = R"({"_T":2,"V":"true"})";
  const std::string faux = R"({"_T":2,"V":"false"})";
  auto attendu = [&](std::initializer_list<bool> AValeurs) {
    std::string texte;
    for (bool valeur : AValeurs) texte += (valeur ? vrai : faux) + ' ';
    return texte;
  };
  EXPECT_EQ(droitsDe(enseignant, professeur, francais), attendu({true, false, false, false, true}));
  // Not a teacher of the language service nor a main teacher: no entry on that pillar.
  EXPECT_EQ(droitsDe(enseignant, professeur, langue), attendu({false, false, false, false, true}));
  EXPECT_EQ(droitsDe(personnelGenre, leroy, francais), attendu({true, true, true, false, true}));
  EXPECT_EQ(droitsDe(personnelGenre, leroy, langue), attendu({true, false, false, false, true}));
  EXPECT_EQ(droitsDe(TypeHttpRessource::HttpRessource_Eleve, professeur, francais),
            attendu({false, false, false, false, false}));
  // A main teacher of the class validates with his pillar right alone.
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, classe, professeur});
  EXPECT_EQ(droitsDe(enseignant, professeur, francais), attendu({true, true, true, true, true}));
  EXPECT_EQ(droitsDe(enseignant, professeur, langue), attendu({true, true, false, true, true}));

  // An official pillar of the stage is validated as a whole without the flag of its own; the
  // school's option switched off, no pillar is.
  auto& paliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(*FBase);
  TypeRelationPalierPilierDeCompetence officielle;
  officielle.NumeroPalier = palier;
  officielle.NumeroPilierDeCompetence = langue;
  officielle.OrdreDansPalier = 1;
  officielle.LectureSeule = true;
  paliersPiliers.Creer(officielle);
  EXPECT_EQ(droitsDe(enseignant, professeur, langue), attendu({true, true, true, true, true}));
  paliersPiliers.SetAutoriseValidationDomaine(false);
  EXPECT_EQ(droitsDe(enseignant, professeur, langue), attendu({true, true, false, true, true}));
  EXPECT_EQ(droitsDe(enseignant, professeur, francais), attendu({true, true, false, true, true}));
  EXPECT_EQ(droitsDe(personnelGenre, leroy, francais), attendu({true, true, false, false, true}));
  paliersPiliers.SetAutoriseValidationDomaine(true);
}

}  // namespace
}  // namespace calvane
