// The pupil sheet of the teachers' and staff spaces, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa is in 3A all year, half-boarder on Mondays, with her mother (rank 1), her father (rank 2)
// and an aunt without legal rank; Tom has only a second guardian. PROF has the default profile,
// MUET a profile without sheet rights. Staff member 1 (PROF's number) has lost his profile,
// staff member 2 (MUET's number) has one.
class RequeteHttpFicheEleveTest : public ::testing::Test {
 protected:
  RequeteHttpFicheEleveTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetPremiereDate(EncoderDate(2025, 9, 1));
    annee.SetDerniereDate(EncoderDate(2026, 7, 3));
    // Today is after the year: its last day stands for it.
    FHorloge.Avancer((EncoderDate(2026, 8, 20) + 0.5 - FHorloge.Maintenant()) * 86400);
    FProfesseur = FPersonnes.Professeur("PROF");
    FMuet = FPersonnes.Professeur("MUET");
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Sans fiche";
    profil.AutInternet.AccesFicheEleve = false;
    profil.AutInternet.AccesFicheResponsables = false;
    profil.AutModeEnseignant.AccesFicheResponsables = false;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur muet = professeurs.Donnees(FMuet);
    muet.NumeroAutorisation = profils.Creer(profil);
    professeurs.TCustomXi::Modifier(FMuet, &muet);

    auto& profilsPersonnel = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profilPersonnel = profilsPersonnel.NouvelArticle();
    profilPersonnel.Libelle = "Vie scolaire";
    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    const uint32_t vieScolaire = profilsPersonnel.Creer(profilPersonnel);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    for (uint32_t* numero : {&FPersonnelSans, &FPersonnelAvec}) {
      TypePersonnel personnel = personnels.NouvelArticle();
      personnel.Nom = numero == &FPersonnelAvec ? "AVEC" : "SANS";
      personnel.NumeroAutorisation = vieScolaire;
      TypeAuthentifiant compte = comptes.NouvelArticle();
      compte.Login.Creer(personnel.Nom);
      personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = comptes.Creer(compte);
      personnel.NumeroCoordonnees = TableDeBase<TXiCoordonnees>(*FBase).Creer(
          TableDeBase<TXiCoordonnees>(*FBase).NouvelArticle());
      *numero = personnels.Creer(personnel);
    }
    // A profile that is gone leaves the staff member without rights.
    TypePersonnel sans = personnels.Donnees(FPersonnelSans);
    sans.NumeroAutorisation = 999;
    personnels.TCustomXi::Modifier(FPersonnelSans, &sans);

