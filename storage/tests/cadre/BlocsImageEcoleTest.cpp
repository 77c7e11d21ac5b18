// The blocks of a school base image as the server writes and reads them:
// the class name each DATA block carries, and what a read that stops inside
// a block reports.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "foundation/tests/OctetsEssai.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImageDemo;

const TypeVersion kVersionBlocsImage{24, 0, 5, 17};

class BlocsImageEcole : public testing::Test {
 protected:
  BlocsImageEcole() { EnregistrerStockageScolaire(); }

  // The image of a small demo school.
  Octets ImageDemo() {
    essai::TEcoleDemoEssai demo(1, 4);
    TBaseEtImageDemo source(*demo.FBase, kVersionBlocsImage);
    return source.Ecrire();
  }
  // The load report of AImage read into a fresh base, with the whole error
  // tree of a read that raised.
  std::string Lire(const Octets& AImage) {
    auto base = CreerBaseXi<TBaseXiMrv>();
    TBaseEtImageDemo cible(*base, kVersionBlocsImage);
    TMemoryStream flux;
    flux.Write(AImage.data(), static_cast<int64_t>(AImage.size()));
    flux.SetPosition(0);
    TBinaryFormatter binaire(flux);
    const TClasseRuzFormatter* classe =
        cible.Ruz->GetListeFormatters()->ClassePourFormateur(binaire, "");
    if (!classe) return "format inconnu";
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    TRef<IErreur> erreur;
    try {
      cible.Ruz->LireBase(*formateur, erreur);
    } catch (EResultat& e) {
      return std::string(e.what()) + " : " + essai::Messages(Interroger<IErreur>(e.GetResultat()));
    }
    return essai::Messages(erreur);
  }
  // The position of the first row's canary in the DATA block of ANom.
  static size_t PremierCanary(const Octets& AImage, const std::string& ANom) {
    const std::string octets(Vue(AImage));
    const size_t debut = octets.find(std::string(Vue(Chaine("DATA") + Chaine(ANom))));
    if (debut == std::string::npos) return debut;
    size_t position = debut + 8 + 4 + ANom.size();
    int32_t classe = 0;
    std::memcpy(&classe, octets.data() + position, 4);
    // The class name, the block's size, then the table's 8-byte head.
    return position + 4 + static_cast<size_t>(classe) + 4 + 8;
  }
};

// The holder of the parameter records is written under its school class.
TEST_F(BlocsImageEcole, TheParameterHolderIsWrittenUnderItsSchoolClassName) {
  const std::string octets(Vue(ImageDemo()));
  EXPECT_NE(octets.find(std::string(Vue(Chaine("DATA") + Chaine("PARAMBASE") +
                                        Chaine("TRuzDonneeParametresBaseMrv") + Entier(0)))),
            std::string::npos);
  EXPECT_EQ(octets.find(std::string(Vue(Chaine("TRuzDonneeParametresBase")))), std::string::npos);
}

// A block whose read stops on a fault of its own, before the end of its
// bytes, reports that fault: the size check that follows would only say
// that the block was not read to its end.
TEST_F(BlocsImageEcole, ABlockStoppedByABadCanaryReportsTheCanary) {
  const Octets image = ImageDemo();
  ASSERT_EQ(Lire(image), "");
  for (const char* nom : {"ELEVE", "CLASSE", "ABSENCEELEVE"}) {
    Octets abimee = image;
    const size_t canary = PremierCanary(abimee, nom);
    ASSERT_LT(canary + 4, abimee.size()) << nom;
    ASSERT_EQ(Octets(abimee.begin() + canary, abimee.begin() + canary + 4),
              (Octets{'A', 'r', 'T', 'i'}))
        << nom;
    abimee[canary + 1] = 'X';
    const std::string rapport = Lire(abimee);
    EXPECT_NE(rapport.find(std::string(nom) + " - Canary article non vérifié (décalage ?)"),
              std::string::npos)
        << rapport;
    EXPECT_EQ(rapport.find("Différence de taille"), std::string::npos) << rapport;
  }
}

}  // namespace
}  // namespace calvane
