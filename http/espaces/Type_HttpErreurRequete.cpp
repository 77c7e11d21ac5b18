/*
 * Turns a request error code into its name by looking it up in a table indexed by the code's
 * value.
 */
#include "http/espaces/Type_HttpErreurRequete.h"

#include <array>

namespace calvane {

std::string NomErreurRequete(TypeHttpErreurRequete AErreur) {
  // The order must follow the enumeration: HttpErreurRequete_PageExpiree_1 has value 10 and is
  // entry 10. The size must grow with it too: an array larger than its list ends in null pointers,
  // from which no string may be built.
  static constexpr std::array<const char*, 25> KNoms = {
      "",
      "HttpErreurRequete_Publication",
      "HttpErreurRequete_ModeExclusif",
      "HttpErreurRequete_FichierAltere",
      "HttpErreurRequete_AccesRefuse",
      "HttpErreurRequete_ToutesLesSessionsOccupees",
      "HttpErreurRequete_AccesProxy",
      "HttpErreurRequete_BlackList",
      "HttpErreurRequete_Identification",
      "HttpErreurRequete_Authentification",
      "HttpErreurRequete_PageExpiree_1",
      "HttpErreurRequete_PageExpiree_2",
      "HttpErreurRequete_PageExpiree_3",
      "HttpErreurRequete_PageExpiree_4",
      "HttpErreurRequete_PageExpiree_5",
      "HttpErreurRequete_PageExpiree_6",
      "HttpErreurRequete_PageExpiree_7",
      "HttpErreurRequete_PageExpiree_8",
      "HttpErreurRequete_PageExpiree_9",
      "HttpErreurRequete_PageExpiree_10",
      "HttpErreurRequete_CryptageCALVANEcas",
      "HttpErreurRequete_PieceJointeRefuse",
      "HttpErreurRequete_ChiffrementRessourceIncorrect",
      "HttpErreurRequete_Exception",
      "HttpErreurRequete_EspacePublication",
  };
  size_t rang = static_cast<size_t>(AErreur);
  // A value above 24, possible when a raw byte is converted, gives the same empty name as
  // HttpErreurRequete_Aucune.
  return rang < KNoms.size() ? KNoms[rang] : "";
}

}  // namespace calvane