    FClasse = FPersonnes.Classe("3A");
    auto& regimes = TableDeBase<TXiRegimeEleve>(*FBase);
    TypeRegimeEleve regime = regimes.NouvelArticle();
    regime.LibelleCourt = "DP";
    regime.LibelleLong = "Demi-pensionnaire";
    regime.GenreRegime = RepasDe(RepasMidi);
    const uint32_t demiPension = regimes.Creer(regime);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Adresse1 = "3 rue des Lilas";
    adresse.CodePostal = "69001";
    FLea = FPersonnes.Eleve("MARTIN");
    FTom = FPersonnes.Eleve("DURAND");
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve lea = eleves.Donnees(FLea);
    lea.Prenom = "Léa";
    lea.NumeroNational = "123456789AB";
    lea.NumeroCoordonnees = coordonnees.Creer(adresse);
    lea.ScolariteActive.NumeroRegimeEleve = demiPension;
    lea.RegimeHebdomadaire[0] = RepasDe(RepasMidi) | RepasDe(RepasSoir);
    lea.RegimeHebdomadaire[1] = RepasDe(RepasSoir);
    lea.ASSR1 = TE_Oui;
    lea.ASSR2 = TE_Non;
    lea.AdhesionTransport = true;
    lea.NumeroFichierExternePhoto = 9;
    eleves.TCustomXi::Modifier(FLea, &lea);
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasse, FLea,
                                   EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});

    auto& liens = TableDeBase<TXiLienParente>(*FBase);
    TypeLienParente tante = liens.NouvelArticle();
    tante.LibelleLong = "Tante";
    const uint32_t lienTante = liens.Creer(tante);
    auto& relations = TableDeBase<TXiRelationEleveResponsable>(*FBase);
    const auto lier = [&](uint32_t AEleve, const char* ANom, uint32_t ARang, uint32_t ALien) {
      TypeRelationEleveResponsable relation = relations.NouvelArticle();
      relation.NumeroEleve = AEleve;
      relation.NumeroResponsable = FPersonnes.Responsable(ANom, "", "", false);
      relation.ResponsableLegal = ARang;
      relation.NumeroLienParente = ALien;
      relation.DestinataireInfosProfesseur = ARang == 2;
      relations.Creer(relation);
    };
    // The father's link comes first: the list still follows the legal ranks.
    lier(FLea, "PERE", 2, 0);
    lier(FLea, "TANTE", 0, lienTante);
    lier(FLea, "MERE", 1, 0);
    lier(FTom, "TUTEUR", 2, 0);
  }

  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                     uint32_t AEleve, bool AAvecEleve, bool AAvecResponsables,
                                     bool AAvecAutres) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_Saisie_Absences});
    return FRegistre.AppelWeb(
        *session, "FicheEleve",
        TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_Absences,
                                     {{"Eleve", {{"N", std::to_string(AEleve)}, {"G", 4}}},
                                      {"AvecEleve", AAvecEleve},
                                      {"AvecResponsables", AAvecResponsables},
                                      {"AvecAutresContacts", AAvecAutres}}));
  }
  static std::vector<std::string> Noms(const boost::json::object& ADonnees, const char* ALIste) {
    std::vector<std::string> noms;
    if (const boost::json::value* liste = ADonnees.if_contains(ALIste))
      for (const auto& personne : liste->as_array())
        noms.emplace_back(personne.at("nom").as_string());
    return noms;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0, FMuet = 0, FPersonnelAvec = 0, FPersonnelSans = 0;
  uint32_t FClasse = 0, FLea = 0, FTom = 0;
};

TEST_F(RequeteHttpFicheEleveTest, ATeacherWithTheRightsGetsTheWholeSheet) {
  const auto appel = Appel(Espace_Professeur, FProfesseur, FLea, true, true, true);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  const boost::json::object& identite = donnees.at("Identite").as_object();
  EXPECT_EQ(identite.at("nom"), "MARTIN");
  EXPECT_EQ(identite.at("prenom"), "Léa");
  EXPECT_EQ(identite.at("ine"), "123456789AB");
  EXPECT_EQ(identite.at("adresse1"), "3 rue des Lilas");
  EXPECT_EQ(identite.at("CP"), "69001");
  EXPECT_EQ(identite.at("existePhoto"), true);
  EXPECT_EQ(identite.at("estMajeur"), false);
  const boost::json::object& scolarite = donnees.at("Scolarite").as_object();
  // Today, after the year, counts as its last day.
  EXPECT_EQ(scolarite.at("classe"), "3A");
  EXPECT_EQ(scolarite.at("regime"), "Demi-pensionnaire");
  // The regime takes no dinner: Monday's and Tuesday's dinners are not told.
  EXPECT_EQ(scolarite.at("midi").as_string().find(' '), std::string::npos)
      << boost::json::serialize(scolarite);
  EXPECT_FALSE(scolarite.at("midi").as_string().empty());
  EXPECT_FALSE(scolarite.contains("soir"));
  EXPECT_EQ(scolarite.at("useTransport"), true);
  EXPECT_EQ(scolarite.at("ASSR1"), true);
  EXPECT_EQ(scolarite.at("ASSR2"), false);
  EXPECT_EQ(Noms(donnees, "Responsables").size(), 2u);
  const boost::json::array& responsables = donnees.at("Responsables").as_array();
  EXPECT_NE(responsables[0].at("nom").as_string().find("MERE"), std::string::npos);
  EXPECT_NE(responsables[1].at("nom").as_string().find("PERE"), std::string::npos);
  EXPECT_EQ(responsables[0].at("accepteInfosProf"), false);
  EXPECT_EQ(responsables[1].at("accepteInfosProf"), true);
  EXPECT_EQ(responsables[0].at("autoriseEmail"), true);
  const boost::json::array& autres = donnees.at("AutresContacts").as_array();
  ASSERT_EQ(autres.size(), 1u) << boost::json::serialize(autres);
  EXPECT_NE(autres[0].at("nom").as_string().find("TANTE"), std::string::npos);
  EXPECT_EQ(autres[0].at("lienParente"), "Tante");
}

