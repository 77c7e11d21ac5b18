/*
 * Indexes the specialities by orientation and label and by sector, and runs the searches on them.
 * One index serves both the exact search by orientation and label and the list for a whole
 * orientation, depending on how many columns are compared.
 */
#include "schooldata/orientation/TableMrv_Specialite.h"

#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSpecialite::TXiSpecialite(TXiOrientation& AOrientations, TXiSecteurDActivite& ASecteurs)
    : FOrientations(AOrientations), FSecteurs(ASecteurs) {
  FIndexOrientationLibelle = CreerIndex(true, {"NumeroOrientation", "Libelle"});
  FIndexSecteur = CreerIndex(false, {"NumeroSecteurDActivite"});
}

void TXiSpecialite::DeclarerReferencements() {
  DeclarerReferencement("NumeroOrientation", &FOrientations, false);
  // True because a speciality may have no sector, in step with the false in the header's
  // TReference.
  DeclarerReferencement("NumeroSecteurDActivite", &FSecteurs, true);
}

uint32_t TXiSpecialite::SpecialiteDOrientationEtLibelle(uint32_t ANumeroOrientation,
                                                        const std::string& ALibelle) {
  TypeSpecialite cle;
  cle.NumeroOrientation = ANumeroOrientation;
  cle.Libelle = ALibelle;
  return FIndexOrientationLibelle->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiSpecialite::SpecialitesDOrientation(uint32_t ANumeroOrientation) {
  TypeSpecialite cle;
  cle.NumeroOrientation = ANumeroOrientation;
  // Only the orientation is compared; the label, second in the index, sets the order of the
  // result.
  return FIndexOrientationLibelle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSpecialite::SpecialitesDeSecteur(uint32_t ANumeroSecteurDActivite) {
  TypeSpecialite cle;
  cle.NumeroSecteurDActivite = ANumeroSecteurDActivite;
  // This index has a single column, so there is no leading part to choose.
  return FIndexSecteur->NumerosPourCle(cle);
}

std::unique_ptr<TXiSpecialite> TXiSpecialite::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSpecialite>(TableDeBase<TXiOrientation>(ABase),
                                     TableDeBase<TXiSecteurDActivite>(ABase));
}

}  // namespace calvane
