/*
 * Converts forecast services between file and memory, and settles the link from a service to its
 * father, which points into the same table. While a base file is read the father may not be there
 * yet: RuzVersArticle notes its Ident, ApresCreationArticleLu pairs it with the new row's number,
 * and TerminerLectureTable fills in the fathers at the end. These three share FIdentPereAttendu
 * and FPeresAttendus and rely on that order. Separately, ApresModification writes a changed father
 * a second time through the table.
 */
#include "storage/tables/previsionnel/RuzTableMrv_ServicePrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzServicePrevisionnel::RuzVersArticle(const TypeRuzServicePrevisionnel& ARuz,
                                             TypeServicePrevisionnel& AArticle, uint8_t AMode,
                                             TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  // Cleared for each row, so that a father noted for a row that was then not created cannot be
  // attached to the next one.
  FIdentPereAttendu = 0;
  AArticle.Ident = ARuz.Ident;
  AArticle.EstPere = ARuz.EstPere;
  AArticle.EstRegroupement = ARuz.EstRegroupement;
  AArticle.Desactive = ARuz.Desactive;
  AArticle.NombreDeFils = ARuz.NombreDeFils;
  AArticle.NumeroAlignementMatiere =
      IdentVersNumero(base.TableDeClasse<TXiAlignementMatierePrevisionnel>(),
                      ARuz.IdentAlignementMatiere, false, AErreur);
  AArticle.NumeroDiscipline =
      IdentVersNumero(base.TableDeClasse<TXiDiscipline>(), ARuz.IdentDiscipline, false, AErreur);
  AArticle.NumeroClassePrev =
      IdentVersNumero(base.TableDeClasse<TXiClassePrev>(), ARuz.IdentClassePrev, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  // A base file lists the services in any order, and a top-level service is
  // its own father: a father not read yet is given at the end of the table.
  if (AMode == kModeLecture && base.Etat(TRuzBase::kEtatLectureDonnees) &&
      ARuz.IdentServicePere != 0 && Table() && Table()->NumeroDIdent(ARuz.IdentServicePere) == 0) {
    // For example, a row names the father with Ident 40 before 40 is read: NumeroDIdent(40) gives
    // 0, so the number stays 0 for now and 40 is kept. A service that is its own father comes here
    // too, as its own row is not in the table yet.
    AArticle.NumeroServicePere = 0;
    FIdentPereAttendu = ARuz.IdentServicePere;
  } else {
    AArticle.NumeroServicePere = IdentVersNumero(Table(), ARuz.IdentServicePere, false, AErreur);
  }
  AArticle.Effectif = ARuz.Effectif;
  AArticle.DureeClasse = ARuz.DureeClasse;
  AArticle.DureeDedoublee = ARuz.DureeDedoublee;
  AArticle.DureeReduite = ARuz.DureeReduite;
  AArticle.NumeroPonderation =
      IdentVersNumero(base.TableDeClasse<TXiPonderation>(), ARuz.IdentPonderation, false, AErreur);
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

void TRuzServicePrevisionnel::ArticleVersRuz(const TypeServicePrevisionnel& AArticle,
                                             TypeRuzServicePrevisionnel& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.EstPere = AArticle.EstPere;
  ARuz.EstRegroupement = AArticle.EstRegroupement;
  ARuz.Desactive = AArticle.Desactive;
  ARuz.NombreDeFils = AArticle.NombreDeFils;
  ARuz.IdentAlignementMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiAlignementMatierePrevisionnel>(),
                      AArticle.NumeroAlignementMatiere, false, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableDeClasse<TXiDiscipline>(),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.IdentClassePrev = NumeroVersIdent(base.TableDeClasse<TXiClassePrev>(),
                                         AArticle.NumeroClassePrev, true, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentServicePere = NumeroVersIdent(Table(), AArticle.NumeroServicePere, false, AErreur);
  ARuz.Effectif = AArticle.Effectif;
  ARuz.DureeClasse = AArticle.DureeClasse;
  ARuz.DureeDedoublee = AArticle.DureeDedoublee;
  ARuz.DureeReduite = AArticle.DureeReduite;
  ARuz.IdentPonderation = NumeroVersIdent(base.TableDeClasse<TXiPonderation>(),
                                          AArticle.NumeroPonderation, false, AErreur);
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

void TRuzServicePrevisionnel::ApresCreationArticleLu(const TypeRuzServicePrevisionnel&,
                                                     uint32_t ANumero, TRef<IErreur>&,
                                                     const TypeServicePrevisionnel&) {
  // The row's number is not known during the conversion, so the pair is made here: the son's
  // number first, then the father's Ident.
  if (FIdentPereAttendu != 0) FPeresAttendus.emplace_back(ANumero, FIdentPereAttendu);
  FIdentPereAttendu = 0;
}

void TRuzServicePrevisionnel::TerminerLectureTable(TRef<IErreur>& AErreur) {
  std::vector<std::pair<uint32_t, uint32_t>> attendus;
  // The swap empties the member before any row is touched, so a later reading starts without
  // leftover pairs even if an exception leaves the loop.
  attendus.swap(FPeresAttendus);
  FIdentPereAttendu = 0;
  for (const auto& [numero, identPere] : attendus) {
    if (!Table() || !Table()->ArticleExiste(numero)) continue;
    const uint32_t pere = IdentVersNumero(Table(), identPere, false, AErreur);
    // A father that is still not found leaves the service with the 0 set in RuzVersArticle.
    if (pere == 0) continue;
    TypeServicePrevisionnel service = Table()->Donnees(numero);
    service.NumeroServicePere = pere;
    // Naming TCustomXi bypasses any Modifier that the service table defines itself, unlike the
    // call in ApresModification.
    Table()->TCustomXi::Modifier(numero, &service);
  }
  TRuzXiMrvType::TerminerLectureTable(AErreur);
}

void TRuzServicePrevisionnel::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TRuzXiMrvType::ApresModification(AModification, ANumero);
  // The base class has been told of the change before this test, so it hears of both writes. The
  // flag is not tied to a number: while father 7 is being rewritten, a nested call for 7 or for
  // another row stops here.
  if (AModification == kSuppression || FReecriture || !Table()) return;
  TypeServicePrevisionnel service;
  if (!Table()->LireArticleSiExistant(ANumero, service) || !service.EstPere) return;
  // The second write comes back here: it must not start a third.
  FReecriture = true;
  try {
    Table()->Modifier(ANumero, service);
  } catch (...) {
    // Without this reset, an exception would leave the flag set and later changes to fathers would
    // no longer be rewritten.
    FReecriture = false;
    throw;
  }
  FReecriture = false;
}

}  // namespace calvane
