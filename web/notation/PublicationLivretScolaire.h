#pragma once

// Whether the families see a pupil's school booklet, read the same way by its page and by its
// PDF: the report card of the class's closing term (the third term, the second semester or the
// year, by the class's rhythm) opens it, from its publication date on. A class without settings
// for that term holds nothing back.

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXiMrv;

// The message that the booklet of the class AClasse is not yet given, empty when it is; the
// moment AMaintenant is read as its day clamped into the school year.
std::string MessagePublicationLivretScolaire(TBaseXiMrv& ABase, uint32_t AClasse,
                                             TDateTime AMaintenant);

}  // namespace calvane
