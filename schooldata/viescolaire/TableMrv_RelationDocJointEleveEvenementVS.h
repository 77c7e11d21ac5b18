/*
 * Declares the kinds of event a document can be attached to, the row linking the two, and the
 * table that searches those rows. Kind and number travel together through the methods that name an
 * event, because a number has meaning only within its kind.
 */
#pragma once

// The documents attached to pupils' school-life events: a document and the
// event, found in the table of the event's kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiDocJointEleve;

// Values follow the order of the list from 0, so GEVS_Punition is 3 and GEVS_MemoEleve is 9.
// Inserting a kind in the middle would shift the later values, and with them the meaning of any
// number already stored.
enum TypeGenreEvenementVS : uint8_t {
  GEVS_DossierVS,
  GEVS_Stage,
  GEVS_SuiviStage,
  GEVS_Punition,
  GEVS_Sanction,
  GEVS_Dispense,
  GEVS_OrientationEleve,
  GEVS_AbsenceEleve,
  GEVS_Retard,
  GEVS_MemoEleve
};
BOOST_DESCRIBE_ENUM(TypeGenreEvenementVS, GEVS_DossierVS, GEVS_Stage, GEVS_SuiviStage,
                    GEVS_Punition, GEVS_Sanction, GEVS_Dispense, GEVS_OrientationEleve,
                    GEVS_AbsenceEleve, GEVS_Retard, GEVS_MemoEleve)

struct TypeRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEleve = 0;
  // The default is a real kind, not an empty mark, so a key that compares this field must set it.
  TypeGenreEvenementVS GenreEvenementVS = GEVS_DossierVS;
  // Event 12 of kind GEVS_Stage and event 12 of kind GEVS_Punition are different events.
  uint32_t NumeroEvenementVS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDocJointEleveEvenementVS, (),
                      (Ident, NumeroDocJointEleve, GenreEvenementVS, NumeroEvenementVS))

class TXiRelationDocJointEleveEvenementVS : public TXiMrv<TypeRelationDocJointEleveEvenementVS> {
  CALVANE_CLASSE(TXiRelationDocJointEleveEvenementVS, TXiMrv<TypeRelationDocJointEleveEvenementVS>)

 public:
  static std::unique_ptr<TXiRelationDocJointEleveEvenementVS> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationDocJointEleveEvenementVS(TXiDocJointEleve& ADocuments);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ADocJoint, TypeGenreEvenementVS AGenre, uint32_t AEvenement);
  std::vector<uint32_t> RelationsDEvenement(TypeGenreEvenementVS AGenre, uint32_t AEvenement);
  // By kind, then event.
  std::vector<uint32_t> RelationsDeDocument(uint32_t ADocJoint);
  std::vector<uint32_t> RelationsDeDocumentEtGenre(uint32_t ADocJoint, TypeGenreEvenementVS AGenre);

 private:
  TXiDocJointEleve& FDocuments;
  TIndex* FIndexDocument;
  TIndex* FIndexEvenement;
};

}  // namespace calvane
