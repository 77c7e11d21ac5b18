// The staff profile service: each right's setter with the rights that follow it, entry allowed
// or not in one mode, the preset profile, and a deletion that moves the staff to the preset.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/profils/DroitsAutorisationPersonnel.h"
#include "services/profils/ImplServiceMrv_AutorisationPersonnel.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using personnel::TypeRubriqueAutorisation;

// Every flag of a rights record, nested records included.
template <class T>
void ToutMettre(T& ARubrique, bool AValeur) {
  if constexpr (std::is_same_v<T, bool>) {
    ARubrique = AValeur;
  } else {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto AMembre) { ToutMettre(ARubrique.*AMembre.pointer, AValeur); });
  }
}

TypeRubriqueAutorisation Rubrique(bool AValeur) {
  TypeRubriqueAutorisation rubrique;
  ToutMettre(rubrique, AValeur);
  return rubrique;
}

std::string MessagePersonnel(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class ServiceAutorisationPersonnelBase {
 protected:
  ServiceAutorisationPersonnelBase() {
    FService = TServiceInvocable::CreerService<TServiceAutorisationPersonnel>(FListe, *FImage.Ruz,
                                                                              *FEssai.FBase);
    TypeAutorisationPersonnel preset = Profils().NouvelArticle();
    preset.OrigineCreation = OCAPe_Pre_Profil1;
    preset.Libelle = "Administration";
    FPreset = Profils().Creer(preset);
    Profils().ProtegerProfil(FPreset);
    Profils().SetProfilParDefaut(FPreset);
    FService->Creer("Vie scolaire", FProfil);
  }
  ~ServiceAutorisationPersonnelBase() { FListe.Vider(); }

  TXiAutorisationPersonnel& Profils() { return FEssai.Table<TXiAutorisationPersonnel>(); }
  TypeAutorisationPersonnel Profil(uint32_t ANumero) { return Profils().Donnees(ANumero); }
  void DonnerRubriques(const TypeRubriqueAutorisation& ARubrique) {
    TypeAutorisationPersonnel profil = Profil(FProfil);
    profil.Autorisations = {ARubrique, ARubrique};
    Profils().Modifier(FProfil, profil);
  }
  // A staff member holding the profile AProfil.
  uint32_t NouveauPersonnel(const char* ANom, uint32_t AProfil) {
    auto& personnels = FEssai.Table<TXiPersonnel>();
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Nom = ANom;
    personnel.NumeroAutorisation = AProfil;
    personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = FEssai.FCompte;
    return personnels.Creer(personnel);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAutorisationPersonnel> FService;
  uint32_t FPreset = 0;
  uint32_t FProfil = 0;
};

// A setter, the rubric it starts from, the value it is given and the rubric it must leave.
struct CasDroitPersonnel {
  const char* Nom;
  void (IServiceAutorisationPersonnel::*Operation)(uint32_t, TypeModeConnectionPersonnel, bool);
  bool Depart;
  bool Valeur;
  std::function<void(TypeRubriqueAutorisation&)> Attendu;
};

const CasDroitPersonnel kCasDroits[] = {
    {"ConsulterMemosRetireModifier",
     &IServiceAutorisationPersonnel::ModifierAutEleve_ConsultationMemosEleves, true, false,
     [](auto& ARubrique) {
       ARubrique.AutEleve.ConsulterMemosEleves = false;
       ARubrique.AutEleve.ModifierMemosEleves = false;
     }},
    {"ModifierMemosLaisseConsulter",
     &IServiceAutorisationPersonnel::ModifierAutEleve_ModificationMemosEleves, true, false,
     [](auto& ARubrique) { ARubrique.AutEleve.ModifierMemosEleves = false; }},
    {"SaisieAbsenceRetireSesDependants",
     &IServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence, true, false,
     [](auto& ARubrique) {
       ARubrique.AutAbsence.AutoriserSaisie_Absence = false;
       ARubrique.AutAbsence.ModifierMotifs_Absence = false;
       ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = false;
       ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
     }},
    {"FeuilleAppelRetireSaisieSimplifiee",
     &IServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, true, false,
     [](auto& ARubrique) {
       ARubrique.AutAbsence.AutoriserSaisie_AncienAppel = false;
       ARubrique.AutAbsence.SaisieSimplifiee_AncienAppel = false;
     }},
    {"NouvelleFeuilleRetireLesTroisAppels",
     &IServiceAutorisationPersonnel::ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille, true,
     false,
     [](auto& ARubrique) {
       ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille = false;
       ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = false;
       ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents = false;
       ARubrique.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = false;
     }},
    {"CompetencesDonneLesHuitPiliers",
     &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences, false, true,
     [](auto& ARubrique) {
       ChangerPiliers(ARubrique.AutCompetence, true);
       ARubrique.AutCompetence.AccesCompetences = true;
     }},
    {"CompetencesRetireePrendPiliersEtSaisies",
     &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences, true, false,
     [](auto& ARubrique) { ARubrique.AutCompetence = {}; }},
    {"UnPilierDonneLAccesSeul", &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier3,
     false, true,
     [](auto& ARubrique) {
       ARubrique.AutCompetence.AccesPilier3 = true;
       ARubrique.AutCompetence.AccesCompetences = true;
     }},
    {"UnPilierRetireLaisseLAcces",
     &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilierPerso, true, false,
     [](auto& ARubrique) { ARubrique.AutCompetence.AccesPilierPerso = false; }},
    {"SaisirActualitesDonneConsulter",
     &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_SaisirActualites, false, true,
     [](auto& ARubrique) {
       ARubrique.AutVieEtablissement.SaisirActualites = true;
       ARubrique.AutVieEtablissement.ConsulterActualites = true;
     }},
    {"ConsulterActualitesRetireSaisir",
     &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites, true, false,
     [](auto& ARubrique) {
       ARubrique.AutVieEtablissement.ConsulterActualites = false;
       ARubrique.AutVieEtablissement.SaisirActualites = false;
     }},
    {"AgendaRetireLaisseLaSaisieDesAgendas",
     &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda, true, false,
     [](auto& ARubrique) {
       ARubrique.AutVieEtablissement.ConsulterAgenda = false;
       ARubrique.AutVieEtablissement.UniquementMesEvenements = false;
     }},
    {"ModifierAgendasDonneConsulter",
     &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_ModifierAgendas, false, true,
     [](auto& ARubrique) {
       ARubrique.AutVieEtablissement.AutoriserSaisieAgendas = true;
       ARubrique.AutVieEtablissement.ConsulterAgenda = true;
     }},
    {"RechercherCreneau", &IServiceAutorisationPersonnel::ModifierRechercherCreneau, false, true,
     [](auto& ARubrique) { ARubrique.RechercherCreneau = true; }},
};

class DroitsPersonnel : public ServiceAutorisationPersonnelBase,
                        public testing::TestWithParam<std::tuple<CasDroitPersonnel, int>> {};

TEST_P(DroitsPersonnel, TheSetterChangesItsModeOnlyWithItsDependents) {
  const auto& [cas, modeEntier] = GetParam();
  const auto mode = static_cast<TypeModeConnectionPersonnel>(modeEntier);
  DonnerRubriques(Rubrique(cas.Depart));
  IServiceAutorisationPersonnel& service = *FService;
  (service.*cas.Operation)(FProfil, mode, cas.Valeur);

  TypeRubriqueAutorisation attendu = Rubrique(cas.Depart);
  cas.Attendu(attendu);
  const TypeAutorisationPersonnel profil = Profil(FProfil);
  EXPECT_EQ(profil.Autorisations[mode], attendu);
  EXPECT_EQ(profil.Autorisations[1 - mode], Rubrique(cas.Depart)) << "the other mode stays";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DroitsPersonnel, testing::Combine(testing::ValuesIn(kCasDroits), testing::Values(0, 1)),
    [](const testing::TestParamInfo<std::tuple<CasDroitPersonnel, int>>& AInfo) {
      return std::string(std::get<0>(AInfo.param).Nom) +
             (std::get<1>(AInfo.param) == MCP_Calvane ? "Client" : "Web");
    });

class ServiceAutorisationPersonnel : public ServiceAutorisationPersonnelBase,
                                     public testing::Test {};

TEST_F(ServiceAutorisationPersonnel, EntryForbiddenThenAllowedGivesBackOnlyTheModeDefaults) {
  for (const TypeModeConnectionPersonnel mode : {MCP_Calvane, MCP_Trv}) {
    DonnerRubriques(Rubrique(true));
    FService->ModifierSaisieAutorisee(FProfil, mode, false);
    EXPECT_EQ(Profil(FProfil).Autorisations[mode], TypeRubriqueAutorisation{});
    FService->ModifierSaisieAutorisee(FProfil, mode, true);

    TypeRubriqueAutorisation attendu;
    attendu.SaisieAutorisee = true;
    attendu.AutAbsence.AutoriserSaisie_AncienAppel = true;
    attendu.AutVieEtablissement.ConsulterActualites = true;
    if (mode == MCP_Calvane) {
      attendu.AutAbsence.AutoriserSaisie_Absence = true;
      attendu.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
    }
    EXPECT_EQ(Profil(FProfil).Autorisations[mode], attendu) << mode;
    EXPECT_EQ(Profil(FProfil).Autorisations[1 - mode], Rubrique(true)) << mode;
  }
}

TEST_F(ServiceAutorisationPersonnel, EntryAllowedKeepsThePupilPunishmentAndInfoRights) {
  DonnerRubriques(Rubrique(true));
  FService->ModifierSaisieAutorisee(FProfil, MCP_Trv, true);
  const TypeRubriqueAutorisation rubrique = Profil(FProfil).Autorisations[MCP_Trv];
  EXPECT_EQ(rubrique.AutEleve, Rubrique(true).AutEleve);
  EXPECT_EQ(rubrique.AutInfos, Rubrique(true).AutInfos);
  EXPECT_TRUE(rubrique.RechercherCreneau);
  EXPECT_FALSE(rubrique.AutAbsence.ConsulterAbsence);
  EXPECT_FALSE(rubrique.AutCompetence.AccesCompetences);
}

TEST_F(ServiceAutorisationPersonnel, ANewProfileHasTheDefaultContent) {
  const TypeAutorisationPersonnel profil = Profil(FProfil);
  EXPECT_EQ(profil.Libelle, "Vie scolaire");
  EXPECT_EQ(profil.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_FALSE(profil.DeconnexionAuto);
  EXPECT_EQ(profil.DelaiDeconnexion, 7200u);
  EXPECT_TRUE(profil.Autorisations[MCP_Calvane].AutAbsence.AutoriserSaisie_Absence);
  EXPECT_FALSE(profil.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisie_Absence);
  EXPECT_TRUE(profil.Autorisations[MCP_Trv].SaisieAutorisee);
}

TEST_F(ServiceAutorisationPersonnel, ThePresetIsReplacedWholeButNeitherRenamedNorDeleted) {
  const std::string refus = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(MessagePersonnel([&] { FService->ModifierLibelle(FPreset, "Autre"); }), refus);
  EXPECT_EQ(MessagePersonnel([&] { FService->Supprimer(FPreset); }), refus);
  EXPECT_EQ(Profil(FPreset).Libelle, "Administration");

  TypeAutorisationPersonnel remplacant = Profil(FPreset);
  remplacant.Libelle = "Direction";
  remplacant.DelaiDeconnexion = 60;
  FService->Modifier(FPreset, remplacant);
  EXPECT_EQ(Profil(FPreset).Libelle, "Direction");
  EXPECT_EQ(Profil(FPreset).DelaiDeconnexion, 60u);
  FService->ModifierLibelle(FProfil, "Surveillants");
  EXPECT_EQ(Profil(FProfil).Libelle, "Surveillants");
}

TEST_F(ServiceAutorisationPersonnel, AMissingProfileIsRefusedByTheSetters) {
  EXPECT_EQ(MessagePersonnel([&] { FService->ModifierRechercherCreneau(9999, MCP_Trv, true); }),
            "Article inexistant");
  EXPECT_EQ(MessagePersonnel([&] { FService->ModifierSaisieAutorisee(9999, MCP_Trv, true); }),
            "Article inexistant");
}

TEST_F(ServiceAutorisationPersonnel, DeletingAProfileMovesItsStaffToThePreset) {
  auto& personnels = FEssai.Table<TXiPersonnel>();
  uint32_t autre = 0;
  FService->Creer("Intendance", autre);
  std::vector<uint32_t> concernes;
  for (const char* nom : {"Aubry", "Blanc", "Colin"})
    concernes.push_back(NouveauPersonnel(nom, FProfil));
  const uint32_t numeroTiers = NouveauPersonnel("Durand", autre);

  FService->Supprimer(FProfil);
  EXPECT_FALSE(Profils().ArticleExiste(FProfil));
  for (const uint32_t personnel : concernes)
    EXPECT_EQ(personnels.Donnees(personnel).NumeroAutorisation, FPreset);
  EXPECT_EQ(personnels.Donnees(numeroTiers).NumeroAutorisation, autre);
}

// The staff service gives each staff member the preset profile; one it refuses undoes the whole
// deletion: the profile stays and so does every staff member's.
class TPersonnelsAutorisation : public TObjetInterfacable, public TServicePersonnelNonApplicable {
  CALVANE_CLASSE(TPersonnelsAutorisation, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePersonnel)

 public:
  TPersonnelsAutorisation(TXiPersonnel& ATable, uint32_t ARefuse)
      : FTable(ATable), FRefuse(ARefuse) {}
  void ModifierAutorisation(uint32_t ANumeroPersonnel, uint32_t ANumeroAutorisation) override {
    FAppels.push_back(ANumeroPersonnel);
    if (ANumeroPersonnel == FRefuse) throw Exception("Personnel non modifiable");
    TypePersonnel personnel = FTable.Donnees(ANumeroPersonnel);
    personnel.NumeroAutorisation = ANumeroAutorisation;
    FTable.Modifier(ANumeroPersonnel, personnel);
  }
  std::vector<uint32_t> FAppels;

 private:
  TXiPersonnel& FTable;
  uint32_t FRefuse;
};

TEST_F(ServiceAutorisationPersonnel, TheStaffServiceMovesTheStaffAndItsRefusalUndoesTheDeletion) {
  auto& personnels = FEssai.Table<TXiPersonnel>();
  std::vector<uint32_t> concernes;
  for (const char* nom : {"Aubry", "Blanc", "Colin"})
    concernes.push_back(NouveauPersonnel(nom, FProfil));
  essai::TServicesBaseEssai services(*FEssai.FBase);
  const TRef<TPersonnelsAutorisation> refusant =
      Creer<TPersonnelsAutorisation>(personnels, concernes[2]);
  services.Ajouter<IServicePersonnel>(refusant);
  EXPECT_EQ(MessagePersonnel([&] { FService->Supprimer(FProfil); }), "Personnel non modifiable");
  EXPECT_EQ(refusant->FAppels, concernes);
  EXPECT_TRUE(Profils().ArticleExiste(FProfil));
  for (const uint32_t personnel : concernes)
    EXPECT_EQ(personnels.Donnees(personnel).NumeroAutorisation, FProfil);

  const TRef<TPersonnelsAutorisation> acceptant = Creer<TPersonnelsAutorisation>(personnels, 0);
  services.Ajouter<IServicePersonnel>(acceptant);
  FService->Supprimer(FProfil);
  EXPECT_EQ(acceptant->FAppels, concernes);
  EXPECT_FALSE(Profils().ArticleExiste(FProfil));
  for (const uint32_t personnel : concernes)
    EXPECT_EQ(personnels.Donnees(personnel).NumeroAutorisation, FPreset);
}

// The base's own staff service takes the staff onto the preset profile.
TEST_F(ServiceAutorisationPersonnel, TheBasesStaffServiceTakesTheStaffToThePreset) {
  auto& personnels = FEssai.Table<TXiPersonnel>();
  essai::TServicesBaseEssai services(*FEssai.FBase);
  services.Ajouter<IServicePersonnel>(
      TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, *FEssai.FBase));
  const uint32_t numero = NouveauPersonnel("Aubry", FProfil);
  FService->Supprimer(FProfil);
  EXPECT_FALSE(Profils().ArticleExiste(FProfil));
  EXPECT_EQ(personnels.Donnees(numero).NumeroAutorisation, FPreset);
}

TEST_F(ServiceAutorisationPersonnel, TheArrayFormSetsTheDisconnectionOfEachProfile) {
  uint32_t autre = 0;
  FService->Creer("Intendance", autre);
  const TRef<IResultat> resultat = FService->ModifierOptionsDeconnexionAutomatiqueTableau(
      {FProfil, 9999, autre}, true, 300, OOT_ContinuerSiErreur);
  for (const uint32_t numero : {FProfil, autre}) {
    EXPECT_TRUE(Profil(numero).DeconnexionAuto);
    EXPECT_EQ(Profil(numero).DelaiDeconnexion, 300u);
  }
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
}

}  // namespace
}  // namespace calvane
