#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/profils/ConversionDroitProfDeZAV.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The timetabling-rights converter: a default block names the origin, a
// converted block is prefixed with the version's last two numbers.
class TConvertisseurDroitsZavEssai : public TObjetInterfacable,
                                     public virtual IConversionDroitProfDeZAV {
  CALVANE_CLASSE(TConvertisseurDroitsZavEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConversionDroitProfDeZAV)

 public:
  void DroitsParDefautProfil(int32_t AOrigine, std::vector<uint8_t>& ADroits) override {
    ADroits = {0xD0, static_cast<uint8_t>(AOrigine)};
  }
  void ConvertirDroits(const TypeVersion& AVersion, const std::vector<uint8_t>& AAnciens,
                       std::vector<uint8_t>& ADroits) override {
    ADroits = {AVersion.Numeros.at(0), AVersion.Numeros.at(3)};
    ADroits.insert(ADroits.end(), AAnciens.begin(), AAnciens.end());
  }
};

struct ProfilsProfesseurStockes : testing::Test {
  ProfilsProfesseurStockes() {
    TSingletonDictionnaireExtensions::Ajouter<IConversionDroitProfDeZAV>(
        Creer<TConvertisseurDroitsZavEssai>());
  }
  ~ProfilsProfesseurStockes() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeZAV::IID);
  }
  static TBaseEtImage Image(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
    return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("AUTORISATIONPROFESSEUR")});
  }
  template <class TRuz>
  static std::string Bloc(const TRuz& ARuz) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    TSerialiseurArticle::De<TRuz>().Ecrire(formateur, &ARuz);
    return std::string(Vue(Entier(static_cast<int32_t>(ARuz.Ident)) + Entier(1) +
                           Octets{'A', 'r', 'T', 'i'} + Contenu(flux)));
  }
  // The row read with AIdent; the end of the table also ensures the fixed profiles.
  static TypeAutorisationProfesseur Lu(TBaseEtImage& AImage, const std::string& ABloc,
                                       uint32_t AIdent) {
    const TRef<IErreur> erreur = AImage.LireBloc("AUTORISATIONPROFESSEUR", ABloc);
    EXPECT_FALSE(erreur) << Messages(erreur);
    TXiAutorisationProfesseur& table = AImage.Base->Table<TXiAutorisationProfesseur>();
    for (uint32_t numero : table.ListeNumeros())
      if (table.Donnees(numero).Ident == AIdent) return table.Donnees(numero);
    ADD_FAILURE() << "no row " << AIdent;
    return {};
  }
};

