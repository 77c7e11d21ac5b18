#pragma once

// The all-fields format of a row record: each field in declaration order, a
// field whose type declares its own serialiser through it, nested records and
// fixed arrays field by field, Booleans as one byte.

#include "foundation/serialisation/Formateur.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

void EcrireArticle(IFormatter& AFormateur, const void* AArticle, const TInfoType& AType);
void LireArticle(IFormatter& AFormateur, void* AArticle, const TInfoType& AType);

}  // namespace calvane
