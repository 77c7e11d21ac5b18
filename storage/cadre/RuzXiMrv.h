#pragma once

// The stored tables of the school base. A table's stored class derives from
// TRuzXiMrvType (its current stored record) or TRuzXiMrvTypeAncien (an older
// record, read only) and converts between the stored record, which refers to
// rows by their Idents, and the in-memory row, which holds row numbers.
//
//   class TRuzX : public TRuzXiMrvType<TXiX, TypeRuzX> {
//     void RuzVersArticle(const TypeRuzX&, TypeX&, uint8_t, TRef<IErreur>&) override;
//     void ArticleVersRuz(const TypeX&, TypeRuzX&, uint8_t, uint32_t, TRef<IErreur>&) override;
//   };

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/basestockee/RuzXiTrans.h"
#include "foundation/objet/RemiseANeuf.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/SerialiseurArticle.h"

namespace calvane {

// An older stored format cannot be written.
[[noreturn]] void LeverEcritureImpossible(const std::string& ANomTable);

class TRuzXiMrv : public TRuzXiTrans {
  CALVANE_CLASSE(TRuzXiMrv, TRuzXiTrans)

 public:
  // Mode of a conversion: a row read or a replayed creation, a replayed
  // modification, a deletion (nothing is converted).
  static constexpr uint8_t kModeLecture = 0;
  static constexpr uint8_t kModeModification = 1;
  static constexpr uint8_t kModeSuppression = 2;

  TRuzXiMrv(TRuzBaseMrv& ABase, const std::string& ANom, const TypeVersion& APremiereVersion,
            TXiClientServeur_* AXi);

  TRuzBaseMrv& RuzBaseMrv() const { return FRuzBaseMrv; }
  TBaseXi& BaseXiMrv() const { return FRuzBaseMrv.BaseXi(); }
  const TypeVersion& PremiereVersion() const { return FPremiereVersion; }
  // The serialiser of the stored record this table reads.
  virtual const TSerialiseurArticle& SerialiseurRuz() const = 0;

  // The references the row declares beside it (field, target table), as the
  // shared conversion maps them.
  struct TReferenceArticle {
    std::string Champ;
    TXiClientServeur_* Cible = nullptr;
  };
  const std::vector<TReferenceArticle>& ReferencesDeclareesArticle() const {
    return FReferencesArticle;
  }
  void AjouterReferenceDeclareeArticle(TReferenceArticle AReference) {
    FReferencesArticle.push_back(std::move(AReference));
  }

  // The row number of the row of ATable that carries AIdent (ATable may be
  // null: the referenced table does not exist). A zero Ident of an optional
  // reference gives 0 silently; otherwise a missing row gives the default
  // when one is allowed, else 0 and an error added to AErreur.
  uint32_t IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                           TRef<IErreur>& AErreur, bool AUtiliserDefaut = false,
                           uint32_t ADefaut = 0) const {
    // Most references of a read's rows are optional and empty: they cost no call.
    if (AIdent == 0 && !AObligatoire) return 0;
    return IdentVersNumeroCherche(ATable, AIdent, AObligatoire, AErreur, AUtiliserDefaut, ADefaut);
  }
  uint32_t NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                           TRef<IErreur>& AErreur, bool AUtiliserDefaut = false,
                           uint32_t ADefaut = 0) const;

  // A reference whose table depends on a kind field: the kind indexes the
  // tables associated with ATypeGenre in the school base, up to ADernierGenre.
  // A kind beyond it gives 0 and an error with ADetail; otherwise the ident
  // is mapped in the kind's table as a required reference.
  uint32_t IdentVersNumeroSelonGenre(const TInfoType* ATypeGenre, int64_t AGenre,
                                     int64_t ADernierGenre, uint32_t AIdent,
                                     std::string_view ADetail, TRef<IErreur>& AErreur) const;
  // On writing the kind is taken by its low seven bits.
  uint32_t NumeroVersIdentSelonGenre(const TInfoType* ATypeGenre, uint8_t AGenre,
                                     int64_t ADernierGenre, uint32_t ANumero,
                                     std::string_view ADetail, TRef<IErreur>& AErreur) const;

 protected:
  // After the rows: the table's default rows (with the base's creation-forbidden
  // flag), then the post-table converters registered for its class.
  void LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) override;
  virtual void TerminerLectureTable(TRef<IErreur>& AErreur);

 private:
  uint32_t IdentVersNumeroCherche(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                  TRef<IErreur>& AErreur, bool AUtiliserDefaut,
                                  uint32_t ADefaut) const;

  TRuzBaseMrv& FRuzBaseMrv;
  TypeVersion FPremiereVersion;
  std::vector<TReferenceArticle> FReferencesArticle;
};

namespace detail {

// What the current and the older stored formats share: the record, its
// serialiser built once from its description, the typed conversions.
template <class TXi, class TRuz>
class TRuzXiMrvTypeBase : public TRuzXiMrv {
 public:
  using TypeX = typename TXi::TypeArticle;
  using TypeRuzX = TRuz;