struct TCasLecteur {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursProfilsProfesseur : public ProfilsProfesseurStockes,
                                  public testing::WithParamInterface<TCasLecteur> {};

TEST_P(LecteursProfilsProfesseur, SelonProduitEtVersion) {
  const TCasLecteur& cas = GetParam();
  TBaseEtImage image = Image(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("AUTORISATIONPROFESSEUR");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursProfilsProfesseur,
    testing::Values(
        TCasLecteur{"Calvane3", PQS_CALVANE, {3}, "TRuzAutorisationProfesseurAvant21_0_0"},
        TCasLecteur{"Calvane21", PQS_CALVANE, {21, 4}, "TRuzAutorisationProfesseurMRVAvant22_0_0"},
        TCasLecteur{"Calvane22_0_1_0",
                    PQS_CALVANE,
                    {22, 0, 1, 0},
                    "TRuzAutorisationProfesseurMRVAvant22_0_1_1"},
        TCasLecteur{"Calvane22_0_1_1",
                    PQS_CALVANE,
                    {22, 0, 1, 1},
                    "TRuzAutorisationProfesseurMRVAvant23_0_0"},
        TCasLecteur{
            "Calvane23", PQS_CALVANE, {23, 0, 5}, "TRuzAutorisationProfesseurMRVAvant24_0_0"},
        TCasLecteur{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzAutorisationProfesseur"},
        TCasLecteur{"Morvex19", PQS_MORVEX, {19, 9}, nullptr},
        TCasLecteur{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzAutorisationProfesseurAvant21_0_0"},
        TCasLecteur{"Zav15", PQS_ZAV, {15, 9}, nullptr},
        TCasLecteur{"Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzAutorisationProfesseurAvant21_0_0"}),
    [](const testing::TestParamInfo<TCasLecteur>& AInfo) { return AInfo.param.Nom; });

TEST_F(ProfilsProfesseurStockes, ProfilCourantOctetsPuisRelu) {
  TBaseEtImage source = Image({24, 0, 0, 0});
  TXiAutorisationProfesseur& profils = source.Base->Table<TXiAutorisationProfesseur>();
  profils.SetDernierIdent(0x40);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.OrigineCreation = OCAPr_Pre_Profil2;
  profil.Libelle = "P2";
  profil.AutZav = {7, 8, 9};
  profil.DeconnexionAuto = true;
  profil.DelaiDeconnexion = 0x0102;
  profil.AutInternet.AutGestionSemaine.NbSemainesApresModif = 3;
  profils.Creer(profil);
  const std::string bloc = source.EcrireBloc("AUTORISATIONPROFESSEUR");
  const Octets octets(bloc.begin(), bloc.end());
  // Head: last Ident, count, canary, Ident, origin on four bytes, label.
  const Octets tete = Entier(0x41) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x41) +
                      Entier(OCAPr_Pre_Profil2) + Chaine("P2");
  ASSERT_GT(octets.size(), tete.size());
  EXPECT_EQ(Octets(octets.begin(), octets.begin() + static_cast<int64_t>(tete.size())), tete);
  // Tail: the timetabling block counted, AutZavActif, DeconnexionAuto, delay.
  const Octets queue = Entier(3) + Octets{7, 8, 9, 1, 1} + Entier(0x0102);
  EXPECT_EQ(Octets(octets.end() - static_cast<int64_t>(queue.size()), octets.end()), queue);
  // Dalvarin rights (16), two rubrics, the counted block and the tail.
  const int32_t rubrique = TSerialiseurArticle::De<TypeAutorisationModeEnseignant>().LargeurFixe();
  EXPECT_EQ(octets.size(), tete.size() + 16 + 2 * static_cast<size_t>(rubrique) + queue.size());

  TBaseEtImage cible = Image({24, 0, 0, 0});
  const TypeAutorisationProfesseur lu = Lu(cible, bloc, 0x41);
  EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil2);
  EXPECT_EQ(lu.Libelle, "P2");
  EXPECT_EQ(lu.AutZav, (std::vector<uint8_t>{7, 8, 9}));
  EXPECT_EQ(lu.AutInternet.AutGestionSemaine.NbSemainesApresModif, 3u);
  EXPECT_EQ(lu.AutModeEnseignant.AccesPhotoEleve, profil.AutModeEnseignant.AccesPhotoEleve);
  // Written back first, before the "Profil 1" the end of the table made.
  const std::string relu = cible.EcrireBloc("AUTORISATIONPROFESSEUR");
  ASSERT_GT(relu.size(), bloc.size());
  EXPECT_EQ(relu.substr(8, bloc.size() - 8), bloc.substr(8));
  EXPECT_EQ(cible.Base->Table<TXiAutorisationProfesseur>().NombreArticles(), 2u);
}

TEST_F(ProfilsProfesseurStockes, OrigineLueSurSonOctetBas) {
  TypeRuzAutorisationProfesseur ruz;
  ruz.Ident = 5;
  ruz.OrigineCreation = 0x0301;
  ruz.Libelle = "x";
  TBaseEtImage cible = Image({24, 0, 0, 0});
  EXPECT_EQ(Lu(cible, Bloc(ruz), 5).OrigineCreation, OCAPr_Pre_Profil1);
}

TEST_F(ProfilsProfesseurStockes, Base23ExportCalendrierSelonAgenda) {
  TypeRuzAutorisationProfesseurMRVAvant24_0_0 ruz;
  ruz.Ident = 9;
  ruz.Libelle = "ancien";
  ruz.AutZav = {0x55};
  ruz.DelaiDeconnexion = 60;
  ruz.AutInternet.AccesExportICAL = true;
  ruz.AutInternet.AccesAgenda = false;
  ruz.AutModeEnseignant.AccesExportICAL = true;
  ruz.AutModeEnseignant.AccesAgenda = true;
  ruz.AutDalvarin.AutProfPrincipal.SaisieAppGenerale = true;
  TBaseEtImage cible = Image({23, 1, 0, 0});
  const TypeAutorisationProfesseur lu = Lu(cible, Bloc(ruz), 9);
  EXPECT_FALSE(lu.AutInternet.AccesExportICAL);
  EXPECT_TRUE(lu.AutInternet.AutGestionSemaine.TelechargerZAVIcal);
  EXPECT_TRUE(lu.AutModeEnseignant.AccesExportICAL);
  EXPECT_TRUE(lu.AutModeEnseignant.AutGestionSemaine.TelechargerZAVIcal);
  EXPECT_TRUE(lu.AutInternet.ActivationIManuelNathan);
  EXPECT_TRUE(lu.AutDalvarin.AutProfPrincipal.SaisieAppGenerale);
  EXPECT_FALSE(lu.AutDalvarin.AutProfPrincipal.ModifDevoirsAutresProfs);
  // The 23.x block is converted as a 24.0.0.0 block.
  EXPECT_EQ(lu.AutZav, (std::vector<uint8_t>{24, 0, 0x55}));
  EXPECT_TRUE(lu.AutZavActif);
  EXPECT_EQ(lu.DelaiDeconnexion, 60u);
}

TEST_F(ProfilsProfesseurStockes, Base22SansSaisieDAbsences) {
  TypeRuzAutorisationProfesseurMRVAvant23_0_0 ruz;
  ruz.Ident = 9;
  ruz.AutZav = {0x66};
  ruz.AutModeEnseignant.AutAbsence.AutoriserSaisie = false;
  ruz.OngletsPublies.Inclure(78);
  TBaseEtImage cible = Image({22, 0, 2, 0});
  const TypeAutorisationProfesseur lu = Lu(cible, Bloc(ruz), 9);
  const TypeAutorisationAbsence& absences = lu.AutModeEnseignant.AutAbsence;
  EXPECT_TRUE(absences.AfficherSaisieAppelEtVS);
  EXPECT_TRUE(absences.AccederAuxEvenementsAutresCours);
  EXPECT_TRUE(absences.SaisieObservation);
  EXPECT_TRUE(absences.SaisieDefautCDC);
  EXPECT_FALSE(absences.AfficherSaisieAncienAppel);
  EXPECT_FALSE(absences.SaisieSimplifieeAncienAppel);
  EXPECT_TRUE(lu.AutModeEnseignant.AccesPageAccueil);
  EXPECT_EQ(lu.AutZav, (std::vector<uint8_t>{24, 0, 0x66}));
}

TEST_F(ProfilsProfesseurStockes, VersionDuBlocZavSelonLeLecteur) {
  TypeRuzAutorisationProfesseurMRVAvant22_0_1_1 avant2211;
  avant2211.Ident = 1;
  TBaseEtImage image2210 = Image({22, 0, 1, 0});
  EXPECT_EQ(Lu(image2210, Bloc(avant2211), 1).AutZav, (std::vector<uint8_t>{22, 1}));
  TypeRuzAutorisationProfesseurAvant21_0_0 avant21;
  avant21.Ident = 1;
  avant21.AutModeEnseignant.AccesDossierVieScolaire = true;
  TBaseEtImage image20 = Image({20, 5});
  const TypeAutorisationProfesseur lu = Lu(image20, Bloc(avant21), 1);
  EXPECT_EQ(lu.AutZav, (std::vector<uint8_t>{22, 0}));
  EXPECT_TRUE(lu.AutModeEnseignant.AutDossierVieScolaire.AccesDossierVieScolaire);
  EXPECT_FALSE(lu.AutModeEnseignant.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
}

TEST_F(ProfilsProfesseurStockes, ProfilsFixesCreesOuRepris) {
  auto base = essai::BaseAvecLignesSpeciales();
  TXiAutorisationProfesseur& profils = base->Table<TXiAutorisationProfesseur>();
  // The special rows hold a predefined profile 1; a user "Profil 2" exists.
  TypeAutorisationProfesseur utilisateur = profils.NouvelArticle();
  utilisateur.Libelle = "Profil 2";
  const uint32_t numero = profils.Creer(utilisateur);
  ASSERT_EQ(profils.Profil2(), 0u);

  TGestionnaireArticlesInitiauxAutorisationProfesseur interdit(profils);
  interdit.CreerArticlesSysteme(true);
  // Turned into the predefined profile even with creation forbidden.
  EXPECT_EQ(profils.Profil2(), numero);
  EXPECT_EQ(interdit.Journal(),
            std::vector<std::string>{"ModifierSurModele " + std::to_string(numero)});
  EXPECT_NE(profils.Profil1(), 0u);
}

TEST_F(ProfilsProfesseurStockes, ProfilsFixesDUneBaseVide) {
  TBaseEtImage image = Image({24, 0, 0, 0});
  TXiAutorisationProfesseur& profils = image.Base->Table<TXiAutorisationProfesseur>();
  TGestionnaireArticlesInitiauxAutorisationProfesseur interdit(profils);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(profils.NombreArticles(), 0u);

  TGestionnaireArticlesInitiauxAutorisationProfesseur gestionnaire(profils);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_NE(profils.Profil1(), 0u);
  ASSERT_NE(profils.Profil2(), 0u);
  const TypeAutorisationProfesseur un = profils.Donnees(profils.Profil1());
  const TypeAutorisationProfesseur deux = profils.Donnees(profils.Profil2());
  EXPECT_EQ(un.Libelle, "Profil 1");
  EXPECT_EQ(un.AutZav, (std::vector<uint8_t>{0xD0, 1}));
  EXPECT_EQ(deux.Libelle, "Profil 2");
  EXPECT_EQ(deux.AutZav, (std::vector<uint8_t>{0xD0, 2}));
  EXPECT_TRUE(deux.AutModeEnseignant.AccesServiceAutreProfs);
  EXPECT_FALSE(un.AutModeEnseignant.AccesServiceAutreProfs);
  EXPECT_TRUE(deux.AutModeEnseignant.AccesToutBulletin);
  EXPECT_FALSE(deux.AutModeEnseignant.MasquerAppreciation);
  for (const TypeAutorisationProfPrincipal& principal :
       {deux.AutDalvarin.AutProfPrincipal, deux.AutModeEnseignant.AutProfPrincipal,
        deux.AutInternet.AutProfPrincipal}) {
    EXPECT_TRUE(principal.SaisieAppGenerale);
    EXPECT_TRUE(principal.AccesModeConseilDeClasse);
    EXPECT_FALSE(principal.ModifAppAutresProfs);
    EXPECT_FALSE(principal.ModifierMaquetteReleve);
    EXPECT_FALSE(principal.ModifDevoirsAutresProfs);
  }
  EXPECT_EQ(gestionnaire.Journal().size(), 2u);
  // A second pass finds both.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(gestionnaire.Journal().size(), 2u);
}

}  // namespace
}  // namespace calvane
