/*
 * Writes a complete school base image to memory and checks its bytes, then reads it back into a
 * second base. The school storage is registered first, since the formatter list and the table
 * steps are looked up afterwards. TBaseImageComplete supplies a base with its instantiated image,
 * NomsBlocsImage walks the raw stream without the reader under test, and ImageAvec turns a given
 * list of steps into bytes so that two lists can be compared by their result.
 */
#include <gtest/gtest.h>

#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

struct TBaseImageComplete {
  TBaseImageComplete() {
    Ruz = CreerPossede<TRuzBaseMrv>(*Base, 0, Creer<TListeRuzFormatterClassMrv>(),
                                    TypeVersion{24, 0, 0, 0}, InstanciateursTablesMrv());
    Ruz->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
  }
  ~TBaseImageComplete() { Ruz.reset(); }
  // Declared before Ruz on purpose: this initialiser runs before the constructor's body, which
  // passes *Base to the image, and the base is destroyed after the image that refers to it.
  std::unique_ptr<essai::TBaseMrvEssai> Base = CreerBaseXi<essai::TBaseMrvEssai>();
  std::unique_ptr<TRuzBaseMrv> Ruz;
};

// The names of the DATA blocks of an image, in order.
std::vector<std::string> NomsBlocsImage(const Octets& AOctets) {
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Skips the heads: 4 signature bytes, 4 of product, 4 for the number of version parts and 4 x 4
  // for the parts make 28, followed by the 48-byte base head. The parameter block therefore starts
  // at byte 76.
  flux.SetPosition(28 + 48);
  TBinaryFormatter formateur(flux);
  std::string texte;
  int32_t taille = 0;
  formateur.LireString(texte);
  formateur.LireInteger(taille);
  // The body is jumped over by its announced size, so its content does not matter here.
  flux.SetPosition(flux.Position() + taille);
  std::vector<std::string> noms;
  while (flux.Restant() > 0) {
    formateur.LireString(texte);
    if (texte != "DATA") break;
    formateur.LireString(texte);
    noms.push_back(texte);
    formateur.LireString(texte);
    formateur.LireInteger(taille);
    flux.SetPosition(flux.Position() + taille);
  }
  return noms;
}

TEST(RuzBaseMrvImage, WritesItsDataInRegistrationOrderAndReadsThemBack) {
  EnregistrerStockageScolaire();
  TBaseImageComplete source;
  TMemoryStream flux;
  EcrireImageBase(*source.Ruz, flux);
  const Octets octets = Contenu(flux);
  ASSERT_GT(octets.size(), 76u);
  // These are the first 32 bytes: the 28 of the file head, then the block count that opens the
  // base head. The flags and the identifier that follow are not compared here.
  const Octets tete = Octets{0x53, 0x16, 0x01, 0x03} + Entier(PQS_CALVANE) + Entier(4) +
                      Entier(24) + Entier(0) + Entier(0) + Entier(0) +
                      Entier(source.Ruz->GetNombreDonnees());
  EXPECT_EQ(Octets(octets.begin(), octets.begin() + 32), tete);
  std::vector<std::string> attendus;
  for (TCustomRuzDonnee* donnee : source.Ruz->GetDonneesParEnregistrement())
    attendus.push_back(donnee->GetNom());
  EXPECT_EQ(NomsBlocsImage(octets), attendus);
  EXPECT_EQ(attendus.back(), "NOTIFICATIONS");

  TBaseImageComplete cible;
  flux.SetPosition(0);
  TBinaryFormatter binaire(flux);
  const TClasseRuzFormatter* classe =
      cible.Ruz->GetListeFormatters()->ClassePourFormateur(binaire, "");
  ASSERT_NE(classe, nullptr);
  EXPECT_STREQ(classe->Nom, "TRuzFormatterMrv22");
  std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(cible.Ruz->LireBase(*formateur, erreur)) << essai::Messages(erreur);
  EXPECT_EQ(cible.Ruz->GetIdentifiant(), source.Ruz->GetIdentifiant());
  // Reading must end exactly at the last byte: a block left unread would pass the identifier check
  // but not this one.
  EXPECT_EQ(flux.Position(), flux.Size());
}

// The bytes of a fresh base's image made with AInstanciateurs.
Octets ImageAvec(TInstanciateursTables AInstanciateurs) {
  std::unique_ptr<essai::TBaseMrvEssai> base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto ruz = CreerPossede<TRuzBaseMrv>(*base, 0, Creer<TListeRuzFormatterClassMrv>(),
                                       TypeVersion{24, 0, 0, 0}, std::move(AInstanciateurs));
  ruz->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
  TMemoryStream flux;
  EcrireImageBase(*ruz, flux);
  return Contenu(flux);
}

// Every image of a process holds the one shared list of the school tables' steps, not a copy of
// it, and makes the same image as from a copy of its own.
TEST(RuzBaseMrvImage, MadeFromTheSharedStepsAsFromACopyOfThem) {
  EnregistrerStockageScolaire();
  const TInstanciateursTables partages = InstanciateursTablesMrvPartages();
  EXPECT_EQ(&partages.Liste(), &InstanciateursTablesMrv());
  EXPECT_EQ(&InstanciateursTablesMrvPartages().Liste(), &partages.Liste());
  // The copy is a separate vector, so the holder made from it has a list at another address with
  // the same number of steps.
  const std::vector<TInstanciateurTable> copie = InstanciateursTablesMrv();
  const TInstanciateursTables propres = copie;
  EXPECT_NE(&propres.Liste(), &partages.Liste());
  EXPECT_EQ(propres.Liste().size(), partages.Liste().size());
  const Octets image = ImageAvec(partages);
  ASSERT_GT(image.size(), 76u);
  EXPECT_EQ(image, ImageAvec(copie));
}

}  // namespace
}  // namespace calvane
