/*
 * Returns an account's login either deciphered or as a fixed mask; the masked path does not read
 * the record, so it cannot raise a deciphering error.
 */
#include "schooldata/visu/RequetesVisu_Authentifiant.h"

#include "schooldata/contacts/TableMrv_Authentifiant.h"

namespace calvane {

std::string TRequetesVisuAuthentifiant::Login(const TypeAuthentifiant& AAuthentifiant,
                                              bool AVisible) {
  return AVisible ? LoginEnClair(AAuthentifiant) : std::string("*****");
}

std::string TRequetesVisuAuthentifiant::LoginEnClair(const TypeAuthentifiant& AAuthentifiant) {
  return AAuthentifiant.Login.EnClair();
}

}  // namespace calvane
