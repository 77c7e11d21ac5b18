#pragma once

// The e-mail templates: a subject and a text for one kind of mailing.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/courriers/TableCP_MailType.h"

namespace calvane {

// The school base's e-mail templates.
class TXiMailType : public TXiMailTypeCP {
  CALVANE_CLASSE(TXiMailType, TXiMailTypeCP)
};

// The integer stored in _Categorie; a value beyond the enumeration raises
// ERangeError "Valeur hors limites".
int32_t ValeurCategorie(TypeCategorieModeleMail ACategorie);

}  // namespace calvane
