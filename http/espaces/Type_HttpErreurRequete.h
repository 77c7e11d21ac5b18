#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Session error codes of the function-call protocol of the spaces.
enum class TypeHttpErreurRequete : uint8_t {
  HttpErreurRequete_Aucune,
  HttpErreurRequete_Publication,
  HttpErreurRequete_ModeExclusif,
  HttpErreurRequete_FichierAltere,
  HttpErreurRequete_AccesRefuse,
  HttpErreurRequete_ToutesLesSessionsOccupees,
  HttpErreurRequete_AccesProxy,
  HttpErreurRequete_BlackList,
  HttpErreurRequete_Identification,
  HttpErreurRequete_Authentification,
  HttpErreurRequete_PageExpiree_1,
  HttpErreurRequete_PageExpiree_2,
  HttpErreurRequete_PageExpiree_3,
  HttpErreurRequete_PageExpiree_4,
  HttpErreurRequete_PageExpiree_5,
  HttpErreurRequete_PageExpiree_6,
  HttpErreurRequete_PageExpiree_7,
  HttpErreurRequete_PageExpiree_8,
  HttpErreurRequete_PageExpiree_9,
  HttpErreurRequete_PageExpiree_10,
  HttpErreurRequete_CryptageCALVANEcas,
  HttpErreurRequete_PieceJointeRefuse,
  HttpErreurRequete_ChiffrementRessourceIncorrect,
  HttpErreurRequete_Exception,
  HttpErreurRequete_EspacePublication,
};

// The value's name, as the tracking record keeps it; empty for HttpErreurRequete_Aucune.
std::string NomErreurRequete(TypeHttpErreurRequete AErreur);

}  // namespace calvane