TEST_F(RequeteHttpFicheEleveTest, WithoutTheDetailOrTheRightsOnlyNamesIneAndClass) {
  struct Cas {
    uint32_t Professeur;
    bool AvecEleve;
    bool Responsables;
  };
  const Cas cas[] = {{FProfesseur, false, true}, {FMuet, true, false}, {FMuet, false, false}};
  for (const Cas& c : cas) {
    const auto appel = Appel(Espace_Professeur, c.Professeur, FLea, c.AvecEleve, true, true);
    ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    const boost::json::object& identite = donnees.at("Identite").as_object();
    EXPECT_EQ(identite.at("nom"), "MARTIN");
    EXPECT_EQ(identite.at("ine"), "123456789AB");
    EXPECT_FALSE(identite.contains("adresse1")) << boost::json::serialize(identite);
    EXPECT_FALSE(identite.contains("existePhoto"));
    const boost::json::object& scolarite = donnees.at("Scolarite").as_object();
    EXPECT_EQ(scolarite.at("classe"), "3A");
    EXPECT_FALSE(scolarite.contains("regime"));
    EXPECT_EQ(donnees.contains("Responsables"), c.Responsables);
    EXPECT_EQ(donnees.contains("AutresContacts"), c.Responsables);
  }
}

TEST_F(RequeteHttpFicheEleveTest, APupilWithOnlyASecondGuardianHasOneEntry) {
  const auto appel = Appel(Espace_Professeur, FProfesseur, FTom, false, true, true);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  ASSERT_EQ(Noms(donnees, "Responsables").size(), 1u);
  EXPECT_NE(Noms(donnees, "Responsables")[0].find("TUTEUR"), std::string::npos);
  EXPECT_TRUE(Noms(donnees, "AutresContacts").empty());
}

TEST_F(RequeteHttpFicheEleveTest, AnUnknownPupilIsARequestError) {
  const auto appel = Appel(Espace_Professeur, FProfesseur, 999, true, true, true);
  EXPECT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_FALSE(appel.Donnees().contains("Identite"));
}

// A staff member reads his own profile: none, nothing beyond the names, even where a teacher
// with his number has every right.
TEST_F(RequeteHttpFicheEleveTest, AStaffMemberReadsHisOwnProfileNotATeachers) {
  ASSERT_EQ(FPersonnelSans, FProfesseur);
  ASSERT_EQ(FPersonnelAvec, FMuet);
  struct Cas {
    uint32_t Personnel;
    bool Droits;
  };
  for (const Cas& c : {Cas{FPersonnelAvec, true}, Cas{FPersonnelSans, false}}) {
    const auto appel = Appel(Espace_Etablissement, c.Personnel, FLea, true, true, true);
    ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    EXPECT_EQ(donnees.at("Identite").as_object().contains("adresse1"), c.Droits) << c.Personnel;
    EXPECT_EQ(Noms(donnees, "Responsables").size(), c.Droits ? 2u : 0u) << c.Personnel;
  }
}

}  // namespace
}  // namespace calvane
