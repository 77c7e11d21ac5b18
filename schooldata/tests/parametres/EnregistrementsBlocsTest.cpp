/*
 * Writes all the blocks of a base as one run of named records, reads that image into a second base
 * and expects the same bytes when it is written again. Each base is paired with a dictionary of
 * stored records, one per block that has a record name. Attaching those names in reverse order
 * gives a base that must refuse the image.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/RuzParametresBase.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

using essai::TBaseBlocsEssai;
using essai::TListeFormatsEssai;

class TRuzBaseBlocsEssai : public TRuzBaseTrans {
  CALVANE_CLASSE(TRuzBaseBlocsEssai, TRuzBaseTrans)

 public:
  TRuzBaseBlocsEssai() : TRuzBaseTrans(0, Creer<TListeFormatsEssai>(), TypeVersion{1}, 0) {}
  // Changes sent to the transaction base are dropped; these tests look at streams alone.
  void ModifierParametre(const std::string&, int32_t, const TypeTableauParametres&) override {}
};

// A school base whose blocks are attached to their stored records.
struct TBaseStockee {
  explicit TBaseStockee(bool AOrdreInverse = false) {
    Base = CreerBaseXi<TBaseBlocsEssai>();
    TBlocsParametresMrv::Reinitialiser(*Base);
    std::vector<std::string_view> noms;
    for (const auto& bloc : Base->Parametres())
      noms.push_back(NomEnregistrementBloc(bloc->Classe().Nom));
    // Blocks keep their order while the names are turned round, so block 0 receives the name of
    // the last block and so on.
    if (AOrdreInverse) std::reverse(noms.begin(), noms.end());
    for (size_t i = 0; i < noms.size(); ++i)
      if (!noms[i].empty())
        Enregistrements->AjouterRuzParametresBase(CreerPossede<TRuzParametresBase>(
            *Ruz, Base->Parametres()[i].get(), std::string(noms[i])));
  }
  // The records were given raw pointers to the blocks, and Base is destroyed before
  // Enregistrements, so they are detached first. Looking them up by name also works after a
  // reversal, because the set of names is the same.
  ~TBaseStockee() {
    for (const auto& bloc : Base->Parametres())
      if (auto* e =
              Enregistrements->GetParametre(std::string(NomEnregistrementBloc(bloc->Classe().Nom))))
        e->Detacher();
  }
  std::string Ecrire() {
    TMemoryStream flux;
    TBinaryFormatter f(flux);
    for (const auto& bloc : Base->Parametres()) Serialiser(TFSElements::Format(), bloc.get(), f);
    return std::string(flux.Octets());
  }
  void Lire(const std::string& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter f(flux);
    // The image carries no block index that this loop consults: the reading order must match the
    // order used by Ecrire.
    for (const auto& bloc : Base->Parametres())
      Deserialiser(TFSPersistanceParametresBase::Format(), bloc.get(), f);
  }

  // Members are destroyed in reverse order: the blocks, then the records, then the transaction
  // base that the records were built on.
  std::unique_ptr<TRuzBaseBlocsEssai> Ruz = CreerPossede<TRuzBaseBlocsEssai>();
  std::unique_ptr<TDictionnaireRuzParametresBase> Enregistrements =
      std::make_unique<TDictionnaireRuzParametresBase>();
  std::unique_ptr<TBaseBlocsEssai> Base;
};

class EnregistrementsBlocs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }
};

TEST_F(EnregistrementsBlocs, ABaseImageOfOneRecordPerBlockLoadsWhole) {
  TBaseStockee source;
  // The reference cast throws std::bad_cast if position 14 no longer holds the label block, for
  // instance after a change in the creation order.
  dynamic_cast<TParametresLibelle&>(*source.Base->Parametres()[14]).SetLibelleSemaineA("Semaine A");
  const std::string image = source.Ecrire();
  // Each stored record starts with its name.
  EXPECT_EQ(image.substr(0, 7), std::string("\x03\x00\x00\x00"
                                            "ABS",
                                            7));

  TBaseStockee cible;
  cible.Lire(image);
  EXPECT_EQ(dynamic_cast<TParametresLibelle&>(*cible.Base->Parametres()[14]).GetLibelleSemaineA(),
            "Semaine A");
  EXPECT_EQ(cible.Ecrire(), image);
}

TEST_F(EnregistrementsBlocs, AMisnamedRecordIsRefused) {
  TBaseStockee source;
  // The target's records carry reversed names, so the names read from the image do not match them.
  TBaseStockee cible(true);
  try {
    cible.Lire(source.Ecrire());
    ADD_FAILURE();
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Nom de paramètres de base incorrect (décalage ?)");
  }
}

}  // namespace
}  // namespace calvane
