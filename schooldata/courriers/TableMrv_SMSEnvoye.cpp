/*
 * Builds the indexes of the SMS sent, declares the template and the persons each one points to,
 * and finds them by PNSMID, template, recipient or person concerned. Searches fill the key fields
 * of a blank row and query the index made of those fields. The PNSMID search gives a single
 * number, the others a list.
 */
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"

#include "schooldata/courriers/ReferencementGenreIndividu.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSMSEnvoye::TXiSMSEnvoye(TXiSMSType& AModeles) : FModeles(AModeles) {
  // The one index here that requires distinct keys, so a PNSMID leads to one SMS at most.
  FIndexPNSMID = CreerIndex(true, {"PNSMID"});
  CreerIndex(false, {"DateEnvoi"});
  CreerIndex(false, {"CodeStatut", "Erreur"});
  CreerIndex(false, {"_GenreDestinataire", "DateEnvoi"});
  CreerIndex(false, {"_GenreDestinataire", "NumeroDestinataire"});
  CreerIndex(false, {"ProduitEnvoyeur", "DateEnvoi"});
  // Reverses the fields of the recipient index above, putting the person before the kind.
  FIndexDestinataire = CreerIndex(false, {"NumeroDestinataire", "_GenreDestinataire"});
  FIndexCible = CreerIndex(false, {"NumeroCible", "_GenreCible"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiSMSEnvoye::DeclarerReferencements() {
  DeclarerReferencement("NumeroSMSType", &FModeles, true);
  // Recipient and person concerned are declared separately, each number with its own kind field,
  // because they may belong to different tables.
  DeclarerReferencementGenreIndividu(*this, "_GenreDestinataire", "NumeroDestinataire");
  DeclarerReferencementGenreIndividu(*this, "_GenreCible", "NumeroCible");
}

uint32_t TXiSMSEnvoye::NumeroDePNSMID(const std::string& APNSMID) {
  TypeSMSEnvoyeCP cle;
  cle.PNSMID = APNSMID;
  // Gives 0 when no SMS bears that PNSMID, so test the result before reading a row with it.
  return FIndexPNSMID->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosDeSMSType(uint32_t ANumeroSMSType) {
  TypeSMSEnvoyeCP cle;
  cle.NumeroSMSType = ANumeroSMSType;
  return FIndexSMSType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosDeDestinataire(uint32_t ANumeroDestinataire,
                                                          TypeGenreIndividu AGenre) {
  TypeSMSEnvoyeCP cle;
  cle.NumeroDestinataire = ANumeroDestinataire;
  cle._GenreDestinataire = static_cast<int32_t>(AGenre);
  // Both fields are compared, so a pupil and a guardian who share the number 12 do not get each
  // other's SMS.
  return FIndexDestinataire->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosDeCible(uint32_t ANumeroCible,
                                                   TypeGenreIndividu AGenre) {
  TypeSMSEnvoyeCP cle;
  cle.NumeroCible = ANumeroCible;
  // The row stores kinds as plain integers, so the key needs the ordinal: GI_Eleve is searched as
  // 2.
  cle._GenreCible = static_cast<int32_t>(AGenre);
  return FIndexCible->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiSMSEnvoye> TXiSMSEnvoye::CreerDansBase(TBaseXi& ABase) {
  // The template table must come from the same base, since NumeroSMSType is declared as a
  // reference to its rows.
  return CreerPossede<TXiSMSEnvoye>(TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
