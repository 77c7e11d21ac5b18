#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePersonnel(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("AUTORISATIONPERSONNEL")});
}

template <class TRuz>
std::string BlocPersonnel(const TRuz& ARuz) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TRuz>().Ecrire(formateur, &ARuz);
  return std::string(Vue(Entier(static_cast<int32_t>(ARuz.Ident)) + Entier(1) +
                         Octets{'A', 'r', 'T', 'i'} + Contenu(flux)));
}

// The row read with AIdent; the end of the table also ensures "Profil 1".
TypeAutorisationPersonnel LuPersonnel(TBaseEtImage& AImage, const std::string& ABloc,
                                      uint32_t AIdent) {
  const TRef<IErreur> erreur = AImage.LireBloc("AUTORISATIONPERSONNEL", ABloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = AImage.Base->Table<TXiAutorisationPersonnel>();
  for (uint32_t numero : table.ListeNumeros())
    if (table.Donnees(numero).Ident == AIdent) return table.Donnees(numero);
  ADD_FAILURE() << "no row " << AIdent;
  return {};
}

struct TCasLecteurPersonnel {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursProfilsPersonnel : public testing::TestWithParam<TCasLecteurPersonnel> {};

TEST_P(LecteursProfilsPersonnel, SelonProduitEtVersion) {
  const TCasLecteurPersonnel& cas = GetParam();
  TBaseEtImage image = ImagePersonnel(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("AUTORISATIONPERSONNEL");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursProfilsPersonnel,
    testing::Values(
        TCasLecteurPersonnel{"Calvane10", PQS_CALVANE, {10, 9, 0, 0}, nullptr},
        TCasLecteurPersonnel{
            "Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "TRuzAutorisationPersonnelMrvAvant2100"},
        TCasLecteurPersonnel{
            "Calvane21", PQS_CALVANE, {21, 3, 0, 0}, "TRuzAutorisationPersonnelMrvAvant2200"},
        TCasLecteurPersonnel{
            "Calvane22", PQS_CALVANE, {22, 0, 1, 1}, "TRuzAutorisationPersonnelMrvAvant2300"},
        TCasLecteurPersonnel{
            "Calvane23", PQS_CALVANE, {23, 9, 0, 0}, "TRuzAutorisationPersonnelAvant2400"},
        TCasLecteurPersonnel{
            "Calvane24_0_4", PQS_CALVANE, {24, 0, 4, 9}, "TRuzAutorisationPersonnelAvant2405"},
        TCasLecteurPersonnel{
            "Calvane24_0_5", PQS_CALVANE, {24, 0, 5, 0}, "TRuzAutorisationPersonnel"},
        TCasLecteurPersonnel{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurPersonnel{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzAutorisationPersonnelMrvAvant2100"},
        TCasLecteurPersonnel{"Zav15", PQS_ZAV, {15, 0, 0, 0}, nullptr},
        TCasLecteurPersonnel{"Ov3", PQS_OV, {3}, "TRuzAutorisationPersonnelMrvAvant2100"}),
    [](const testing::TestParamInfo<TCasLecteurPersonnel>& AInfo) { return AInfo.param.Nom; });

TEST(ProfilsPersonnelStockes, ProfilCourantOctetParOctet) {
  TBaseEtImage source = ImagePersonnel({24, 0, 5, 0});
  auto& profils = source.Base->Table<TXiAutorisationPersonnel>();
  profils.SetDernierIdent(6);
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Autorisations = {};
  profil.Libelle = "Vie";
  profil.Autorisations[MCP_Calvane].SaisieAutorisee = true;
  profil.Autorisations[MCP_Trv].RechercherCreneau = true;
  profil.Autorisations[MCP_Trv].AutInfos.EstAutoriseATelechargerClient = true;
  profil.DeconnexionAuto = true;
  profil.DelaiDeconnexion = 300;
  profils.Creer(profil);
  Octets calvane(50, 0);
  calvane[0] = 1;
  Octets trv(50, 0);
  trv[46] = 1;  // AutInfos.EstAutoriseATelechargerClient
  trv[49] = 1;  // RechercherCreneau
  const Octets attendu = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(7) +
                         Octets{0} + Chaine("Vie") + calvane + trv + Octets{1} + Entier(300);
  const std::string bloc = source.EcrireBloc("AUTORISATIONPERSONNEL");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImagePersonnel({24, 0, 5, 0});
  const TypeAutorisationPersonnel lu = LuPersonnel(cible, bloc, 7);
  EXPECT_TRUE(lu.Autorisations[MCP_Trv].RechercherCreneau);
  EXPECT_FALSE(lu.Autorisations[MCP_Calvane].RechercherCreneau);
  EXPECT_EQ(lu.DelaiDeconnexion, 300u);
}

TEST(ProfilsPersonnelStockes, Base2403DelaiDeDeuxHeures) {
  TypeRuzAutorisationPersonnelAvant2405 ruz;
  ruz.Ident = 3;
  ruz.Autorisations[MCP_Trv].AccesTravailAFaire = true;
  ruz.Autorisations[MCP_Trv].AutEleve.ModifierMemosEleves = false;
  TBaseEtImage cible = ImagePersonnel({24, 0, 3, 0});
  const TypeAutorisationPersonnel lu = LuPersonnel(cible, BlocPersonnel(ruz), 3);
  EXPECT_EQ(lu.DelaiDeconnexion, 7200u);
  EXPECT_FALSE(lu.DeconnexionAuto);
  EXPECT_TRUE(lu.Autorisations[MCP_Trv].AccesTravailAFaire);
  EXPECT_FALSE(lu.Autorisations[MCP_Trv].AutEleve.ModifierMemosEleves);
  EXPECT_FALSE(lu.Autorisations[MCP_Trv].RechercherCreneau);
}

TEST(ProfilsPersonnelStockes, Base23AbsencesEtMemos) {
  TypeRuzAutorisationPersonnelAvant2400 ruz;
  ruz.Ident = 3;
  ruz.Autorisations[MCP_Calvane].AutAbsence.ConsulterAbsence = true;
  ruz.Autorisations[MCP_Calvane].AutEleve.ConsulterTrombinoscope = false;
  ruz.Autorisations[MCP_Calvane].AutInfos.AccesPageAccueil = true;
  TBaseEtImage cible = ImagePersonnel({23, 1, 0, 0});
  const TypeAutorisationPersonnel lu = LuPersonnel(cible, BlocPersonnel(ruz), 3);
  const personnel::TypeRubriqueAutorisation& r = lu.Autorisations[MCP_Calvane];
  EXPECT_TRUE(r.AutAbsence.ConsulterAbsence);
  EXPECT_FALSE(r.AutAbsence.ConsulterDispense);
  EXPECT_FALSE(r.AutEleve.ConsulterTrombinoscope);
  EXPECT_TRUE(r.AutEleve.ConsulterMemosEleves);
  EXPECT_TRUE(r.AutEleve.ModifierMemosEleves);
  EXPECT_TRUE(r.AutInfos.AccesPageAccueil);
  EXPECT_EQ(lu.DelaiDeconnexion, 0u);
}

// The rubrics before 23: the old call sheet becomes the "old call", the
// page of welcome is given, the pupils' photographs too from a 21.x base.
TEST(ProfilsPersonnelStockes, Bases21Et22) {
  TypeRuzAutorisationPersonnelMrvAvant2300 ruz22;
  ruz22.Ident = 4;
  auto& a22 = ruz22.Autorisations[MCP_Trv];
  a22.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  a22.AutAbsence.ConsulterDispense = true;
  a22.AutPunition.ConsulterRetenuesEtTIG = true;
  a22.AutInfos.EstAutoriseATelechargerClient = true;
  TBaseEtImage image22 = ImagePersonnel({22, 5, 0, 0});
  const personnel::TypeRubriqueAutorisation r22 =
      LuPersonnel(image22, BlocPersonnel(ruz22), 4).Autorisations[MCP_Trv];
  EXPECT_TRUE(r22.AutAbsence.AutoriserSaisie_AncienAppel);
  EXPECT_TRUE(r22.AutAbsence.ConsulterDispense);
  EXPECT_FALSE(r22.AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille);
  EXPECT_TRUE(r22.AutPunition.ConsulterRetenuesEtTIG);
  EXPECT_FALSE(r22.AutPunition.AutoriserSaisie_DefautCarnet);
  EXPECT_TRUE(r22.AutInfos.EstAutoriseATelechargerClient);
  EXPECT_TRUE(r22.AutInfos.AccesPageAccueil);
  EXPECT_FALSE(r22.AutEleve.ConsulterTrombinoscope);

  TypeRuzAutorisationPersonnelMrvAvant2200 ruz21;
  ruz21.Ident = 4;
  TBaseEtImage image21 = ImagePersonnel({21, 0, 0, 0});
  const personnel::TypeRubriqueAutorisation r21 =
      LuPersonnel(image21, BlocPersonnel(ruz21), 4).Autorisations[MCP_Trv];
  EXPECT_TRUE(r21.AutEleve.ConsulterTrombinoscope);
  EXPECT_TRUE(r21.AutInfos.AccesPageAccueil);
}

TEST(ProfilsPersonnelStockes, BaseAvant21) {
  TypeRuzAutorisationPersonnelMrvAvant2100 ruz;
  ruz.Ident = 2;
  auto& a = ruz.Autorisations[MCP_Calvane];
  a.SaisieAutorisee = true;
  a.AutAbsence.SaisieSimplifiee_FeuilleAppel = true;
  a.AutAbsence.AutoriserEnvoi_SMS = true;
  a.AutVieEtablissement.ConsulterMenus = true;
  a.AutCompetence.AccesPilier7 = true;
  TBaseEtImage cible = ImagePersonnel({20, 1, 0, 0});
  const personnel::TypeRubriqueAutorisation r =
      LuPersonnel(cible, BlocPersonnel(ruz), 2).Autorisations[0];
  EXPECT_TRUE(r.SaisieAutorisee);
  EXPECT_TRUE(r.AutAbsence.SaisieSimplifiee_AncienAppel);
  EXPECT_TRUE(r.AutAbsence.AutoriserEnvoi_SMS);
  EXPECT_FALSE(r.AutAbsence.ConsulterAbsence);
  EXPECT_TRUE(r.AutVieEtablissement.ConsulterMenus);
  EXPECT_FALSE(r.AutVieEtablissement.SaisirActualites);
  EXPECT_TRUE(r.AutCompetence.AccesPilier7);
  EXPECT_TRUE(r.AutEleve.ConsulterTrombinoscope);
  EXPECT_TRUE(r.AutEleve.ConsulterMemosEleves);
  EXPECT_TRUE(r.AutEleve.ModifierMemosEleves);
  EXPECT_FALSE(r.AutInfos.AccesPageAccueil);
  EXPECT_FALSE(r.AutPunition.ConsulterRetenuesEtTIG);
}

// A profile of each older layout: its bytes, pinned (a mode's rubric of ATaille bytes, one right
// set at AIndex in each mode), and the rights they are read as. A rubric whose fields move or
// change width fails here with the bytes it changed.
Octets RubriqueAncienne(size_t ATaille, size_t AIndex) {
  Octets rubrique(ATaille, 0);
  rubrique[AIndex] = 1;
  return rubrique;
}

Octets ProfilAncien(std::string_view ALibelle, const Octets& ACalvane, const Octets& ATrv) {
  return Entier(3) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(3) +
         Octets{OCAPe_Utilisateur} + Chaine(ALibelle) + ACalvane + ATrv;
}

struct TCasProfilAncien {
  const char* Nom;
  TypeVersion Version;
  // The bytes the older record writes for its profile.
  std::function<std::string()> Ecrit;
  Octets Attendu;
  // The two rights set, as the profile read has them.
  std::function<bool(const TypeAutorisationPersonnel&)> Lu;
  uint32_t DelaiDeconnexion;
};

template <class TRuz>
std::function<std::string()> EcritAncien(std::string ALibelle, std::function<void(TRuz&)> ADroits) {
  return [ALibelle, ADroits] {
    TRuz ruz;
    ruz.Ident = 3;
    ruz.Libelle = ALibelle;
    ADroits(ruz);
    return BlocPersonnel(ruz);
  };
}

const TCasProfilAncien kProfilsAnciens[] = {
    {"Base24_0_4",
     {24, 0, 4, 0},
     EcritAncien<TypeRuzAutorisationPersonnelAvant2405>(
         "P24",
         [](auto& ARuz) {
           ARuz.Autorisations[MCP_Calvane].AccesTravailAFaire = true;
           ARuz.Autorisations[MCP_Trv].AutAbsence.ConsulterAbsence = true;
         }),
     ProfilAncien("P24", RubriqueAncienne(49, 48), RubriqueAncienne(49, 5)),
     [](const TypeAutorisationPersonnel& AProfil) {
       return AProfil.Autorisations[MCP_Calvane].AccesTravailAFaire &&
              !AProfil.Autorisations[MCP_Trv].AccesTravailAFaire &&
              AProfil.Autorisations[MCP_Trv].AutAbsence.ConsulterAbsence;
     },
     7200},
    {"Base23",
     {23, 1, 0, 0},
     EcritAncien<TypeRuzAutorisationPersonnelAvant2400>(
         "P23",
         [](auto& ARuz) {
           ARuz.Autorisations[MCP_Calvane].AutInfos.AccesPageAccueil = true;
           ARuz.Autorisations[MCP_Trv].AutEleve.ConsulterTrombinoscope = true;
         }),
     ProfilAncien("P23", RubriqueAncienne(45, 42), RubriqueAncienne(45, 19)),
     [](const TypeAutorisationPersonnel& AProfil) {
       return AProfil.Autorisations[MCP_Calvane].AutInfos.AccesPageAccueil &&
              !AProfil.Autorisations[MCP_Calvane].AutEleve.ConsulterTrombinoscope &&
              AProfil.Autorisations[MCP_Trv].AutEleve.ConsulterTrombinoscope &&
              !AProfil.Autorisations[MCP_Trv].AutInfos.AccesPageAccueil;
     },
     0},
    {"Base22",
     {22, 5, 0, 0},
     EcritAncien<TypeRuzAutorisationPersonnelMrvAvant2300>(
         "P22",
         [](auto& ARuz) {
           ARuz.Autorisations[MCP_Calvane].AutInfos.EstAutoriseATelechargerClient = true;
           ARuz.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisie_FeuilleAppel = true;
         }),
     ProfilAncien("P22", RubriqueAncienne(38, 37), RubriqueAncienne(38, 8)),
     [](const TypeAutorisationPersonnel& AProfil) {
       return AProfil.Autorisations[MCP_Calvane].AutInfos.EstAutoriseATelechargerClient &&
              !AProfil.Autorisations[MCP_Calvane].AutAbsence.AutoriserSaisie_AncienAppel &&
              AProfil.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisie_AncienAppel &&
              !AProfil.Autorisations[MCP_Trv].AutInfos.EstAutoriseATelechargerClient;
     },
     0},
    {"Base21",
     {21, 0, 0, 0},
     EcritAncien<TypeRuzAutorisationPersonnelMrvAvant2200>(
         "P21",
         [](auto& ARuz) {
           ARuz.Autorisations[MCP_Calvane].AutPunition.ConsulterRetenuesEtTIG = true;
           ARuz.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisieAbsencesDemiPension = true;
         }),
     ProfilAncien("P21", RubriqueAncienne(37, 15), RubriqueAncienne(37, 14)),
     [](const TypeAutorisationPersonnel& AProfil) {
       return AProfil.Autorisations[MCP_Calvane].AutPunition.ConsulterRetenuesEtTIG &&
              !AProfil.Autorisations[MCP_Calvane].AutAbsence.AutoriserSaisieAbsencesDemiPension &&
              AProfil.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisieAbsencesDemiPension &&
              !AProfil.Autorisations[MCP_Trv].AutPunition.ConsulterRetenuesEtTIG;
     },
     0},
    {"Base20",
     {20, 1, 0, 0},
     EcritAncien<TypeRuzAutorisationPersonnelMrvAvant2100>(
         "P20",
         [](auto& ARuz) {
           ARuz.Autorisations[MCP_Calvane].AutVieEtablissement.ConsulterMenus = true;
           ARuz.Autorisations[MCP_Trv].AutCompetence.AccesPilier7 = true;
         }),
     ProfilAncien("P20", RubriqueAncienne(24, 11), RubriqueAncienne(24, 19)),
     [](const TypeAutorisationPersonnel& AProfil) {
       return AProfil.Autorisations[MCP_Calvane].AutVieEtablissement.ConsulterMenus &&
              !AProfil.Autorisations[MCP_Calvane].AutCompetence.AccesPilier7 &&
              AProfil.Autorisations[MCP_Trv].AutCompetence.AccesPilier7 &&
              !AProfil.Autorisations[MCP_Trv].AutVieEtablissement.ConsulterMenus;
     },
     0},
};

class ProfilsPersonnelAnciens : public testing::TestWithParam<TCasProfilAncien> {};

TEST_P(ProfilsPersonnelAnciens, TheOlderRecordWritesThePinnedBytes) {
  const std::string bloc = GetParam().Ecrit();
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), GetParam().Attendu);
}

TEST_P(ProfilsPersonnelAnciens, ThePinnedBytesReadAsTheirRights) {
  const TCasProfilAncien& cas = GetParam();
  TBaseEtImage cible = ImagePersonnel(cas.Version);
  const TypeAutorisationPersonnel lu = LuPersonnel(cible, std::string(Vue(cas.Attendu)), 3);
  EXPECT_EQ(lu.Libelle, "P" + std::to_string(cas.Version.Numeros[0]));
  EXPECT_TRUE(cas.Lu(lu));
  EXPECT_EQ(lu.DelaiDeconnexion, cas.DelaiDeconnexion);
}

INSTANTIATE_TEST_SUITE_P(Versions, ProfilsPersonnelAnciens, testing::ValuesIn(kProfilsAnciens),
                         [](const testing::TestParamInfo<TCasProfilAncien>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST(ProfilsPersonnelStockes, ProfilFixe) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& profils = base->Table<TXiAutorisationPersonnel>();
  // Creation forbidden and nothing to take: no profile, no default.
  TGestionnaireArticlesInitiauxAutorisationPersonnel interdit(profils);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(profils.NombreArticles(), 0u);
  EXPECT_EQ(profils.ProfilParDefaut(), 0u);

  // A user profile labelled "Profil 1" becomes the predefined one.
  TypeAutorisationPersonnel utilisateur = profils.NouvelArticle();
  utilisateur.Libelle = "Profil 1";
  const uint32_t numero = profils.Creer(utilisateur);
  TGestionnaireArticlesInitiauxAutorisationPersonnel gestionnaire(profils);
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(profils.NombreArticles(), 1u);
  EXPECT_EQ(profils.ProfilDOrigine(OCAPe_Pre_Profil1), numero);
  EXPECT_EQ(profils.ProfilParDefaut(), numero);
  EXPECT_TRUE(profils.ProfilsProteges().Contains(numero));
  EXPECT_EQ(profils.ProfilsProteges().Count(), 1);
  EXPECT_EQ(gestionnaire.Journal(), std::vector<std::string>{"Modifier " + std::to_string(numero)});
}

TEST(ProfilsPersonnelStockes, ProfilFixeCreeALaLecture) {
  TBaseEtImage cible = ImagePersonnel({24, 0, 5, 0});
  TypeAutorisationPersonnel ruz;
  ruz.Ident = 8;
  ruz.Libelle = "Autre";
  LuPersonnel(cible, BlocPersonnel(ruz), 8);
  auto& profils = cible.Base->Table<TXiAutorisationPersonnel>();
  ASSERT_EQ(profils.NombreArticles(), 2u);
  const uint32_t profil1 = profils.ProfilDOrigine(OCAPe_Pre_Profil1);
  ASSERT_NE(profil1, 0u);
  EXPECT_EQ(profils.Donnees(profil1).Libelle, "Profil 1");
  EXPECT_EQ(profils.ProfilParDefaut(), profil1);
}

}  // namespace
}  // namespace calvane
