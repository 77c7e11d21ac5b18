#pragma once

// The stored form of the teachers' progressions ("PROGRESSION"). Bases before
// 23 did not store whether a progression is public; this product's bases
// before 21 had no progressions at all, and get the default ones once read.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzProgressionAvant23 {
  uint32_t Ident = 0;
  std::string Titre;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  std::string ReferenceBO;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProgressionAvant23, (),
                      (Ident, Titre, IdentNiveau, IdentMatiere, ReferenceBO))

struct TypeRuzProgression : TypeRuzProgressionAvant23 {
  bool EstPublic = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProgression, (TypeRuzProgressionAvant23), (EstPublic))

class TRuzProgression : public TRuzXiMrvType<TXiProgression, TypeRuzProgression> {
  CALVANE_CLASSE(TRuzProgression, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzProgression& ARuz, TypeProgression& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeProgression& AArticle, TypeRuzProgression& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Older progressions are not public.
class TRuzProgressionAvant23
    : public TRuzXiMrvTypeAncien<TXiProgression, TypeRuzProgressionAvant23> {
  CALVANE_CLASSE(TRuzProgressionAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzProgressionAvant23& ARuz, TypeProgression& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Once the whole base is read, asks the progression service for the default
// progression of every teaching service. A failure leaves the progressions as
// read and is not reported.
class TConvertisseurCreationProgressionParDefautAvant21 : public TObjetInterfacable,
                                                          public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurCreationProgressionParDefautAvant21, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  static constexpr const char* kNom = "CreationProgressionParDefautAvant21";

  explicit TConvertisseurCreationProgressionParDefautAvant21(TBaseXi& ABase) : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TBaseXi& FBase;
};

TRuzXi* InstancierTableStockee(const TXiProgression*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
