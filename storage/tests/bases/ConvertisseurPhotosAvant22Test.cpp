/*
 * Checks the conversion that turns loose photo files, named after a person's ident, into
 * external-file rows linked to that person. The fixture gives each test a base and a temporary
 * folder declared as the place of kind 10; the tests add people and files, list a recording
 * service on the base, run the converter, then compare the recorded calls and the people's photo
 * numbers. The service must be listed before the converter runs, since the case without it expects
 * no change. A last test looks the converter up among the school base's factories.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/bases/ConvertisseurPhotosAvant22.h"
#include "storage/bases/ConvertisseursBaseMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceFichierExterneEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The base's external-file service: makes the row as the real one does, and
// records each call as "path kind size checksum".
class TFichiersExternesPhotosEssai : public essai::TServiceFichierExterneNeutre {
  CALVANE_CLASSE(TFichiersExternesPhotosEssai, essai::TServiceFichierExterneNeutre)

 public:
  explicit TFichiersExternesPhotosEssai(TXiFichierExterne& ATable) : FTable(ATable) {}
  void CreerEnregistrement(const std::string& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                           const std::string& ACheckSum, uint32_t& ANumeroCree) override {
    // Recorded before the refusal below, so a refused file still counts as a call. A one-byte
    // pupil photo of ident 43 gives "ELEVES\43.jpg 10 1 " followed by its checksum.
    Appels.push_back(ANomFichierRelatif + " " + std::to_string(AGenre) + " " +
                     std::to_string(ATaille) + " " + ACheckSum);
    // Throws before any row is made and before ANumeroCree is written, so the caller gets no
    // number for this file.
    if (ANomFichierRelatif == Refuse) throw std::runtime_error("fichier refusé");
    ANumeroCree =
        FTable.Creer(TypeFichierExterne{0, AGenre, ANomFichierRelatif, ATaille, ACheckSum});
  }
  // One entry per call, in call order, which lets a test check the order of the conversion too.
  std::vector<std::string> Appels;
  // The full relative path to refuse, sub-folder and backslash included, since it is compared
  // whole.
  std::string Refuse;

 private:
  // Held by reference: the base that owns the table has to outlive the service.
  TXiFichierExterne& FTable;
};

class ConvertisseurPhotosAvant22 : public ::testing::Test {
 protected:
  void SetUp() override {
    // The GUID gives each test its own folder, so tests running at the same time do not see or
    // delete each other's files.
    FDossier = fs::temp_directory_path() / ("photos_avant22_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier / "Photos");
    // Ties kind 10 to the "Photos" folder that Photo writes in; both must name the same place, or
    // the converter would find no file.
    Fichiers().DeclarerGenre(TInfosGenreFichierExterne{10, FDossier.string(), "Photos"});
  }
  void TearDown() override { fs::remove_all(FDossier); }

  TXiFichierExterne& Fichiers() { return FBase->Table<TXiFichierExterne>(); }
  void Photo(const std::string& ASousRepertoire, uint32_t AIdent, const std::string& AOctets) {
    fs::create_directories(FDossier / "Photos" / ASousRepertoire);
    // Binary mode keeps the byte count and checksum equal to those of AOctets on every platform.
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // conversion reads it; an empty AOctets still leaves a file of size 0.
    std::ofstream(FDossier / "Photos" / ASousRepertoire / (std::to_string(AIdent) + ".jpg"),
                  std::ios::binary)
        << AOctets;
  }
  // A person of the next ident, made as a read makes it.
  template <class X>
  uint32_t Personne() {
    auto& table = FBase->Table<X>();
    auto article = table.NouvelArticle();
    // One counter serves all the tables, so idents start at 41 and no two people of a test share
    // one, whatever their table. A file name thus points to a single person.
    article.Ident = ++FIdent;
    article.Nom = "Personne " + std::to_string(FIdent);
    // The qualified name calls TCustomXi's own Creer, bypassing any override in the table's class.
    const uint32_t numero = table.TCustomXi::Creer(&article);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(numero, 0u);
    return numero;
  }
  template <class X>
  uint32_t Ident(uint32_t ANumero) {
    return FBase->Table<X>().Donnees(ANumero).Ident;
  }
  template <class X>
  uint32_t PhotoDe(uint32_t ANumero) {
    // 0 stands for a person without photo in the checks below.
    return FBase->Table<X>().Donnees(ANumero).NumeroFichierExternePhoto;
  }
  void Convertir() {
    TConvertisseurPhotosAvant22_0_0 convertisseur(*FBase);
    TRef<IErreur> erreur;
    convertisseur.Executer(erreur);
    // Also holds when the service refuses a file: the refusal must not come back as an error of
    // the conversion.
    EXPECT_FALSE(erreur);
  }

  fs::path FDossier;
  uint32_t FIdent = 40;
  std::unique_ptr<essai::TBaseMrvEssai> FBase = CreerBaseXi<essai::TBaseMrvEssai>();
};

// Teachers, pupils and staff, in this order, each in its sub-folder under the
// person's ident: each photo found becomes an external file of kind 10 with its
// size and MD5, and the person's photo; a person whose photo is set keeps it,
// one without a file is left alone.
TEST_F(ConvertisseurPhotosAvant22, LooseFilesOfPhotosBecomeTheExternalFilesOfTheirPeople) {
  const uint32_t professeur = Personne<TXiProfesseur>();
  const uint32_t dejaPhotographie = Personne<TXiProfesseur>();
  const uint32_t eleve = Personne<TXiEleve>();
  const uint32_t sansFichier = Personne<TXiEleve>();
  const uint32_t personnel = Personne<TXiPersonnel>();
  // Made directly in the table, not through the service, so it does not show in the recorded
  // calls.
  const uint32_t ancienne = Fichiers().Creer(TypeFichierExterne{0, 10, "X.JPG", 1, "00"});
  TypeProfesseur photographie = FBase->Table<TXiProfesseur>().Donnees(dejaPhotographie);
  photographie.NumeroFichierExternePhoto = ancienne;
  FBase->Table<TXiProfesseur>().Modifier(dejaPhotographie, photographie);
  // Files are written in the reverse of the expected order, so the order of the calls cannot come
  // from the order of their creation.
  Photo("PERSONNELS", Ident<TXiPersonnel>(personnel), "");
  Photo("ELEVES", Ident<TXiEleve>(eleve), "a");
  Photo("ENSEIGNANTS", Ident<TXiProfesseur>(professeur), "abc");
  // This file exists on purpose: only the photo already set can explain that no call is made for
  // it.
  Photo("ENSEIGNANTS", Ident<TXiProfesseur>(dejaPhotographie), "autre");

  essai::TServicesBaseEssai services(*FBase);
  const TRef<TFichiersExternesPhotosEssai> service =
      Creer<TFichiersExternesPhotosEssai>(Fichiers());
  services.Ajouter<IServiceFichierExterne>(service);
  Convertir();

  // Builds the path with a backslash, as the service receives it, whatever separator the file
  // system uses: ident 41 gives "ENSEIGNANTS\41.jpg".
  const auto nom = [](const char* ASousRepertoire, uint32_t AIdent) {
    return std::string(ASousRepertoire) + "\\" + std::to_string(AIdent) + ".jpg";
  };
  // Three calls for five people: the sizes 3, 1 and 0 are the byte counts written above, and the
  // checksums are in upper-case hexadecimal.
  EXPECT_EQ(service->Appels,
            (std::vector<std::string>{
                nom("ENSEIGNANTS", Ident<TXiProfesseur>(professeur)) +
                    " 10 3 900150983CD24FB0D6963F7D28E17F72",
                nom("ELEVES", Ident<TXiEleve>(eleve)) + " 10 1 0CC175B9C0F1B6A831C399E269772661",
                nom("PERSONNELS", Ident<TXiPersonnel>(personnel)) +
                    " 10 0 D41D8CD98F00B204E9800998ECF8427E"}));
  const uint32_t photoProfesseur = PhotoDe<TXiProfesseur>(professeur);
  // ASSERT stops the test here, so that the row is not read with number 0.
  ASSERT_NE(photoProfesseur, 0u);
  EXPECT_EQ(Fichiers().Donnees(photoProfesseur).CheminRelatif,
            nom("ENSEIGNANTS", Ident<TXiProfesseur>(professeur)));
  EXPECT_EQ(PhotoDe<TXiProfesseur>(dejaPhotographie), ancienne);
  EXPECT_NE(PhotoDe<TXiEleve>(eleve), 0u);
  EXPECT_EQ(PhotoDe<TXiEleve>(sansFichier), 0u);
  EXPECT_NE(PhotoDe<TXiPersonnel>(personnel), 0u);
}

// A file the service refuses leaves its person without photo; the next are
// still converted.
TEST_F(ConvertisseurPhotosAvant22, AFileTheServiceRefusesIsSkipped) {
  const uint32_t premier = Personne<TXiEleve>();
  const uint32_t second = Personne<TXiEleve>();
  Photo("ELEVES", Ident<TXiEleve>(premier), "1");
  Photo("ELEVES", Ident<TXiEleve>(second), "2");
  essai::TServicesBaseEssai services(*FBase);
  const TRef<TFichiersExternesPhotosEssai> service =
      Creer<TFichiersExternesPhotosEssai>(Fichiers());
  // Idents start at 41, so the refused path is "ELEVES\41.jpg", and the refusal strikes the first
  // of the two pupils.
  service->Refuse = "ELEVES\\" + std::to_string(Ident<TXiEleve>(premier)) + ".jpg";
  services.Ajouter<IServiceFichierExterne>(service);
  Convertir();
  EXPECT_EQ(service->Appels.size(), 2u);
  EXPECT_EQ(PhotoDe<TXiEleve>(premier), 0u);
  EXPECT_NE(PhotoDe<TXiEleve>(second), 0u);
  // Two calls but one row: the refused file left nothing in the table.
  EXPECT_EQ(Fichiers().NombreArticles(), 1u);
}

// Without the external-file service, or without a folder for the photos, the
// base stays as it was read.
TEST_F(ConvertisseurPhotosAvant22, WithoutTheServiceOrAPhotoFolderNothingChanges) {
  const uint32_t eleve = Personne<TXiEleve>();
  Photo("ELEVES", Ident<TXiEleve>(eleve), "a");
  // The file is in place and its folder declared; only the service is lacking.
  Convertir();
  EXPECT_EQ(PhotoDe<TXiEleve>(eleve), 0u);

  // A second base, for which no folder is declared, with the service present this time: the two
  // conditions are tested apart.
  auto sansDossier = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& eleves = sansDossier->Table<TXiEleve>();
  TypeEleve article = eleves.NouvelArticle();
  article.Ident = 7;
  const uint32_t autre = eleves.TCustomXi::Creer(&article);
  essai::TServicesBaseEssai services(*sansDossier);
  const TRef<TFichiersExternesPhotosEssai> service =
      Creer<TFichiersExternesPhotosEssai>(sansDossier->Table<TXiFichierExterne>());
  services.Ajouter<IServiceFichierExterne>(service);
  // Made by hand because Convertir works on the fixture's base.
  TConvertisseurPhotosAvant22_0_0 convertisseur(*sansDossier);
  TRef<IErreur> erreur;
  convertisseur.Executer(erreur);
  EXPECT_TRUE(service->Appels.empty());
  EXPECT_EQ(eleves.Donnees(autre).NumeroFichierExternePhoto, 0u);
}

// The school base registers the converter under its name for bases before 22.
TEST_F(ConvertisseurPhotosAvant22, TheSchoolBaseMakesItUnderItsName) {
  const std::vector<TFabriqueConvertisseurPostLecture> fabriques = FabriquesConvertisseursBaseMrv();
  const auto fabrique = std::find_if(fabriques.begin(), fabriques.end(), [](const auto& AFabrique) {
    return AFabrique.Nom == "CreerFichiersExternesPourPhotosAvant22_0_0";
  });
  // Stops the test when the name is not found, since the end iterator must not be dereferenced
  // below.
  ASSERT_NE(fabrique, fabriques.end());
  // Compares the function's address, so the right factory is checked without making a converter.
  EXPECT_EQ(fabrique->Creer, &CreerConvertisseurPhotosAvant22_0_0);
}

}  // namespace
}  // namespace calvane
