#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzXiTrans.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

class TBaseXiUTI;
class TRuzBaseUTI;

// A stored record field by field, in declaration order: nested records and
// fixed arrays element by element, Booleans as one byte, every other value
// as the formatter writes it (strings and dynamic arrays with their count).
void EcrireEnregistrement(IFormatter& AFormateur, const void* AValeur, const TInfoType& AType);
void LireEnregistrement(IFormatter& AFormateur, void* AValeur, const TInfoType& AType);

// The stored tables of the users base. Each also writes a state block: the
// marker 16909060, the number of rows, then the entries of the tables that
// carry run-time state.
class TRuzXiBaseUtilisateurs : public TRuzXiTrans {
  CALVANE_CLASSE(TRuzXiBaseUtilisateurs, TRuzXiTrans)

 public:
  static constexpr int32_t kMarqueurEtats = 16909060;  // 01020304

  TRuzXiBaseUtilisateurs(TRuzBaseUTI& ABase, std::string ANom, TXiClientServeur_* AXi);

  TRuzBaseUTI& GetBaseUTI() const { return FBaseUTI; }
  TBaseXiUTI& BaseUTI() const;

  virtual void EcrireEtats(IFormatter& AFormateur);
  // Raises Exception "décalage" for a wrong marker, "décalage entre nombre
  // d'articles" when the count is not the table's; then the entries.
  virtual void LireEtats(IFormatter& AFormateur);

 private:
  TRuzBaseUTI& FBaseUTI;
};

// The stored table of rows T kept in the stored record TRuz, written field by
// field from the record's description. A concrete table converts between
// the two (references travel as Idents).
template <class TXi, class TRuz>
class TRuzXiBaseUtilisateursType : public TRuzXiBaseUtilisateurs {
 public:
  using T = typename TXi::TypeArticle;

  TRuzXiBaseUtilisateursType(TRuzBaseUTI& ABase, std::string ANom, TXi* AXi)
      : TRuzXiBaseUtilisateurs(ABase, std::move(ANom), AXi), FTable(AXi) {}

  const TRuz& LigneStockee() const { return FRuz; }

 protected:
  virtual void DeserialiserArticle(const TRuz& ARuzArticle, T& AXiArticle, TRef<IErreur>& AErreur,
                                   bool ACommande) = 0;
  virtual void SerialiserArticle(const T& AXiArticle, TRuz& ARuzArticle, TRef<IErreur>& AErreur,
                                 uint32_t ANumero, bool ACommande) = 0;

  void EcrireLigne(IFormatter& AFormateur) override {
    EcrireEnregistrement(AFormateur, &FRuz, InfoType<TRuz>());
  }
  void LireLigne(IFormatter& AFormateur) override {
    FRuz = TRuz{};
    LireEnregistrement(AFormateur, &FRuz, InfoType<TRuz>());
  }
  void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>& AErreur, uint8_t) override {
    AErreur.Reset();
    DeserialiserArticle(FRuz, *static_cast<T*>(AArticle), AErreur, false);
  }
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>& AErreur,
                               uint32_t ANumero) override {
    AErreur.Reset();
    FRuz = TRuz{};
    SerialiserArticle(*static_cast<const T*>(AArticle), FRuz, AErreur, ANumero, false);
  }
  uint32_t IdentLigneLue() const override {
    if constexpr (requires { static_cast<uint32_t>(FRuz.Ident); })
      return static_cast<uint32_t>(FRuz.Ident);
    else
      return 0;
  }

  TXi* FTable;
  TRuz FRuz{};
};

}  // namespace calvane
