#pragma once

// A stored table of older bases whose rows make no row of an in-memory table
// of their own: each row read is handed to TraiterLigne (turned into rows of
// another table, or given to a converter). Read only.

#include <cstdint>
#include <string>

#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

template <class TRuz>
class TRuzXiMrvSansTable : public TRuzXiMrv {
 public:
  using TypeRuzX = TRuz;

  TRuzXiMrvSansTable(TRuzBaseMrv& ABase, const std::string& ANom,
                     const TypeVersion& APremiereVersion)
      : TRuzXiMrv(ABase, ANom, APremiereVersion, nullptr),
        FSerialiseur(TSerialiseurArticle::De<TRuz>()) {}

  const TSerialiseurArticle& SerialiseurRuz() const override { return FSerialiseur; }

  // Also open to the tests of each table.
  void Traiter(const TRuz& ARuz, uint8_t AMode, TRef<IErreur>& AErreur) {
    AErreur.Reset();
    if (AMode == kModeSuppression) return;
    TraiterLigne(ARuz, AMode, AErreur);
  }

 protected:
  virtual void TraiterLigne(const TRuz& ARuz, uint8_t AMode, TRef<IErreur>& AErreur) = 0;

  void LireLigne(IFormatter& AFormateur) override {
    FRuz = TRuz{};
    FSerialiseur.Lire(AFormateur, &FRuz);
  }
  void EcrireLigne(IFormatter&) override { LeverEcritureImpossible(TCustomRuzDonnee::GetNom()); }
  void RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) override {
    AIdent = 0;
    Traiter(FRuz, kModeLecture, AErreur);
  }
  void ConvertirRuzVersArticle(void*, TRef<IErreur>&, uint8_t) override {}
  void ConvertirArticleVersRuz(const void*, TRef<IErreur>&, uint32_t) override {
    LeverEcritureImpossible(TCustomRuzDonnee::GetNom());
  }

 private:
  const TSerialiseurArticle& FSerialiseur;
  TRuz FRuz{};
};

// Registers such a table when the version read is not below APremiereVersion.
template <class R>
R* AjouterTableSansXi(TRuzBaseMrv& ARuzBase, const TypeVersion& APremiereVersion,
                      const std::string& ANom) {
  return ARuzBase.DeclarerRuzTable<R>(APremiereVersion, nullptr, ARuzBase, ANom, APremiereVersion);
}

}  // namespace calvane
