/*
 * Checks how a base receives its predefined letter templates. The manager under test goes through
 * a fixed list of 44 templates; for those that suit the product it adopts a matching user letter
 * or creates a new one, and copies the model file from "Originaux" to "Courrier". A letter row
 * points to an external-file row, which in turn names a file on disk, so the tests check all
 * three. Every test starts with a fresh folder and base, and some call Preparer again to start
 * over within a loop.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/courriers/GestionnaireArticlesInitiauxLettreType.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// a comparison with the expected text fails without a separate check.
std::string LireFichierLettreTypeEssai(const fs::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  std::stringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}

// Creates the missing parent folders first, which also brings back the root after a test has
// removed it. The stream is a temporary, closed at the end of its statement, so the file is
// complete on return.
void EcrireFichierLettreTypeEssai(const fs::path& AChemin, const std::string& AContenu) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << AContenu;
}

// A base whose letter models live in a fresh folder: "Courrier" for the
// base's models, "Originaux" holding every original model (its bytes are
// "original " and its name).
class LettresTypesInitiales : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: tests run as parallel processes whose objects may
    // lie at the same addresses.
    std::string modele = (fs::path(testing::TempDir()) / "lettres_types_XXXXXX").string();
    // mkdtemp replaces the final X characters in place, so it needs a writable buffer, and FRacine
    // can be set only afterwards.
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    FRacine = modele;
    Preparer(0);
  }
  void TearDown() override { fs::remove_all(FRacine); }

  // Builds a new base and drops the previous one, so references and managers taken from the old
  // base must not be used after this call. It does not empty the folders; a test that wants a
  // clean start removes FRacine first.
  void Preparer(int32_t ANumeroBase) {
    FBase = CreerBaseXi<essai::TBaseMrvEssai>(ANumeroBase);
    auto& fichiers = Fichiers();
    // Genre 2 is the folder of the base's own models, and the file rows made by LettreUtilisateur
    // use that number. Genre 11 is the folder of originals.
    fichiers.DeclarerGenre({2, FRacine.string(), "Courrier"});
    fichiers.DeclarerGenre({11, FRacine.string(), "Originaux"});
    for (const auto& lettre : TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales())
      EcrireFichierLettreTypeEssai(FRacine / "Originaux" / lettre.NomFichier,
                                   "original " + lettre.NomFichier);
  }

  // Fetched from FBase at each call, so it follows the base after Preparer has replaced it.
  TXiFichierExterne& Fichiers() { return FBase->Table<TXiFichierExterne>(); }
  TXiLettreType& Lettres() { return FBase->Table<TXiLettreType>(); }
  fs::path Courrier(const std::string& ANom) const { return FRacine / "Courrier" / ANom; }

  // A template whose model file is in the base's folder with AContenu.
  uint32_t LettreUtilisateur(const std::string& ALibelle, TypeGenreIndividu AGenre,
                             const std::string& AFichier, const std::string& AContenu,
                             int32_t AOrigine = OCLT_Utilisateur) {
    EcrireFichierLettreTypeEssai(Courrier(AFichier), AContenu);
    // The size and checksum are taken from the same bytes as the file just written, so the row
    // describes a file that is really there. A test that wants an invalid file deletes it from
    // disk later.
    TypeFichierExterne fichier{0, 2, AFichier, static_cast<int64_t>(AContenu.size()),
                               TXiFichierExterne::ChecksumOctets(AContenu)};
    TypeLettreTypeCP lettre = Lettres().NouvelArticle();
    lettre.Libelle = ALibelle;
    lettre._GenreDestinataire = AGenre;
    lettre._OrigineCreation = AOrigine;
    lettre.ProduitsUtilisateurs = {PQS_CALVANE};
    // The file row is created first because the letter stores its number.
    lettre.NumeroFichierExterne = Fichiers().Creer(fichier);
    return Lettres().Creer(lettre);
  }

  // Returns the first letter with this origin, or 0 if there is none.
  uint32_t ParOrigine(int32_t AOrigine) {
    for (uint32_t numero : Lettres())
      if (Lettres().Donnees(numero)._OrigineCreation == AOrigine) return numero;
    return 0;
  }
  // Follows the letter to its file row and gives the name recorded there, without looking at the
  // disk. ALettre must be an existing letter.
  std::string CheminFichier(uint32_t ALettre) {
    return Fichiers().Donnees(Lettres().Donnees(ALettre).NumeroFichierExterne).CheminRelatif;
  }

  // Temporary root of the test, removed with all its content in TearDown.
  fs::path FRacine;
  std::unique_ptr<essai::TBaseMrvEssai> FBase;
};

TEST_F(LettresTypesInitiales, NouvelleBaseSelonLeProduit) {
  // Expected number of templates for each product: the full list of 44, its first nine, or none.
  for (const auto& [produit, nombre] :
       {std::pair{PQS_CALVANE, 44u}, std::pair{PQS_ZAV, 9u}, std::pair{PQS_MORVEX, 0u}}) {
    // Clears the files copied for the previous product, which could otherwise satisfy the checks
    // of the next one.
    fs::remove_all(FRacine);
    Preparer(0);
    TGestionnaireArticlesInitiauxLettreType gestionnaire(*FBase, Lettres(), produit);
    gestionnaire.CreerArticlesSysteme(false);
    ASSERT_EQ(Lettres().NombreArticles(), nombre) << int(produit);
    const auto& initiales = TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales();
    // Compares by position, which relies on the list's order: the templates of the product with
    // nine must be entries 0 to 8.
    for (size_t i = 0; i < nombre; ++i) {
      const TypeLettreTypeInitiale& attendue = initiales[i];
      const uint32_t numero = ParOrigine(attendue.Origine);
      ASSERT_NE(numero, 0u) << attendue.NomFichier;
      const TypeLettreTypeCP& lettre = Lettres().Donnees(numero);
      EXPECT_EQ(lettre.Libelle, attendue.Libelle);
      EXPECT_EQ(lettre._GenreDestinataire, attendue.Destinataire);
      EXPECT_EQ(lettre._GenreCible, attendue.Cible);
      EXPECT_EQ(lettre._Categorie, attendue.Categorie);
      EXPECT_EQ(lettre._OptionsVisibilite, attendue.Options);
      EXPECT_TRUE(lettre.ProposeeParDefaut);
      EXPECT_TRUE(lettre.FichierPresent);
      EXPECT_EQ(CheminFichier(numero), attendue.NomFichier);
      // The copy in "Courrier" must hold the bytes of the original, not merely bear its name.
      EXPECT_EQ(LireFichierLettreTypeEssai(Courrier(attendue.NomFichier)),
                "original " + attendue.NomFichier);
      EXPECT_TRUE(Fichiers().FichierPhysiquePresent(lettre.NumeroFichierExterne));
      // Predefined templates may change but not go.
      EXPECT_FALSE(Lettres().ArticleSupprimable(numero));
    }
  }
}

TEST_F(LettresTypesInitiales, ValeursDeQuelquesLignes) {
  const auto& initiales = TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales();
  ASSERT_EQ(initiales.size(), 44u);
  EXPECT_EQ(initiales[0].Libelle, "Mot de passe");
  EXPECT_EQ(initiales[0].Origine, OCLT_Pre_ProfMotDePasseZAV);
  EXPECT_EQ(initiales[0].Produits, TypeProduitsMessage{PQS_ZAV});
  EXPECT_EQ(initiales[0].Options, 0x02u);   // Client
  // The options are a bit mask: 0x1E is 0x02 + 0x04 + 0x08 + 0x10, and 0x29 on the next line is
  // 0x01 + 0x08 + 0x20. The bit they share, 0x08, is HTTP.
  EXPECT_EQ(initiales[34].Options, 0x1Eu);  // Client, Eleves, HTTP, Stages
  EXPECT_EQ(initiales[35].Options, 0x29u);  // Administrateur, HTTP, VS
  EXPECT_EQ(initiales[43].NomFichier, "ACAD_Signalement Académique.COU");
  EXPECT_EQ(initiales[43].Origine, OCLT_Pre_AcadSignalementAcademie);
  EXPECT_EQ(initiales[43].Destinataire, GI_Academie);
  // The recipient can also be derived from the origin alone, and the two sources must agree for
  // the whole list.
  for (const auto& lettre : initiales)
    EXPECT_EQ(TXiLettreType::GenreDestinataireDOrigine(lettre.Origine), lettre.Destinataire)
        << lettre.NomFichier;
}

// The model's name matches a file of another case; the base's folder comes first.
TEST_F(LettresTypesInitiales, ModeleTrouveQuelleQueSoitLaCasse) {
  TGestionnaireArticlesInitiauxLettreType gestionnaire(*FBase, Lettres(), PQS_CALVANE);
  // The file keeps its bytes and changes only the case of its name, so the text checked below
  // still has the original spelling.
  fs::rename(FRacine / "Originaux" / "RESP_Exclusion de classe.COU",
             FRacine / "Originaux" / "resp_exclusion DE CLASSE.cou");
  auto modele = gestionnaire.ChargerModele("RESP_Exclusion de classe.COU");
  ASSERT_TRUE(modele);
  EXPECT_EQ(modele->Octets(), "original RESP_Exclusion de classe.COU");
  EXPECT_TRUE(fs::is_directory(FRacine / "Courrier"));
  // From here on "TIG.COU" exists in both folders with different bytes, which shows which one is
  // used.
  EcrireFichierLettreTypeEssai(Courrier("TIG.COU"), "local");
  EXPECT_EQ(gestionnaire.ChargerModele("tig.cou")->Octets(), "local");
  TMemoryStream original;
  // This call goes straight to the originals and ignores the local copy.
  EXPECT_TRUE(gestionnaire.ChargerModeleOriginal("TIG.COU", original));
  EXPECT_EQ(original.Octets(), "original TIG.COU");
  EXPECT_FALSE(gestionnaire.ChargerModele("ABSENT.COU"));
  // A file does exist at that path, yet the call returns nothing: a name that leads out of the
  // folder finds no model.
  EXPECT_FALSE(gestionnaire.ChargerModele("../Originaux/TIG.COU"));
}

TEST_F(LettresTypesInitiales, LaLettreDeLUtilisateurDevientLaLettrePredefinie) {
  // Has the label and recipient of a predefined template, but its own file name, its own bytes and
  // the user's origin.
  const uint32_t retenue =
      LettreUtilisateur("Retenue", GI_Responsable, "RETENUE_PERSO.COU", "perso");
  TGestionnaireArticlesInitiauxLettreType gestionnaire(*FBase, Lettres(), PQS_CALVANE);
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(ParOrigine(OCLT_Pre_RespPunitionRetenue), retenue);
  // The user's letter is one of the 44: it was taken over in place under the same row number,
  // otherwise there would be 45.
  EXPECT_EQ(Lettres().NombreArticles(), 44u);
  // Its file takes the model's name and the model's bytes.
  EXPECT_EQ(CheminFichier(retenue), "RETENUE.COU");
  EXPECT_EQ(LireFichierLettreTypeEssai(Courrier("RETENUE.COU")), "original RETENUE.COU");
}

// An older row wears origin 1 for teachers: it turns user, the parents'
// namesake steps aside with its file, a fresh template comes from the original.
TEST_F(LettresTypesInitiales, RemplacementDUneLettreEgaree) {
  // This letter has an origin that belongs to a template for parents, but its recipient is a
  // teacher. That mismatch makes it stray.
  const uint32_t egaree = LettreUtilisateur("Absences", GI_Professeur, "PROF_ABS.COU", "egaree",
                                            OCLT_Pre_RespAbsenceEleve1erEnvoi);
  const uint32_t homonyme =
      LettreUtilisateur("1er envoi-Absence", GI_Responsable, "MON_ABS.COU", "homonyme");
  TGestionnaireArticlesInitiauxLettreType gestionnaire(*FBase, Lettres(), PQS_CALVANE);
  // Entry 9 of the list, the first after the nine shared with the other product, is the template
  // whose origin the stray letter holds.
  const uint32_t creee = gestionnaire.CreerLettreTypeInitiale(
      false, TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales()[9]);
  EXPECT_EQ(creee, ParOrigine(OCLT_Pre_RespAbsenceEleve1erEnvoi));

  EXPECT_EQ(Lettres().Donnees(egaree)._OrigineCreation, OCLT_Utilisateur);
  EXPECT_EQ(Lettres().Donnees(homonyme).Libelle, "1er envoi-Absence_1");
  // The file's new name is built from a recipient prefix and the new label, so it no longer
  // resembles MON_ABS.COU.
  EXPECT_EQ(CheminFichier(homonyme), "RESP_1er envoi-Absence_1.COU");
  EXPECT_EQ(LireFichierLettreTypeEssai(Courrier("RESP_1er envoi-Absence_1.COU")), "homonyme");
  // The file was moved, not copied: its bytes are under the new name and the old one is gone.
  EXPECT_FALSE(fs::exists(Courrier("MON_ABS.COU")));
  EXPECT_TRUE(Fichiers().FichierPhysiquePresent(Lettres().Donnees(homonyme).NumeroFichierExterne));

  const uint32_t fraiche = ParOrigine(OCLT_Pre_RespAbsenceEleve1erEnvoi);
  ASSERT_NE(fraiche, 0u);
  // The stray letter is kept as a user letter and not reused, so the template has to be another
  // row.
  EXPECT_NE(fraiche, egaree);
  EXPECT_EQ(Lettres().Donnees(fraiche).Libelle, "1er envoi-Absence");
  EXPECT_EQ(Lettres().Donnees(fraiche)._GenreDestinataire, GI_Responsable);
  EXPECT_EQ(LireFichierLettreTypeEssai(Courrier("ABS_ENV.COU")), "original ABS_ENV.COU");
}

// A namesake whose file is gone is dropped instead.
TEST_F(LettresTypesInitiales, RemplacementSansFichierValideSupprimeLHomonyme) {
  LettreUtilisateur("Absences", GI_Professeur, "PROF_ABS.COU", "egaree",
                    OCLT_Pre_RespAbsenceEleve1erEnvoi);
  LettreUtilisateur("1er envoi-Absence", GI_Responsable, "MON_ABS.COU", "homonyme");
  // The file row remains but no longer has a file behind it, so there is nothing to rename with
  // the letter.
  fs::remove(Courrier("MON_ABS.COU"));
  TGestionnaireArticlesInitiauxLettreType gestionnaire(*FBase, Lettres(), PQS_CALVANE);
  const uint32_t fraiche = gestionnaire.CreerLettreTypeInitiale(
      false, TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales()[9]);
  // The stray letter and the new template. A third row would mean that the namesake had been kept.
  ASSERT_EQ(Lettres().NombreArticles(), 2u);
  for (uint32_t numero : Lettres())
    EXPECT_NE(Lettres().Donnees(numero).Libelle, "1er envoi-Absence_1");
  EXPECT_EQ(ParOrigine(OCLT_Pre_RespAbsenceEleve1erEnvoi), fraiche);
  EXPECT_EQ(Lettres().Donnees(fraiche).Libelle, "1er envoi-Absence");
}

TEST_F(LettresTypesInitiales, CreationInterditeOuAutreBaseNeLitAucunFichier) {
  // First creation is forbidden in base 0, then allowed in base 1. Neither case may touch the
  // model files, but the second may still change rows.
  for (const auto& [numeroBase, interdite] : {std::pair{0, true}, std::pair{1, false}}) {
    fs::remove_all(FRacine);
    Preparer(numeroBase);
    const uint32_t retenue =
        LettreUtilisateur("Retenue", GI_Responsable, "RETENUE_PERSO.COU", "perso");
    const uint32_t egaree = LettreUtilisateur("Absences", GI_Professeur, "PROF_ABS.COU", "egaree",
                                              OCLT_Pre_RespAbsenceEleve1erEnvoi);
    TGestionnaireArticlesInitiauxLettreType gestionnaire(*FBase, Lettres(), PQS_CALVANE);
    gestionnaire.CreerArticlesSysteme(interdite);
    // The file keeps its own name in both cases, even when its letter becomes a predefined one in
    // base 1.
    EXPECT_EQ(CheminFichier(retenue), "RETENUE_PERSO.COU") << numeroBase;
    EXPECT_FALSE(fs::exists(Courrier("RETENUE.COU"))) << numeroBase;
    EXPECT_FALSE(fs::exists(Courrier("TIG.COU"))) << numeroBase;
    if (interdite) {
      // Nothing made, renamed or given an origin.
      EXPECT_EQ(Lettres().NombreArticles(), 2u);
      EXPECT_EQ(Lettres().Donnees(retenue)._OrigineCreation, OCLT_Utilisateur);
      EXPECT_EQ(Lettres().Donnees(egaree)._OrigineCreation, OCLT_Pre_RespAbsenceEleve1erEnvoi);
      EXPECT_TRUE(gestionnaire.Journal().empty());
    } else {
      // Only the stray row's replacement is made anew.
      EXPECT_EQ(Lettres().Donnees(retenue)._OrigineCreation, OCLT_Pre_RespPunitionRetenue);
      // The two letters made above plus the replacement. The rest of the list is not created in
      // base 1, and "Retenue" is adopted without adding a row.
      EXPECT_EQ(Lettres().NombreArticles(), 3u);
    }
  }
}

}  // namespace
}  // namespace calvane
