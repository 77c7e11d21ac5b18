/*
 * Converts the per-period settings of grading services between the stored record and the in-memory
 * row, for three stored formats. InstancierTableStockee chooses the class from the base's version.
 * Each reader passes its record to one shared function, which sees it as the oldest format, then
 * adds the ECTS fields its own format has. Writing is defined for the current format and lists all
 * the fields.
 */
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationService.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Every format's common fields; the row's later fields keep their value.
void LireRelationPeriodeNotationService(
    const TRuzXiMrv& ATable, const TypeRuzRelationPeriodeNotationServiceAvant21_0_0& ARuz,
    TypeRelationPeriodeNotationService& AArticle, TRef<IErreur>& AErreur) {
  // The parameter is the oldest record type, from which the two later ones derive, so any of the
  // three binds to it without a copy. Fields added by the later formats are out of reach here and
  // are left to the callers.
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroService =
      ATable.IdentVersNumero(base.TableDeClasse<TXiService>(), ARuz.IdentService, true, AErreur);
  // The period is looked up with false where the service passes true; ArticleVersRuz does the
  // same, and both directions must keep the same flags.
  AArticle.NumeroPeriodeNotation = ATable.IdentVersNumero(
      base.TableDeClasse<TXiPeriodeNotation>(), ARuz.IdentPeriodeNotation, false, AErreur);
  AArticle.PeriodeActive = ARuz.PeriodeActive;
  AArticle.MoyenneParSousMatiere = ARuz.MoyenneParSousMatiere;
  AArticle.AvecBonus = ARuz.AvecBonus;
  AArticle.UniquementNotesSupA10 = ARuz.UniquementNotesSupA10;
  AArticle.RefBulletinSurLaClasse = ARuz.RefBulletinSurLaClasse;
  AArticle.CoefficientService = ARuz.CoefficientService;
  AArticle.CoefficientNoteHaute = ARuz.CoefficientNoteHaute;
  AArticle.CoefficientNoteBasse = ARuz.CoefficientNoteBasse;
  AArticle.Arrondi = ARuz.Arrondi;
  AArticle.ArrondiMoyClasseGroupe = ARuz.ArrondiMoyClasseGroupe;
  AArticle.VolumeHoraire = ARuz.VolumeHoraire;
}

}  // namespace

void TRuzRelationPeriodeNotationService::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationService& ARuz, TypeRelationPeriodeNotationService& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  // ARuz is passed as its base type, so the shared part runs first and the two fields below
  // complete the row.
  LireRelationPeriodeNotationService(*this, ARuz, AArticle, AErreur);
  AArticle.NombreECTS = ARuz.NombreECTS;
  AArticle.SeuilAcquisitionECTS = ARuz.SeuilAcquisitionECTS;
}

void TRuzRelationPeriodeNotationService::ArticleVersRuz(
    const TypeRelationPeriodeNotationService& AArticle, TypeRuzRelationPeriodeNotationService& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  // Nothing is shared with the reading side: a field added to LireRelationPeriodeNotationService
  // must also be added here, or its changes are not stored.
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentService =
      NumeroVersIdent(base.TableDeClasse<TXiService>(), AArticle.NumeroService, true, AErreur);
  ARuz.IdentPeriodeNotation = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                              AArticle.NumeroPeriodeNotation, false, AErreur);
  ARuz.PeriodeActive = AArticle.PeriodeActive;
  ARuz.MoyenneParSousMatiere = AArticle.MoyenneParSousMatiere;
  ARuz.AvecBonus = AArticle.AvecBonus;
  ARuz.UniquementNotesSupA10 = AArticle.UniquementNotesSupA10;
  ARuz.RefBulletinSurLaClasse = AArticle.RefBulletinSurLaClasse;
  ARuz.CoefficientService = AArticle.CoefficientService;
  ARuz.CoefficientNoteHaute = AArticle.CoefficientNoteHaute;
  ARuz.CoefficientNoteBasse = AArticle.CoefficientNoteBasse;
  ARuz.Arrondi = AArticle.Arrondi;
  ARuz.ArrondiMoyClasseGroupe = AArticle.ArrondiMoyClasseGroupe;
  ARuz.VolumeHoraire = AArticle.VolumeHoraire;
  ARuz.NombreECTS = AArticle.NombreECTS;
  ARuz.SeuilAcquisitionECTS = AArticle.SeuilAcquisitionECTS;
}

void TRuzRelationPeriodeNotationServiceAvant24_0_0::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationServiceAvant24_0_0& ARuz,
    TypeRelationPeriodeNotationService& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  LireRelationPeriodeNotationService(*this, ARuz, AArticle, AErreur);
  // The threshold has no stored value in this format, so SeuilAcquisitionECTS keeps what the row
  // held on entry.
  AArticle.NombreECTS = ARuz.NombreECTS;
}

void TRuzRelationPeriodeNotationServiceAvant21_0_0::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationServiceAvant21_0_0& ARuz,
    TypeRelationPeriodeNotationService& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  // Neither the credits nor the threshold is stored in this format; both keep the values the row
  // held on entry.
  LireRelationPeriodeNotationService(*this, ARuz, AArticle, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiRelationPeriodeNotationService*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationPeriodeNotationService;
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The oldest bound must be tested first, since a base at 20 is before 24 as well. With the tests
  // reversed it would be given the format that expects NombreECTS.
  if (VersionAvant(version, TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzRelationPeriodeNotationServiceAvant21_0_0, X>(APremiereVersion,
                                                                                   ANom);
  // Reached from 21 on: a base at 22 stops here, while one at 24 falls through to the current
  // format.
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzRelationPeriodeNotationServiceAvant24_0_0, X>(APremiereVersion,
                                                                                   ANom);
  return ARuzBase.AjouterTable<TRuzRelationPeriodeNotationService, X>(APremiereVersion, ANom);
}

}  // namespace calvane
