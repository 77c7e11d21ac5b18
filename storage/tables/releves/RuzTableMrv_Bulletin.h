#pragma once

// The stored form of the report-card models ("BULLETIN"), the readers of
// bases before 21 and before 22, the converter that moves the footer styles
// of those bases to the current block order, and the fixed model "Standard".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

class TXiEnteteCP;

// The footer blocks before the internship block.
enum TypeBlocsPiedDeBulletinMRVAvant22 : uint8_t {
  BPB_VieScolaireMRVAvant22,
  BPB_OrientationMRVAvant22,
  BPB_CertificatMRVAvant22,
  BPB_CompetenceMRVAvant22,
  BPB_AppreciationCDCMRVAvant22,
  BPB_CommentaireMRVAvant22,
  BPB_SignataireMRVAvant22,
  BPB_BulletinDeClasseMRVAvant22
};
BOOST_DESCRIBE_ENUM(TypeBlocsPiedDeBulletinMRVAvant22, BPB_VieScolaireMRVAvant22,
                    BPB_OrientationMRVAvant22, BPB_CertificatMRVAvant22, BPB_CompetenceMRVAvant22,
                    BPB_AppreciationCDCMRVAvant22, BPB_CommentaireMRVAvant22,
                    BPB_SignataireMRVAvant22, BPB_BulletinDeClasseMRVAvant22)

using TypeRuzParamEsthetiqueBulletinMrvAvant22 =
    TTableauParEnum<TypeBlocsPiedDeBulletinMRVAvant22, TypeEsthetiqueBulletin>;

// Each record in levels, as the row: identity, body, signatories and footer.
struct TypeRuzBulletinIdentite {
  CALVANE_CHAMPS_BULLETIN_IDENTITE
  bool AfficherVilleEtabPrecedent = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletinIdentite, (),
                      (CALVANE_NOMS_BULLETIN_IDENTITE, AfficherVilleEtabPrecedent))

struct TypeRuzBulletinCorps : TypeRuzBulletinIdentite {
  CALVANE_CHAMPS_BULLETIN_CORPS
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletinCorps, (TypeRuzBulletinIdentite),
                      (CALVANE_NOMS_BULLETIN_CORPS))

struct TypeRuzBulletin : TypeRuzBulletinCorps {
  CALVANE_CHAMPS_BULLETIN_ITEMS
  CALVANE_CHAMPS_BULLETIN_SIGNATAIRE
  TypeParamEsthetiqueBulletin EsthetiqueBulletin;
  CALVANE_CHAMPS_BULLETIN_COSIGNATAIRE
  uint32_t IdentEntete = 0;
  CALVANE_CHAMPS_BULLETIN_STAGES
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletin, (TypeRuzBulletinCorps),
                      (CALVANE_NOMS_BULLETIN_ITEMS, CALVANE_NOMS_BULLETIN_SIGNATAIRE,
                       EsthetiqueBulletin, CALVANE_NOMS_BULLETIN_COSIGNATAIRE, IdentEntete,
                       CALVANE_NOMS_BULLETIN_STAGES))

// The models before 22 and before 21: no town of the previous school, eight
// footer blocks.
struct TypeRuzBulletinIdentiteAvant22 {
  CALVANE_CHAMPS_BULLETIN_IDENTITE
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletinIdentiteAvant22, (), (CALVANE_NOMS_BULLETIN_IDENTITE))

struct TypeRuzBulletinCorpsAvant22 : TypeRuzBulletinIdentiteAvant22 {
  CALVANE_CHAMPS_BULLETIN_CORPS
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletinCorpsAvant22, (TypeRuzBulletinIdentiteAvant22),
                      (CALVANE_NOMS_BULLETIN_CORPS))

struct TypeRuzBulletinAvant22_0_0 : TypeRuzBulletinCorpsAvant22 {
  CALVANE_CHAMPS_BULLETIN_ITEMS
  CALVANE_CHAMPS_BULLETIN_SIGNATAIRE
  TypeRuzParamEsthetiqueBulletinMrvAvant22 EsthetiqueBulletin;
  CALVANE_CHAMPS_BULLETIN_COSIGNATAIRE
  uint32_t IdentEntete = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletinAvant22_0_0, (TypeRuzBulletinCorpsAvant22),
                      (CALVANE_NOMS_BULLETIN_ITEMS, CALVANE_NOMS_BULLETIN_SIGNATAIRE,
                       EsthetiqueBulletin, CALVANE_NOMS_BULLETIN_COSIGNATAIRE, IdentEntete))

struct TypeRuzBulletinAvant21_0_0 : TypeRuzBulletinCorpsAvant22 {
  CALVANE_CHAMPS_BULLETIN_SIGNATAIRE
  TypeRuzParamEsthetiqueBulletinMrvAvant22 EsthetiqueBulletin;
};
BOOST_DESCRIBE_STRUCT(TypeRuzBulletinAvant21_0_0, (TypeRuzBulletinCorpsAvant22),
                      (CALVANE_NOMS_BULLETIN_SIGNATAIRE, EsthetiqueBulletin))

class TRuzBulletin : public TRuzXiMrvType<TXiBulletin, TypeRuzBulletin> {
  CALVANE_CLASSE(TRuzBulletin, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzBulletin& ARuz, TypeBulletin& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeBulletin& AArticle, TypeRuzBulletin& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzBulletinAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiBulletin, TypeRuzBulletinAvant22_0_0> {
  CALVANE_CLASSE(TRuzBulletinAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzBulletinAvant22_0_0& ARuz, TypeBulletin& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzBulletinAvant21_0_0
    : public TRuzXiMrvTypeAncien<TXiBulletin, TypeRuzBulletinAvant21_0_0> {
  CALVANE_CLASSE(TRuzBulletinAvant21_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzBulletinAvant21_0_0& ARuz, TypeBulletin& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Moves the footer styles of the models of a base before 22 to the current
// block order. The report-card services are not in this program yet: the
// models are written on the table itself; the first failure ends the run.
class TConvertisseurTypeBlocsPiedDeBulletinMRVAvant22 : public TObjetInterfacable,
                                                        public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurTypeBlocsPiedDeBulletinMRVAvant22, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurTypeBlocsPiedDeBulletinMRVAvant22(TRuzBaseMrv& ABase) : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TRuzBaseMrv& FBase;
};

// The fixed model "Standard". A missing model is created through ABase's
// report-card service when the base lists one, on the table itself otherwise.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiaux {
 public:
  // AEntetes: the base's letterheads, whose principal one a new standard model takes (its
  // stored form requires one); their fixed row is ensured before the models'.
  explicit TGestionnaireArticlesInitiauxBulletin(TXiBulletin& ATable,
                                                 TXiEnteteCP* AEntetes = nullptr,
                                                 const TBaseXi* ABase = nullptr)
      : FTable(ATable), FEntetes(AEntetes), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  TXiBulletin& FTable;
  TXiEnteteCP* FEntetes;
  const TBaseXi* FBase;
};

inline constexpr const char* kNomConvertisseurBulletin = "C_Cvt_TypeBlocsPiedDeBulletinMRVAvant22";

// The table is read by the base's version, given the manager of its default rows, converted after
// reading.
TRuzXi* InstancierTableStockee(const TXiBulletin*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// The label of the fixed model and the principal teacher's appraisal label
// that older models get.
std::string LibelleBulletinStandard();
std::string LibelleAvisGeneralProfPrincipal();

// Declares the unit's resource texts.
void EnregistrerRuzTableMrv_Bulletin();

}  // namespace calvane
