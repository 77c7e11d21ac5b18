/*
 * Ties head offices to their contact record and their insurance company, and makes indexes by
 * name, by insurer and by contact record. CreerDansBase takes the two referenced tables from the
 * base and hands them to the constructor.
 */
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"

#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiSiegeSocial::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordonnees", &FCoordonneess, true);
  DeclarerReferencement("NumeroCompagnieAssurance", &FCompagnieAssurances, true);
}

std::unique_ptr<TXiSiegeSocial> TXiSiegeSocial::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSiegeSocial>(TableDeBase<TXiCoordonnees>(ABase),
                                      TableDeBase<TXiCompagnieAssurance>(ABase));
}

TXiSiegeSocial::TXiSiegeSocial(TXiCoordonnees& ACoordonneess,
                               TXiCompagnieAssurance& ACompagnieAssurances)
    : FCoordonneess(ACoordonneess), FCompagnieAssurances(ACompagnieAssurances) {
  // The results are not kept in fields, as no method of this class searches through them.
  CreerIndex(false, {"Nom"});
  CreerIndex(false, {"NumeroCompagnieAssurance"});
  CreerIndex(false, {"NumeroCoordonnees"});
}

}  // namespace calvane
