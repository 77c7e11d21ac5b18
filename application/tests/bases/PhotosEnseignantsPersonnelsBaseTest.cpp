// A teacher's or staff member's new photo on a server-made base: the old file goes first, the new
// one is named after the row's Ident, and without the external files the row keeps no photo; a
// peer's photo crosses the call as a stream.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "http/flux/FluxSerialisable.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/tests/fichiers/FichiersPhotosEssai.h"

namespace calvane {
namespace {

using TFichiersCreesEssai = essai::TFichiersPhotosCreesEssai;

// Runs the photo services of teachers and staff against a double of the external files service,
// placed in the base's local list. The double records the files created and deleted, and can
// refuse on demand.
class PhotosEnseignantsPersonnelsBase : public essai::TSuppressionRessourcesBase {
 protected:
  PhotosEnseignantsPersonnelsBase() {
    // FFichiers is set by its member initialiser, which runs before this body, so it can be used
    // here. It is given the base's own file table, the one where Fichier also adds its rows.
    FFichiers->Lignes = &Table<TXiFichierExterne>();
    const TRef<essai::TProxyFichiersPhotosEssai> proxy =
        calvane::Creer<essai::TProxyFichiersPhotosEssai>();
    proxy->SetImplementation(FFichiers);
    FLocale->SetProxy(IServiceFichierExterne::IID, proxy);
  }

  // One kind of person: its rows, its photo field, its service's AffecterPhoto.
  struct TGenre {
    // What differs between teachers and staff is held in functions, so each test is written once
    // and run for both. Every function takes the test object as a parameter, because the list is
    // built in a static method where there is no current object.
    std::string Dossier;
    std::function<uint32_t(PhotosEnseignantsPersonnelsBase&, uint32_t)> Nouveau;
    std::function<uint32_t(PhotosEnseignantsPersonnelsBase&, uint32_t)> Photo;
    std::function<uint32_t(PhotosEnseignantsPersonnelsBase&, uint32_t)> Ident;
    std::function<void(PhotosEnseignantsPersonnelsBase&, uint32_t, TFluxSerialisable*)> Affecter;
  };
  static std::vector<TGenre> Genres() {
    return {
        {"ENSEIGNANTS",
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t APhoto) {
           // The second argument is the number of the external file the person starts with, 0 for
           // none. The Ident comes from the shared counter and also ends the name, so the names
           // differ too.
           TypeProfesseur professeur = ASoi.Table<TXiProfesseur>().NouvelArticle();
           professeur.Ident = ++ASoi.FIdent;
           professeur.Nom = "MARTIN" + std::to_string(ASoi.FIdent);
           professeur.NumeroFichierExternePhoto = APhoto;
           return ASoi.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
         },
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t ANumero) {
           return ASoi.Table<TXiProfesseur>().Donnees(ANumero).NumeroFichierExternePhoto;
         },
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t ANumero) {
           return ASoi.Table<TXiProfesseur>().Donnees(ANumero).Ident;
         },
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t ANumero, TFluxSerialisable* AFlux) {
           // Goes through the base's local list, so the server's own service does the work and
           // finds the external files through the same list.
           ASoi.FLocale->GetProxyParInterface<IServiceProfesseur>()->AffecterPhoto(ANumero, AFlux);
         }},
        {"PERSONNELS",
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t APhoto) {
           TypePersonnel personnel = ASoi.Table<TXiPersonnel>().NouvelArticle();
           personnel.Ident = ++ASoi.FIdent;
           personnel.Nom = "DURAND" + std::to_string(ASoi.FIdent);
           personnel.NumeroFichierExternePhoto = APhoto;
           return ASoi.Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
         },
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t ANumero) {
           return ASoi.Table<TXiPersonnel>().Donnees(ANumero).NumeroFichierExternePhoto;
         },
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t ANumero) {
           return ASoi.Table<TXiPersonnel>().Donnees(ANumero).Ident;
         },
         [](PhotosEnseignantsPersonnelsBase& ASoi, uint32_t ANumero, TFluxSerialisable* AFlux) {
           ASoi.FLocale->GetProxyParInterface<IServicePersonnel>()->AffecterPhoto(ANumero, AFlux);
         }},
    };
  }

  // Adds a row to the table of external files and returns its number, so that a person can start
  // with a photo that exists.
  uint32_t Fichier(const std::string& ANom) {
    return Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, ANom, 0, {}});
  }
  // Takes a view and not a C string, so bytes after a zero are kept as long as the view was given
  // its length.
  static TFluxSerialisable Flux(std::string_view AOctets) { return essai::FluxPhoto(AOctets); }

  TRef<TFichiersCreesEssai> FFichiers = calvane::Creer<TFichiersCreesEssai>();
};

