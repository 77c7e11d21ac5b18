#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// Writes what the web spaces show of the documents a pupil's record keeps, and the largest
// document the school accepts. Main thread only; reads the loaded base.
class TUtilitaireHttpFichiersExternes : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpFichiersExternes, TConteneurHttp)

 public:
  using TConteneurHttp::TConteneurHttp;

  // One "PieceJointe" (kind = the document's nature) per document of the pupil linked to that
  // event, in the order of the pupil's documents.
  void AjouterDocumentsDEvenement(const TNoeudXml& AParent, uint32_t AEleve, uint32_t AEvenement,
                                  TypeGenreEvenementVS AGenreEvenement) const;
  // "ListeDJEleve" with every document of the pupil: whether it is linked to an event of the
  // kind, its creation date, how many events it is linked to, and the kind asked.
  void AjouterListeDocumentsEleve(const TNoeudXml& AParent, uint32_t AEleve,
                                  TypeGenreEvenementVS AGenreEvenement) const;

  // The Cardinal value "TailleMaxDocJoint": the school's largest attached document × 1000,
  // truncated toward zero (never negative).
  void AjouterTailleMaxDocJoint(boost::json::object& AParent) const;
  // The same as a Cardinal value child of an XML page.
  void AjouterTailleMaxDocJoint(const TNoeudXml& AParent) const;

  // "ListeCorriges": each assignment of the service or of its sub-services (of the grading
  // period, as principal or secondary period, when one is given) that has a correction file,
  // once, under its correction's label. An assignment linked but missing raises as its table
  // does.
  void AjouterListeCorriges(const TNoeudXml& AParent, uint32_t AService, uint32_t APeriode) const;
};

}  // namespace calvane
