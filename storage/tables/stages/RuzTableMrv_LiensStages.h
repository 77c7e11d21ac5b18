/*
 * Describes each link table as a plain record plus a class that converts it to rows. Where nothing
 * needs special handling the class is generic and works from the described members; the older
 * tutor and teacher formats and the session link declare their own conversions. The
 * InstancierTableStockee overloads choose between two formats when a base is opened, whereas the
 * RuzDeTable overloads tie a table to a single stored class by type.
 */
#pragma once

// The stored forms of the internship links: tutors and teachers of an
// internship (older bases have neither rank nor, for teachers, an
// assessment), the groups and classes of a session, the grading periods.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Both references are held as stored identifiers, not row numbers, and stand at 0 until they are
// set.
struct TypeRuzRelationStageMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentMaitreDeStage = 0;
  std::string Appreciation;
  // The one column that the record for bases before 21 lacks.
  int32_t OrdreHierarchique = 0;
};
// A new field has to be added to this list as well as to the struct, or code that walks the
// description will not see it.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStageMaitreDeStage, (),
                      (Ident, IdentStage, IdentMaitreDeStage, Appreciation, OrdreHierarchique))

class TRuzRelationStageMaitreDeStage
    : public TRuzXiMrvGenerique<TXiRelationStageMaitreDeStage, TypeRuzRelationStageMaitreDeStage> {
  CALVANE_CLASSE(TRuzRelationStageMaitreDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Must keep matching the tutor links of bases before 21: a new column belongs in the current
// record only.
struct TypeRuzRelationStageMaitreDeStageCVLAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentMaitreDeStage = 0;
  std::string Appreciation;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStageMaitreDeStageCVLAvant21_0_0, (),
                      (Ident, IdentStage, IdentMaitreDeStage, Appreciation))

// Before 21: no rank.
class TRuzRelationStageMaitreDeStageCVLAvant21_0_0
    : public TRuzXiMrvTypeAncien<TXiRelationStageMaitreDeStage,
                                 TypeRuzRelationStageMaitreDeStageCVLAvant21_0_0> {
  CALVANE_CLASSE(TRuzRelationStageMaitreDeStageCVLAvant21_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Only the reading direction is overridden here. The assessment is carried over as it stands and
  // the rank becomes 0.
  void RuzVersArticle(const TypeRuzRelationStageMaitreDeStageCVLAvant21_0_0& ARuz,
                      TypeRelationStageMaitreDeStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationStageMaitreDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// The rank comes before the assessment here, the reverse of the tutor record, and the description
// below follows this order.
struct TypeRuzRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  std::string Appreciation;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStageProfesseur, (),
                      (Ident, IdentStage, IdentProfesseur, OrdreHierarchique, Appreciation))

class TRuzRelationStageProfesseur
    : public TRuzXiMrvGenerique<TXiRelationStageProfesseur, TypeRuzRelationStageProfesseur> {
  CALVANE_CLASSE(TRuzRelationStageProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Two columns shorter than the current teacher record, and fixed for the same reason as the older
// tutor record.
struct TypeRuzRelationStageProfesseurCVLAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStageProfesseurCVLAvant21_0_0, (),
                      (Ident, IdentStage, IdentProfesseur))

// Before 21: neither rank nor assessment.
class TRuzRelationStageProfesseurCVLAvant21_0_0
    : public TRuzXiMrvTypeAncien<TXiRelationStageProfesseur,
                                 TypeRuzRelationStageProfesseurCVLAvant21_0_0> {
  CALVANE_CLASSE(TRuzRelationStageProfesseurCVLAvant21_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Fills both columns the record lacks, with rank 0 and an empty assessment, after resolving the
  // internship and the teacher.
  void RuzVersArticle(const TypeRuzRelationStageProfesseurCVLAvant21_0_0& ARuz,
                      TypeRelationStageProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationStageProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// IdentRessource has no meaning alone: GenreRessource tells whether it names a group or a class.
// The two must be set and converted together, which the class below does in its own overrides.
struct TypeRuzRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t IdentSessionDeStage = 0;
  // Not a kind that a session accepts, so a record left at its default doesn't pass for a valid
  // group or class link.
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t IdentRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSessionDeStageRessource, (),
                      (Ident, IdentSessionDeStage, GenreRessource, IdentRessource))

class TRuzRelationSessionDeStageRessource
    : public TRuzXiMrvType<TXiRelationSessionDeStageRessource,
                           TypeRuzRelationSessionDeStageRessource> {
  CALVANE_CLASSE(TRuzRelationSessionDeStageRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSessionDeStageRessource& ARuz,
                      TypeRelationSessionDeStageRessource& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // The stored identifier comes from the row's own Ident; AMode and ANumero play no part in the
  // result.
  void ArticleVersRuz(const TypeRelationSessionDeStageRessource& AArticle,
                      TypeRuzRelationSessionDeStageRessource& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// There is a single format for this table, so the table's type is enough to name the stored class
// and the base's version is not consulted.
TRuzRelationSessionDeStageRessource RuzDeTable(const TXiRelationSessionDeStageRessource*);

// A bare link of two identifiers with no data of its own, which the generic conversion covers
// without an override.
struct TypeRuzRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStagePeriodeNotation, (),
                      (Ident, IdentStage, IdentPeriodeNotation))

class TRuzRelationStagePeriodeNotation
    : public TRuzXiMrvGenerique<TXiRelationStagePeriodeNotation,
                                TypeRuzRelationStagePeriodeNotation> {
  CALVANE_CLASSE(TRuzRelationStagePeriodeNotation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationStagePeriodeNotation RuzDeTable(const TXiRelationStagePeriodeNotation*);

// Declares the resource texts of these tables.
void EnregistrerRuzTableMrv_LiensStages();

}  // namespace calvane