  TRuzXiMrvTypeBase(TRuzBaseMrv& ABase, const std::string& ANom,
                    const TypeVersion& APremiereVersion, TXi* AXi)
      : TRuzXiMrv(ABase, ANom, APremiereVersion, AXi),
        FTable(AXi),
        FSerialiseur(TSerialiseurArticle::De<TRuz>()) {}

  TXi* Table() const { return FTable; }
  const TSerialiseurArticle& SerialiseurRuz() const override { return FSerialiseur; }

  // The typed conversions, also open to the tests of each table.
  void ConvertirDepuisRuz(const TRuz& ARuz, TypeX& AArticle, uint8_t AMode,
                          TRef<IErreur>& AErreur) {
    AErreur.Reset();
    if (AMode == kModeSuppression) return;
    RuzVersArticle(ARuz, AArticle, AMode, AErreur);
  }

 protected:
  using TRuzXiMrv::ArticleVersRuz;
  using TRuzXiMrv::RuzVersArticle;

  virtual void RuzVersArticle(const TRuz& ARuz, TypeX& AArticle, uint8_t AMode,
                              TRef<IErreur>& AErreur) = 0;
  // After a row read from a base file was created with number ANumero.
  virtual void ApresCreationArticleLu(const TRuz& ARuz, uint32_t ANumero, TRef<IErreur>& AErreur,
                                      const TypeX& AArticle) {
    (void)ARuz;
    (void)ANumero;
    (void)AErreur;
    (void)AArticle;
  }

  void LireLigne(IFormatter& AFormateur) override {
    RemettreANeuf(FRuz);
    FSerialiseur.Lire(AFormateur, &FRuz);
  }
  void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>& AErreur, uint8_t AMode) override {
    ConvertirDepuisRuz(FRuz, *static_cast<TypeX*>(AArticle), AMode, AErreur);
  }
  void ApresCreationArticle(uint32_t ANumero, const void* AArticle,
                            TRef<IErreur>& AErreur) override {
    ApresCreationArticleLu(FRuz, ANumero, AErreur, *static_cast<const TypeX*>(AArticle));
  }
  uint32_t IdentLigneLue() const override {
    if constexpr (requires { static_cast<uint32_t>(FRuz.Ident); })
      return static_cast<uint32_t>(FRuz.Ident);
    else
      return 0;
  }

  TXi* FTable;
  const TSerialiseurArticle& FSerialiseur;
  TRuz FRuz{};
};

}  // namespace detail

// The current stored format of a table: reads and writes.
template <class TXi, class TRuz>
class TRuzXiMrvType : public detail::TRuzXiMrvTypeBase<TXi, TRuz> {
  using TBase = detail::TRuzXiMrvTypeBase<TXi, TRuz>;

 public:
  using TBase::TBase;
  using typename TBase::TypeX;

  void ConvertirVersRuz(const TypeX& AArticle, TRuz& ARuz, uint8_t AMode, uint32_t ANumero,
                        TRef<IErreur>& AErreur) {
    AErreur.Reset();
    ARuz = TRuz{};
    ArticleVersRuz(AArticle, ARuz, AMode, ANumero, AErreur);
  }

 protected:
  using TBase::ArticleVersRuz;
  // ANumero 0 and mode 0 for a row written to a base file; the row's number
  // and mode 1 for a row sent as a modification.
  virtual void ArticleVersRuz(const TypeX& AArticle, TRuz& ARuz, uint8_t AMode, uint32_t ANumero,
                              TRef<IErreur>& AErreur) = 0;

  void EcrireLigne(IFormatter& AFormateur) override {
    this->FSerialiseur.Ecrire(AFormateur, &this->FRuz);
  }
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>& AErreur,
                               uint32_t ANumero) override {
    ConvertirVersRuz(*static_cast<const TypeX*>(AArticle), this->FRuz,
                     ANumero == 0 ? TRuzXiMrv::kModeLecture : TRuzXiMrv::kModeModification, ANumero,
                     AErreur);
  }
};

// An older stored format: read only; a base read through it is written in
// the current format.
template <class TXi, class TRuz>
class TRuzXiMrvTypeAncien : public detail::TRuzXiMrvTypeBase<TXi, TRuz> {
  using TBase = detail::TRuzXiMrvTypeBase<TXi, TRuz>;

 public:
  using TBase::TBase;

 protected:
  void EcrireLigne(IFormatter&) override {
    LeverEcritureImpossible(this->TCustomRuzDonnee::GetNom());
  }
  void ConvertirArticleVersRuz(const void*, TRef<IErreur>&, uint32_t) override {
    LeverEcritureImpossible(this->TCustomRuzDonnee::GetNom());
  }
};

// Declares the resource texts of the stored tables of the school base.
void EnregistrerRuzXiMrv();

}  // namespace calvane
