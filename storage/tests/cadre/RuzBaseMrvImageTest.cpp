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
  std::unique_ptr<essai::TBaseMrvEssai> Base = CreerBaseXi<essai::TBaseMrvEssai>();
  std::unique_ptr<TRuzBaseMrv> Ruz;
};

// The names of the DATA blocks of an image, in order.
std::vector<std::string> NomsBlocsImage(const Octets& AOctets) {
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(28 + 48);
  TBinaryFormatter formateur(flux);
  std::string texte;
  int32_t taille = 0;
  formateur.LireString(texte);
  formateur.LireInteger(taille);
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
  EXPECT_EQ(flux.Position(), flux.Size());
}

}  // namespace
}  // namespace calvane
