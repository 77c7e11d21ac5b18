// The blocks of a school base image as the server writes and reads them:
// the class name each DATA block carries, and what a read that stops inside
// a block reports.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/serialisation/FluxFenetre.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/cadre/FormateurBlocImage.h"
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

// The position of the 4-byte size of the DATA block of ANom.
size_t PositionTailleBloc(const Octets& AImage, const std::string& ANom) {
  const std::string octets(Vue(AImage));
  const size_t debut = octets.find(std::string(Vue(Chaine("DATA") + Chaine(ANom))));
  if (debut == std::string::npos) return debut;
  const size_t position = debut + 8 + 4 + ANom.size();
  int32_t classe = 0;
  std::memcpy(&classe, octets.data() + position, 4);
  return position + 4 + static_cast<size_t>(classe);
}

// A table of one row far longer than the window its block is read through reads back whole.
TEST_F(BlocsImageEcole, ABlockOfOneRowLongerThanItsWindowReadsBack) {
  essai::TEcoleDemoEssai demo(1, 0);
  const std::string nom(TFluxFenetre::kTailleFenetre * 2 + 3, 'n');
  demo.NouvelEleve(nom);
  TBaseEtImageDemo source(*demo.FBase, kVersionBlocsImage);
  const Octets image = source.Ecrire();
  auto base = CreerBaseXi<TBaseXiMrv>();
  TBaseEtImageDemo cible(*base, kVersionBlocsImage);
  ASSERT_EQ(cible.Lire(image), "");
  auto& eleves = TableDeBase<TXiEleve>(*base);
  ASSERT_EQ(eleves.NombreArticles(), 1u);
  EXPECT_EQ(std::string_view(eleves.Donnees(*eleves.begin()).Nom), nom);
  EXPECT_EQ(cible.Bloc("ELEVE"), source.Bloc("ELEVE"));
}

// A block whose size cuts its last row, read through windows refilled several times over, stops at
// its end and says so, though the next block's bytes follow: the rows are not read into them.
TEST_F(BlocsImageEcole, ARowCutByItsBlocksEndIsRefusedAfterSeveralWindows) {
  essai::TEcoleDemoEssai demo(8, 30);
  TBaseEtImageDemo source(*demo.FBase, kVersionBlocsImage);
  const Octets image = source.Ecrire();
  ASSERT_EQ(Lire(image), "");
  ASSERT_GT(source.Bloc("ELEVE").size(), 2 * TFluxFenetre::kTailleFenetre);
  const size_t taille = PositionTailleBloc(image, "ELEVE");
  ASSERT_LT(taille + 4, image.size());
  for (const int32_t retire : {1, 3, 40}) {
    SCOPED_TRACE(retire);
    Octets coupe = image;
    int32_t declaree = 0;
    std::memcpy(&declaree, coupe.data() + taille, 4);
    declaree -= retire;
    std::memcpy(coupe.data() + taille, &declaree, 4);
    const std::string rapport = Lire(coupe);
    EXPECT_NE(rapport.find("Différence de taille écrite et lue de la netdonnee ELEVE"),
              std::string::npos)
        << rapport;
  }
}

// A row kept raw, as a command or a remote call carries it, is its own bytes when its table
// reads it through a window, also where the rows run across the window's end: the table steps
// back to the row's start to take them.
TEST_F(BlocsImageEcole, ARawRowReadThroughAWindowIsItsOwnBytes) {
  essai::TEcoleDemoEssai demo(1, 6);
  demo.NouvelEleve(std::string(3000, 'n'));
  TBaseEtImageDemo source(*demo.FBase, kVersionBlocsImage);
  auto* table = dynamic_cast<TRuzXiClientServeur_*>(source.Ruz->GetRuzDonneeParNom("ELEVE"));
  ASSERT_NE(table, nullptr);
  std::vector<std::string> lignes;
  std::string bloc;
  for (uint32_t numero : *table->GetXi()) {
    uint32_t ident = 0;
    std::string ligne;
    ASSERT_TRUE(table->LireArticleSerialise(numero, ident, ligne));
    lignes.push_back(ligne);
    bloc += ligne;
  }
  ASSERT_EQ(lignes.size(), 7u);
  for (const size_t taille :
       {size_t{16}, size_t{100}, size_t{1000}, TFluxFenetre::kTailleFenetre}) {
    SCOPED_TRACE(taille);
    TCustomMemoryStream flux(bloc);
    TFluxFenetre fenetre(flux, static_cast<int64_t>(bloc.size()), taille);
    TFormateurBlocImage formateur(fenetre, TypeEncodage::UTF8);
    for (const std::string& ligne : lignes) {
      fenetre.DebutLigne();
      EXPECT_EQ(table->LireLigneBrute(formateur), ligne);
    }
    EXPECT_EQ(fenetre.Restant(), 0);
  }
}

}  // namespace
}  // namespace calvane
