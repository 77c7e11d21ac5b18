/*
 * Declares a row made of a number and a label, and the table that holds such rows; the table adds
 * only a constructor, so searches go through its base class.
 */
#pragma once

// Ready-made comments of the orientation opinions.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeCommentaireOrientation {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeCommentaireOrientation, (), (Ident, Libelle))

class TXiCommentaireOrientation : public TXiMrv<TypeCommentaireOrientation> {
  CALVANE_CLASSE(TXiCommentaireOrientation, TXiMrv<TypeCommentaireOrientation>)

 public:
  TXiCommentaireOrientation();
};

}  // namespace calvane
