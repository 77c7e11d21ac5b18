// Every service made from a descriptor, walked from the one list: its descriptor names the
// interface's operations in slot order, and what travels as rows (and the slots and modes of
// the interface) is the reviewed list committed beside the tests.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/ServicesLiens.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

std::string Modes(const TParametreTable& AParametre) {
  std::string modes;
  if (AParametre.Modes.Contient(mpEntrant)) modes += "E";
  if (AParametre.Modes.Contient(mpSortant)) modes += "S";
  if (AParametre.Modes.Contient(mpParReference)) modes += "R";
  return modes;
}

class RegistreServicesLiens : public testing::Test {
 protected:
  RegistreServicesLiens() { EnregistrerServicesLiens(); }
  ~RegistreServicesLiens() override { FListe.Vider(); }

  essai::TBaseXiMrvEssai FEssai;
  // The image gives the base its transactions.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
};

TEST_F(RegistreServicesLiens, EachDescriptorNamesTheInterfacesOperationsInSlotOrder) {
  size_t nombre = 0;
  TServicesLiensMrv::PourChaque([&]<class S>() {
    ++nombre;
    const TDescripteurServiceLien& descripteur = S::DescripteurStatique();
    const TTableServiceInvocable& table = descripteur.Interface();
    ASSERT_EQ(table.Methodes.size(), descripteur.Operations.size() + 3) << descripteur.Classe;
    for (size_t i = 0; i < descripteur.Operations.size(); ++i)
      EXPECT_EQ(table.Methodes[i + 3].Nom, descripteur.Operations[i].Nom) << descripteur.Classe;
    for (const TOperationLien& operation : descripteur.Operations)
      if (operation.Forme == TypeFormeStandard::Tableau)
        EXPECT_NO_THROW(descripteur.Operation(operation.Unitaire)) << operation.Nom;
  });
  EXPECT_EQ(DescripteursServicesLiens().size(), nombre) << "each descriptor registered once";
}

TEST_F(RegistreServicesLiens, SlotsModesAndRowsAsReviewed) {
  std::ostringstream lu;
  TServicesLiensMrv::PourChaque([&]<class S>() {
    // The declarations of a service that cannot be made raise here.
    TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
    const TDescripteurServiceLien& descripteur = S::DescripteurStatique();
    const TTableServiceInvocable& table = descripteur.Interface();
    lu << descripteur.Classe << ' ' << table.Nom << ' ' << table.Guid.Texte() << " 10\n";
    for (size_t slot = 3; slot < table.Methodes.size(); ++slot) {
      lu << "  " << slot << ' ' << table.Methodes[slot].Nom << '(';
      for (const TParametreTable& parametre : table.Methodes[slot].Parametres)
        lu << ' ' << parametre.Nom << ':' << Modes(parametre) << '@' << parametre.Offset;
      lu << " )\n";
    }
    for (const std::string& ligne : DeclarationsDescripteur(descripteur, *FEssai.FBase))
      lu << "  " << ligne << '\n';
  });
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/services_liens.txt");
  ASSERT_TRUE(fichier);
  std::stringstream attendu;
  attendu << fichier.rdbuf();
  EXPECT_EQ(lu.str(), attendu.str());
  // What was found, to be reviewed and copied over the file after a change.
  if (lu.str() != attendu.str()) std::ofstream("services_liens.txt.lu") << lu.str();
}

}  // namespace
}  // namespace calvane