TEST_F(PhotosEnseignantsPersonnelsBase, ANewPhotoReplacesTheOldFileByOneNamedAfterTheIdent) {
  for (const TGenre& genre : Genres()) {
    SCOPED_TRACE(genre.Dossier);
    // Both kinds run on the same base with the same double, so the records of the first must be
    // cleared before the second is counted.
    FFichiers->Crees.clear();
    FFichiers->Supprimes.clear();
    const uint32_t ancien = Fichier(genre.Dossier + "\\ancien" + std::to_string(FIdent) + ".jpg");
    // A row made before gives the rows numbers other than their Idents.
    genre.Nouveau(*this, 0);
    const uint32_t personne = genre.Nouveau(*this, ancien);
    const uint32_t ident = genre.Ident(*this, personne);
    ASSERT_NE(ident, personne) << "the file is named after the Ident, not the row number";
    // The length is given because the third byte is zero: without it the view would end after two
    // bytes, and a cut photo would pass unseen.
    TFluxSerialisable photo = Flux(std::string_view("\xFF\xD8\x00\x4A", 4));

    genre.Affecter(*this, personne, &photo);

    // Exactly one deletion, that of the old file. The new one must not appear here.
    EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{ancien});
    ASSERT_EQ(FFichiers->Crees.size(), 1u);
    // The name is made of the folder, a backslash, the Ident and the extension: a teacher whose
    // Ident is 57 gets ENSEIGNANTS\57.jpg.
    EXPECT_EQ(FFichiers->Crees[0].Nom, genre.Dossier + "\\" + std::to_string(ident) + ".jpg");
    EXPECT_EQ(FFichiers->Crees[0].Genre, 10u);
    EXPECT_EQ(FFichiers->Crees[0].Octets, std::string("\xFF\xD8\x00\x4A", 4));
    EXPECT_EQ(genre.Photo(*this, personne), FFichiers->Crees[0].Numero);

    // 4242 is no row of either table. The call must return without an exception and without
    // creating a file, so the count stays at 1.
    genre.Affecter(*this, 4242, &photo);
    EXPECT_EQ(FFichiers->Crees.size(), 1u) << "a missing row gets nothing";
  }
}

TEST_F(PhotosEnseignantsPersonnelsBase, ARefusedFileLeavesTheRowWithItsPhoto) {
  for (const TGenre& genre : Genres()) {
    SCOPED_TRACE(genre.Dossier);
    const uint32_t ancien = Fichier(genre.Dossier + "\\garde" + std::to_string(FIdent) + ".jpg");
    const uint32_t personne = genre.Nouveau(*this, ancien);
    TFluxSerialisable photo = Flux("jpg");
    // The refusal covers this one call and is lifted at once, so that the second kind starts from
    // a double that accepts files.
    FFichiers->Refuser = true;
    EXPECT_ANY_THROW(genre.Affecter(*this, personne, &photo));
    FFichiers->Refuser = false;
    EXPECT_EQ(genre.Photo(*this, personne), ancien) << "the row and the new file go together";
    // A replacement deletes the old file first, so its row must also be found again after the
    // refusal. Otherwise the person would keep the number of a file that is gone.
    EXPECT_TRUE(Table<TXiFichierExterne>().ArticleExiste(ancien));
  }
}

TEST_F(PhotosEnseignantsPersonnelsBase, WithoutTheExternalFilesTheRowKeepsNoPhoto) {
  // Takes away the double that the constructor put in the list, so the services find no external
  // files service.
  FLocale->SetProxy(IServiceFichierExterne::IID, nullptr);
  for (const TGenre& genre : Genres()) {
    SCOPED_TRACE(genre.Dossier);
    // The person starts with a photo, so the 0 read at the end comes from the call and not from an
    // empty start.
    const uint32_t personne =
        genre.Nouveau(*this, Fichier(genre.Dossier + "\\sans" + std::to_string(FIdent) + ".jpg"));
    TFluxSerialisable photo = Flux("jpg");
    genre.Affecter(*this, personne, &photo);
    EXPECT_EQ(genre.Photo(*this, personne), 0u);
  }
}

// A peer calls the teachers' service: the photo crosses the call as a stream of its bytes.
TEST_F(PhotosEnseignantsPersonnelsBase, APeersPhotoReachesTheFileAsItsBytes) {
  EnregistrerClassesExceptionSerialisable();
  const TGenre enseignants = Genres()[0];
  // Moves the row numbers away from the Idents, as a call that mixed the two up could otherwise
  // succeed by chance.
  enseignants.Nouveau(*this, 0);
  const uint32_t professeur = enseignants.Nouveau(*this, 0);
  // The call goes through a generic proxy whose invoker works on the base's own list. The photo is
  // thus serialised and read back as for a distant peer, with no network involved.
  const TRef<TProxyGeneriqueServiceInvocable> pair =
      TProxyGeneriqueServiceInvocable::De<IServiceProfesseur>(false, 10);
  pair->SetInvocateur(calvane::Creer<TInvocateurLocal>(*FLocale, 10));
  const TRef<IServiceProfesseur> distant =
      Interroger<IServiceProfesseur>(TRef<IInterface>(pair.get()));
  ASSERT_TRUE(distant);
  // 300 bytes that run from 0 to 255 and then from 0 to 43. Every byte value is present, zero
  // included, and the length is beyond what one byte can hold.
  std::string octets(300, '\0');
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i);
  TFluxSerialisable photo = Flux(octets);

  // A peer names the teacher by his Ident, which the base's proxy turns back into his row.
  ASSERT_NE(enseignants.Ident(*this, professeur), professeur);
  distant->AffecterPhoto(enseignants.Ident(*this, professeur), &photo);

  ASSERT_EQ(FFichiers->Crees.size(), 1u);
  // Compares the whole content, so a stream cut at a zero byte or altered on the way would fail.
  EXPECT_EQ(FFichiers->Crees[0].Octets, octets);
  // Read by row number although the call was made with the Ident, which shows that the right
  // teacher received the file.
  EXPECT_EQ(enseignants.Photo(*this, professeur), FFichiers->Crees[0].Numero);
  EXPECT_EQ(photo.Size(), 300) << "the caller keeps his stream";
}

}  // namespace
}  // namespace calvane
