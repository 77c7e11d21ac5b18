/*
 * Works out which grading periods and assessments the grading context selects, and which settings
 * a class or service keeps for them. ConstruirePeriodeNotationCalcul turns the context's choice
 * and period number into a selection, ReconstruirePeriodeNotationCalcul stores it in the context,
 * and the assessment tests and service settings then read that stored selection, so it must be
 * filled before they run. DevoirDansContexte passes the current assessment down through its links
 * to DevoirDansContexteDuDevoir, which decides link by link. Several functions take their service,
 * assessment or period from a table's current row, which the caller positions first. A period
 * number of 0 means no period.
 */
#include "schooldata/moyennes/PeriodeNotation.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

TXiPeriodeNotation& PeriodesDeNotation(TBaseXi& ABase) {
  return TableDeBase<TXiPeriodeNotation>(ABase);
}

// An index outside 0 to 5 gives 0, so a caller may pass -1 for "no such period" and test the
// number alone. DatesPeriodePourClasse relies on this for a class without a grading cycle.
uint32_t PeriodePredefinieNumero(TBaseXi& ABase, int32_t AIndice) {
  if (AIndice < 0 || AIndice > kIndiceAnnuelle) return 0;
  return PeriodesDeNotation(ABase).GetPeriodePredefinie(
      static_cast<TypePeriodeNotationOfficielle>(AIndice));
}

int32_t IndicePredefini(TBaseXi& ABase, uint32_t APeriode) {
  return PeriodesDeNotation(ABase).IndicePeriodePredefinie(APeriode);
}

// A missing class gives Aucun, for which ListerPeriodesPredefiniesDuGenre returns an empty list,
// so loops over the class's periods simply do nothing.
TypeGenreNotation GenreNotationDeClasse(TBaseXi& ABase, uint32_t AClasse) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  return classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).GenreNotation : Aucun;
}

// The service whose settings say how the service's sub-subjects average: the
// one it (or its subject service) is attached to, else its parent's parent.
uint32_t ServicePorteurDesReglagesDeSousMatiere(TBaseXi& ABase, uint32_t AService) {
  // AService must exist, since its row is read without a test. Its own attachment wins; a service
  // that is not a subject then tries its parent's attachment.
  auto& services = TableDeBase<TXiService>(ABase);
  const TypeService& service = services.Donnees(AService);
  uint32_t rattachement = service.IdentServiceRattachement;
  if (rattachement == 0 && service.GenreService != GS_Matiere) {
    const uint32_t pere = services.GetServicePere(AService);
    if (services.ArticleExiste(pere))
      rattachement = services.Donnees(pere).IdentServiceRattachement;
  }
  // The attachment is kept as an identifier, not as a row number, hence the conversion through
  // NumeroDIdent. With no attachment on either level the settings are those of the service
  // GetServiceDeMatiere returns.
  return rattachement != 0 ? services.NumeroDIdent(rattachement)
                           : services.GetServiceDeMatiere(AService);
}

// The periods whose settings of a class's service count for the context:
// the class's genre's for the whole year, else the context's period.
std::vector<uint32_t> PeriodesDuContextePourClasse(TBaseXi& ABase, uint32_t AClasse) {
  // For the whole year a class in terms yields up to three periods and one in semesters up to two.
  // With another choice the list holds exactly one number, even when that number is 0, so callers
  // must cope with a lookup that finds nothing.
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  if (calcul.ChoixNotation == AnneeComplete)
    return ListerPeriodesPredefiniesDuGenre(ABase, GenreNotationDeClasse(ABase, AClasse));
  return {calcul.NumeroPeriodeNotation};
}

}  // namespace

// Walks the predefined indexes from the genre's first to its last, both included: Semestrielle
// goes through 3 and 4, Annuelle through 5 alone. An index without a period row number is left
// out, so the list can be shorter than the cycle.
std::vector<uint32_t> ListerPeriodesPredefiniesDuGenre(TBaseXi& ABase, TypeGenreNotation AGenre) {
  std::vector<uint32_t> periodes;
  // This test has to come first: PeriodePredefinieDeGenre and PeriodePredefinieFinDeGenre answer
  // with the terms for an unknown genre, so Aucun or Multiple would otherwise list the three
  // terms.
  if (AGenre != Trimestrielle && AGenre != Semestrielle && AGenre != Annuelle) return periodes;
  for (int32_t indice = PeriodePredefinieDeGenre(AGenre);
       indice <= PeriodePredefinieFinDeGenre(AGenre); ++indice)
    if (const uint32_t periode = PeriodePredefinieNumero(ABase, indice))
      periodes.push_back(periode);
  return periodes;
}

// Decided by exclusion: an origin other than the four named here counts as official, so a new kind
// of user or exam period has to be added to the test.
bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(TBaseXi& ABase, uint32_t APeriode) {
  if (!PeriodesDeNotation(ABase).ArticleExiste(APeriode)) return false;
  const TypeOrigineCreationPeriodeNotation origine =
      PeriodesDeNotation(ABase).Donnees(APeriode).OrigineCreation;
  return origine != OCPN_Utilisateur && origine != OCPN_Expl_BacBlanc &&
         origine != OCPN_Expl_BrevetBlanc && origine != OCPN_Expl_HorsPeriode;
}

std::string TPeriodeNotation::StrLibelle(TBaseXi& ABase, uint32_t APeriode) {
  return PeriodesDeNotation(ABase).ArticleExiste(APeriode)
             ? PeriodesDeNotation(ABase).Donnees(APeriode).Libelle
             : std::string();
}

// The choice is coded 1 for the year, then 2, 3 and 4 for the first, second and third period of
// the cycle. Choice 3 gives index 0 + 3 - 2 = 1 for terms, the second term, and 3 + 3 - 2 = 4 for
// semesters, the second semester. A choice that does not exist in the genre gives 0.
uint32_t TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(
    TBaseXi& ABase, TypeGenreNotation AGenre) {
  // The genre indexes the context's array on the next line, so a value past the last genre is
  // turned away first.
  if (AGenre > Multiple) return 0;
  const uint8_t choix = TContexteNotation::Instance().ChoixParNotationParGenre[AGenre];
  switch (choix) {
    case 1:
      return AGenre == Annuelle ? PeriodePredefinieNumero(ABase, kIndiceAnnuelle) : 0;
    case 2:
    case 3:
      if (AGenre == Trimestrielle)
        return PeriodePredefinieNumero(ABase, kIndiceTrimestre1 + choix - 2);
      if (AGenre == Semestrielle)
        return PeriodePredefinieNumero(ABase, kIndiceSemestre1 + choix - 2);
      return 0;
    case 4:
      return AGenre == Trimestrielle ? PeriodePredefinieNumero(ABase, kIndiceTrimestre1 + 2) : 0;
    default:
      return 0;
  }
}

// Inverse of ConvertChoixParNotationEnNumeroPeriode, with the same coding: the third term has
// index 2 and gives 4, the second semester has index 4 and gives 4 - 3 + 2 = 3, the year gives 1.
// The two functions must change together, as must the "+ 2" comparisons in
// DevoirDansPeriodeDesTables.
uint8_t TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(TBaseXi& ABase,
                                                                           uint32_t APeriode) {
  const int32_t indice = IndicePredefini(ABase, APeriode);
  switch (PeriodesDeNotation(ABase).GenreNotation(APeriode)) {
    case Trimestrielle:
      return indice <= 2 ? static_cast<uint8_t>(indice + 2) : 0;
    case Semestrielle:
      return indice == kIndiceSemestre1 || indice == kIndiceSemestre2
                 ? static_cast<uint8_t>(indice - kIndiceSemestre1 + 2)
                 : 0;
    case Annuelle:
      return indice == kIndiceAnnuelle ? 1 : 0;
    default:
      return 0;
  }
}

// Leaves the context unchanged and fills only ACalcul, so a selection can be built on the side.
// The year's grading dates are handed over whatever the choice is.
void ConstruirePeriodeNotationCalcul(TBaseXi& ABase, TypePeriodeNotationCalcul& ACalcul) {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  PeriodesDeNotation(ABase).RemplirPeriodeNotationCalcul(
      contexte.ChoixNotationCourant, contexte.NumeroPeriodeNotationCourante,
      annee.GetDateNotationDebut(), annee.GetDateNotationFin(), ACalcul);
}

// A new ChoixNotationCourant or NumeroPeriodeNotationCourante does not reach the functions that
// read PeriodeNotationCalcul until that selection is filled again, which is what this call does.
void ReconstruirePeriodeNotationCalcul(TBaseXi& ABase) {
  ConstruirePeriodeNotationCalcul(ABase, TContexteNotation::Instance().PeriodeNotationCalcul);
}

// An explicit period of the context wins whatever AGenre is. The genre matters just for the
// default choice, or when no current period is set, and then goes through the per-genre choice.
uint32_t NumeroPeriodeDeGenre(TBaseXi& ABase, TypeGenreNotation AGenre) {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  if (contexte.ChoixNotationCourant != NotationParDefaut &&
      contexte.NumeroPeriodeNotationCourante != 0)
    return contexte.NumeroPeriodeNotationCourante;
  return TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(ABase, AGenre);
}

// First index of the genre's cycle. Genres other than semesters and the year fall back to the
// first term, so a caller that must tell Aucun or Multiple apart tests the genre itself.
int32_t PeriodePredefinieDeGenre(TypeGenreNotation AGenre) {
  if (AGenre == Semestrielle) return kIndiceSemestre1;
  if (AGenre == Annuelle) return kIndiceAnnuelle;
  return kIndiceTrimestre1;
}

// Last index, included, with the same fallback to the terms. For the year it equals the first
// index, so a loop between the two runs once.
int32_t PeriodePredefinieFinDeGenre(TypeGenreNotation AGenre) {
  if (AGenre == Semestrielle) return kIndiceSemestre2;
  if (AGenre == Annuelle) return kIndiceAnnuelle;
  return kIndiceTrimestre1 + 2;
}

// Answers true for the third term and the second semester. The annual period gives false although
// it is alone in its cycle.
bool EstDernierePeriodeDuGenre(TBaseXi& ABase, uint32_t APeriode) {
  if (!PeriodesDeNotation(ABase).ArticleExiste(APeriode)) return false;
  const TypePeriodeDeNotation& infos =
      PeriodesDeNotation(ABase).Donnees(APeriode).InfosPeriodeNotation;
  return (infos.GenreNotation == Trimestrielle && infos.NotationTrimestrielle == Trimestre3) ||
         (infos.GenreNotation == Semestrielle && infos.NotationSemestrielle == Semestre2);
}

// Turns the stored zero-based term or semester into a rank from 1. The annual period, a period
// without a cycle and a missing row all give 1, so the result cannot be used to detect them.
int32_t RangPeriodeDansGenre(TBaseXi& ABase, uint32_t APeriode) {
  if (!PeriodesDeNotation(ABase).ArticleExiste(APeriode)) return 1;
  const TypePeriodeDeNotation& infos =
      PeriodesDeNotation(ABase).Donnees(APeriode).InfosPeriodeNotation;
  if (infos.GenreNotation == Trimestrielle) return infos.NotationTrimestrielle + 1;
  if (infos.GenreNotation == Semestrielle) return infos.NotationSemestrielle + 1;
  return 1;
}

// A date of 0 stands for "no date", here and in PeriodeAvecDateFin, and a missing period counts as
// undated.
bool PeriodeAvecDateDebut(TBaseXi& ABase, uint32_t APeriode) {
  return PeriodesDeNotation(ABase).ArticleExiste(APeriode) &&
         PeriodesDeNotation(ABase).Donnees(APeriode).DateDebut > 0;
}

bool PeriodeAvecDateFin(TBaseXi& ABase, uint32_t APeriode) {
  return PeriodesDeNotation(ABase).ArticleExiste(APeriode) &&
         PeriodesDeNotation(ABase).Donnees(APeriode).DateFin > 0;
}

namespace {

// DevoirDansPeriodeNotation over the tables given, for ADevoir through its link ARelation
// rather than the current ones.
bool DevoirDansPeriodeDesTables(const TTablesContexteDevoir& ATables, uint32_t ADevoir,
                                uint32_t ARelation, uint32_t APeriode, bool AStrict) {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const TypePeriodeNotationCalcul& calcul = contexte.PeriodeNotationCalcul;
  // Comes before the period is looked up: when all assessments are wanted, one whose period row is
  // missing still counts.
  if (calcul.ChoixNotation == TousLesDevoirs) return true;
  TXiPeriodeNotation& periodes = ATables.Periodes;
  // With the other choices the period must exist, even for a span of dates, where the period
  // itself is not compared.
  if (!periodes.ArticleExiste(APeriode)) return false;
  const TypePeriodeDeNotation& infos = periodes.Donnees(APeriode).InfosPeriodeNotation;
  switch (calcul.ChoixNotation) {
    case AnneeComplete:
      return infos.GenreNotation != Aucun;
    // The assessment's period is first compared inside the selection's own genre. A period of
    // another genre goes on to the per-genre choices below, which lets classes in terms and
    // classes in semesters count under one selection.
    case NotationParDefaut: {
      const TypePeriodeDeNotation& voulue = calcul.InfosPeriodeNotation;
      const uint32_t annuelle = periodes.GetPeriodePredefinie(
          static_cast<TypePeriodeNotationOfficielle>(kIndiceAnnuelle));
      if (infos.GenreNotation == voulue.GenreNotation) {
        if (infos.GenreNotation == Trimestrielle)
          return infos.NotationTrimestrielle == voulue.NotationTrimestrielle;
        if (infos.GenreNotation == Semestrielle)
          return infos.NotationSemestrielle == voulue.NotationSemestrielle;
        if (infos.GenreNotation == Annuelle) return annuelle == calcul.NumeroPeriodeNotation;
        return false;
      }
      // A strict test stops here and accepts the selection's genre alone. Otherwise, with a term
      // selected, an assessment of the second semester (stored as 1) counts when the context's
      // choice for semesters is 1 + 2 = 3.
      if (AStrict) return false;
      const TypeChoixParNotationParGenre& choix = contexte.ChoixParNotationParGenre;
      if (infos.GenreNotation == Trimestrielle)
        return choix[Trimestrielle] == infos.NotationTrimestrielle + 2;
      if (infos.GenreNotation == Semestrielle)
        return choix[Semestrielle] == infos.NotationSemestrielle + 2;
      if (infos.GenreNotation == Annuelle)
        return annuelle == contexte.NumeroPeriodeNotationCourante;
      return false;
    }
    // The assessment's own date decides and both bounds are included, so an assessment dated on
    // the last day of the span counts.
    case EntreDates: {
      auto& devoirs = ATables.Devoirs;
      if (!devoirs.ArticleExiste(ADevoir)) return false;
      const TDateTime date = devoirs.Donnees(ADevoir).DateDevoir;
      return calcul.DateDebutNotation <= date && date <= calcul.DateFinNotation;
    }
    // Here the link decides, through its main or its secondary period. APeriode has served only to
    // check that the period exists, so ARelation must be the link the caller is testing.
    case ParPeriode: {
      auto& relations = ATables.Relations;
      if (!relations.ArticleExiste(ARelation)) return false;
      const TypeRelationDevoirService& lien = relations.Donnees(ARelation);
      return lien.NumeroPeriodeNotationPrincipale == calcul.NumeroPeriodeNotation ||
             lien.NumeroPeriodeNotationSecondaire == calcul.NumeroPeriodeNotation;
    }
    default:
      return false;
  }
}

TTablesContexteDevoir TablesContexteDevoir(TBaseXi& ABase) {
  return {TableDeBase<TXiDevoir>(ABase), TableDeBase<TXiRelationDevoirService>(ABase),
          TableDeBase<TXiService>(ABase), PeriodesDeNotation(ABase)};
}

}  // namespace

bool DevoirDansPeriodeNotation(TBaseXi& ABase, uint32_t APeriode, bool AStrict) {
  const TTablesContexteDevoir tables = TablesContexteDevoir(ABase);
  return DevoirDansPeriodeDesTables(tables, tables.Devoirs.Courant().NumeroArticleCourant(),
                                    tables.Relations.Courant().NumeroArticleCourant(), APeriode,
                                    AStrict);
}

bool ClasseAvecElevesALaDate(TBaseXi& ABase, uint32_t AClasse, uint32_t AGroupe, TDateTime ADate) {
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  // Without the pupil queries the class is taken to have pupils, so the presence test then
  // excludes no assessment. NombreElevesClasse answers 0 in the same situation.
  if (!eleves) return true;
  // Asked for every grade of every pupil: the class's test stops at its
  // first pupil rather than listing them all.
  return AGroupe != 0 ? eleves->NombreElevesDeClasseDansGroupe(AClasse, AGroupe, ADate, ADate) > 0
                      : eleves->ClasseAvecEleves(AClasse, ADate, ADate);
}

// Supplies the direct pupil query as the presence test and leaves the rest to
// DevoirDansContexteAvecEleves. The lambda keeps ABase by reference, which is enough because it is
// used only during this call.
bool DevoirDansContexte(TBaseXi& ABase, uint32_t AClasse) {
  return DevoirDansContexteAvecEleves(
      ABase, AClasse, [&](uint32_t AClasseDevoir, uint32_t AGroupe, TDateTime ADate) {
        return ClasseAvecElevesALaDate(ABase, AClasseDevoir, AGroupe, ADate);
      });
}

bool DevoirDansContexteAvecEleves(
    TBaseXi& ABase, uint32_t AClasse,
    const std::function<bool(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate)>& AAvecEleves) {
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  const uint32_t devoir = devoirs.Courant().NumeroArticleCourant();
  // The existence test precedes the listing of links, so a table with no valid current assessment
  // answers false without searching the relations.
  if (!devoirs.ArticleExiste(devoir)) return false;
  return DevoirDansContexteParLiens(
      ABase, AClasse, TableDeBase<TXiRelationDevoirService>(ABase).ListerRelationsDuDevoir(devoir),
      AAvecEleves);
}

// ALiens must belong to the current assessment: the date comes from the assessment and the service
// from the links, and the two are not compared with each other.
bool DevoirDansContexteParLiens(
    TBaseXi& ABase, uint32_t AClasse, std::span<const uint32_t> ALiens,
    const std::function<bool(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate)>& AAvecEleves) {
  const TTablesContexteDevoir tables = TablesContexteDevoir(ABase);
  return DevoirDansContexteDuDevoir(tables, tables.Devoirs.Courant().NumeroArticleCourant(),
                                    AClasse, ALiens, AAvecEleves);
}

// One accepted link is enough, so the order of ALiens changes the cost but not the answer,
// provided AAvecEleves answers consistently. An empty list gives false. The link rows are read
// without an existence test, so the caller passes existing ones; a link to a missing service is
// skipped.
bool DevoirDansContexteDuDevoir(
    const TTablesContexteDevoir& ATables, uint32_t ADevoir, uint32_t AClasse,
    std::span<const uint32_t> ALiens,
    const std::function<bool(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate)>& AAvecEleves) {
  auto& devoirs = ATables.Devoirs;
  auto& relations = ATables.Relations;
  auto& services = ATables.Services;
  if (!devoirs.ArticleExiste(ADevoir)) return false;
  const TDateTime date = devoirs.Donnees(ADevoir).DateDevoir;
  for (const uint32_t relation : ALiens) {
    const TypeRelationDevoirService& lien = relations.Donnees(relation);
    if (!services.ArticleExiste(lien.NumeroService)) continue;
    const TypeService& service = services.Donnees(lien.NumeroService);
    // With a class asked for, a service that carries no class is passed over too, as its
    // NumeroClasse is 0.
    if (AClasse != 0 && service.NumeroClasse != AClasse) continue;
    // Either of the link's two periods may satisfy the context. The test is not strict, so a
    // period of another genre than the selection's can count through the per-genre choices. It
    // runs before the pupil test, so AAvecEleves is called only for links whose period counts.
    if (!DevoirDansPeriodeDesTables(ATables, ADevoir, relation,
                                    lien.NumeroPeriodeNotationPrincipale, false) &&
        !DevoirDansPeriodeDesTables(ATables, ADevoir, relation,
                                    lien.NumeroPeriodeNotationSecondaire, false))
      continue;
    const uint32_t classe = AClasse != 0 ? AClasse : service.NumeroClasse;
    // Reached when no class was asked for and the service has none either: there is no class whose
    // pupils could be checked, so the link counts as it is.
    if (classe == 0) return true;
    if (AAvecEleves(classe, service.NumeroGroupe, date)) return true;
  }
  return false;
}

void BrancherDevoirDansContexte() {
  TSingletonBaseCouranteNotes::Instance().SetDevoirCourantPourClasse(DevoirDansContexte);
}

// A class without settings for the period gets KNoteUn, so callers receive a usable coefficient
// and need not handle the missing row.
TypeNote CoefficientClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  return relation != 0 ? relations.Donnees(relation).Coefficient : KNoteUn;
}

// Missing settings mean no rounding. The stored value is cast as it is, so the numbering of
// TypeArrondiNote must stay in step with the stored rows.
TypeArrondiNote ArrondiClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  return relation != 0 ? static_cast<TypeArrondiNote>(relations.Donnees(relation).Arrondi)
                       : TypeArrondiNote::PasDArrondi;
}

// A predefined period ends at the closing date the class keeps for it, so two classes can end the
// same term on different days. Any other period has one end date, on its own row. In both cases 0
// means that no end is known.
TDateTime DateFinClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode) {
  if (!PeriodesDeNotation(ABase).EstUnePeriodePredefinie(APeriode))
    return PeriodesDeNotation(ABase).ArticleExiste(APeriode)
               ? PeriodesDeNotation(ABase).Donnees(APeriode).DateFin
               : 0;
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  return relation != 0 ? relations.Donnees(relation).DateClotureVS : 0;
}

// Works in two steps: the period is first replaced by the one matching it in the class's own
// cycle, then the dates are read for that period. A missing class gets the whole year.
void DatesPeriodePourClasse(TBaseXi& ABase, uint32_t APeriode, uint32_t AClasse, TDateTime& ADebut,
                            TDateTime& AFin) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  if (!classes.ArticleExiste(AClasse)) {
    auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
    ADebut = annee.GetPremiereDate();
    AFin = annee.GetDerniereDate();
    return;
  }
  // Set before the early returns below, which therefore leave 0 and 0 as the answer "no dates".
  ADebut = 0;
  AFin = 0;
  int32_t indice = IndicePredefini(ABase, APeriode);
  uint32_t periode = APeriode;
  // Predefined periods are translated to the class's genre. In a class with terms, the first
  // semester and the year become the first term (3 and 5 give 0) and the second semester the
  // second term (4 gives 1). In a class with semesters, the third term and the second semester
  // give 4, the rest 3.
  if (indice <= kIndiceAnnuelle) {
    switch (classes.Donnees(AClasse).GenreNotation) {
      case Trimestrielle:
        if (indice == kIndiceSemestre1 || indice == kIndiceAnnuelle) indice = kIndiceTrimestre1;
        if (indice == kIndiceSemestre2) indice = kIndiceTrimestre1 + 1;
        break;
      case Semestrielle:
        indice = indice == kIndiceTrimestre1 + 2 ? kIndiceSemestre2
                 : indice == kIndiceSemestre2    ? kIndiceSemestre2
                                                 : kIndiceSemestre1;
        break;
      case Annuelle:
        indice = kIndiceAnnuelle;
        break;
      default:
        // A class without a single cycle has no matching period: -1 becomes number 0 in
        // PeriodePredefinieNumero, and the function returns with both dates at 0.
        indice = -1;
        break;
    }
    periode = PeriodePredefinieNumero(ABase, indice);
  }
  if (periode == 0) return;
  const bool predefinie = PeriodesDeNotation(ABase).EstUnePeriodePredefinie(periode);
  // One date is enough to go on; a period that is not predefined and has neither keeps the zeros.
  if (!predefinie && !PeriodeAvecDateDebut(ABase, periode) && !PeriodeAvecDateFin(ABase, periode))
    return;
  // The span arguments stay at 0 because neither choice used here is a span of dates; the period
  // number alone carries the request.
  TypePeriodeNotationCalcul calcul;
  PeriodesDeNotation(ABase).RemplirPeriodeNotationCalcul(
      predefinie ? NotationParDefaut : ParPeriode, periode, 0, 0, calcul);
  if (!predefinie) {
    ADebut = calcul.DateDebutNotation;
    AFin = calcul.DateFinNotation;
  } else {
    // A later period of the cycle has no start of its own for the class: it begins the day after
    // the class closes the previous one. If the first semester closes on day 100, the second
    // starts on day 101. indice must be the translated index here, since indice - 1 names the
    // previous period of the same cycle.
    const bool suiteDePeriode = indice == kIndiceTrimestre1 + 1 ||
                                indice == kIndiceTrimestre1 + 2 || indice == kIndiceSemestre2;
    ADebut =
        suiteDePeriode
            ? DateFinClassePeriode(ABase, AClasse, PeriodePredefinieNumero(ABase, indice - 1)) + 1
            : calcul.DateDebutNotation;
    AFin = DateFinClassePeriode(ABase, AClasse, periode);
  }
  // Keeps the interval in order when the end is missing or early: a start of 101 with an end of 0
  // gives 101 to 101, a single day.
  if (ADebut > AFin) AFin = ADebut;
}

bool MoyenneParSousMatiereService(TBaseXi& ABase) {
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  if (calcul.ChoixNotation == TousLesDevoirs || calcul.NumeroPeriodeNotation == 0) return false;
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = services.Courant().NumeroArticleCourant();
  if (!services.ArticleExiste(courant)) return false;
  // A copy rather than a reference, so the parent's genre stays at hand while the loop below makes
  // the children current one after another.
  const TypeService service = services.Donnees(courant);
  // A service without class has no settings of its own to read here, so its children of the same
  // genre answer for it, and one that says yes is enough.
  if (service.GenreService != GS_Matiere && service.NumeroClasse == 0) {
    // Must be in place before the first Acceder: the recursion works on the current row, so the
    // loop has to move it, and the function can leave from the middle of the loop.
    TGardeLignesCourantes garde(services);
    for (const uint32_t fils : services.ListerServicesFils(courant)) {
      if (services.Donnees(fils).GenreService != service.GenreService) continue;
      services.Courant().Acceder(fils);
      if (MoyenneParSousMatiereService(ABase)) return true;
    }
    return false;
  }
  // The flag is looked up on the service that holds the settings, which may not be the current
  // one. No settings for the period means false.
  const uint32_t porteur = ServicePorteurDesReglagesDeSousMatiere(ABase, courant);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  const uint32_t relation =
      reglages.ChercherParPeriodeEtService(calcul.NumeroPeriodeNotation, porteur);
  return relation != 0 && reglages.Donnees(relation).MoyenneParSousMatiere;
}

namespace {

// Merges the coefficients of several periods or children into one value. A service without class
// recurses into its children of the same genre, while one with a class reads its settings for each
// context period. It works by service number and moves no current row.
TypeNote CoefficientServiceDeClasse(TBaseXi& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (!services.ArticleExiste(AService)) return KNoteSansValeur;
  const TypeService& service = services.Donnees(AService);
  TypeNote resultat = KNoteSansValeur;
  // KNoteSansValeur means nothing found yet and KNoteNonRenseignee means the values differ.
  // Coefficients 2 and 2 give 2; 2 then 3 give KNoteNonRenseignee, which later values cannot
  // change. A child without settings is ignored, but a child whose own values differ makes the
  // whole result differ.
  auto plier = [&resultat](TypeNote ACoefficient) {
    if (ACoefficient == KNoteSansValeur || resultat == KNoteNonRenseignee) return;
    if (resultat == KNoteSansValeur)
      resultat = ACoefficient;
    else if (resultat != ACoefficient)
      resultat = KNoteNonRenseignee;
  };
  if (service.NumeroClasse == 0) {
    for (const uint32_t fils : services.ListerServicesFils(AService))
      if (services.Donnees(fils).GenreService == service.GenreService)
        plier(CoefficientServiceDeClasse(ABase, fils));
    return resultat;
  }
  const std::vector<uint32_t> periodes = PeriodesDuContextePourClasse(ABase, service.NumeroClasse);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  for (const uint32_t periode : periodes) {
    const uint32_t relation = reglages.ChercherParPeriodeEtService(periode, AService);
    if (relation != 0) plier(reglages.Donnees(relation).CoefficientService);
  }
  return resultat;
}

}  // namespace

TypeNote CoefficientServicesDeClasse(TBaseXi& ABase) {
  return CoefficientServiceDeClasse(
      ABase, TableDeBase<TXiService>(ABase).Courant().NumeroArticleCourant());
}

// The two flags are independent: both true means the settings disagree, both false means none were
// found or there was nothing to test. They are cleared first, so an early return never leaves the
// caller's old values.
void AvecMoyenneParSousMatiereServices(TBaseXi& ABase, bool& AAvecVrai, bool& AAvecFaux) {
  AAvecVrai = AAvecFaux = false;
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = services.Courant().NumeroArticleCourant();
  if (!services.ArticleExiste(courant)) return;
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  if (calcul.ChoixNotation != AnneeComplete && calcul.NumeroPeriodeNotation == 0) return;
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  // The settings are always looked up on AService, the holder. When it has no class, its
  // sub-services serve only to find the classes, and through them the periods to look at. Reading
  // the same period twice is harmless, since a flag is only ever raised.
  auto lire = [&](uint32_t AService) {
    const uint32_t classe = services.GetClasse(AService);
    std::vector<uint32_t> aLire{AService};
    if (classe == 0) aLire = services.ListerSousServices(AService);
    for (const uint32_t service : aLire)
      for (const uint32_t periode :
           PeriodesDuContextePourClasse(ABase, services.GetClasse(service)))
        if (const uint32_t relation = reglages.ChercherParPeriodeEtService(periode, AService))
          (reglages.Donnees(relation).MoyenneParSousMatiere ? AAvecVrai : AAvecFaux) = true;
  };
  const TypeService& service = services.Donnees(courant);
  // A service without class is judged through its sub-services, each of which may depend on a
  // different settings holder.
  if (service.GenreService != GS_Matiere && service.NumeroClasse == 0) {
    for (const uint32_t fils : services.ListerSousServices(courant))
      lire(ServicePorteurDesReglagesDeSousMatiere(ABase, fils));
    return;
  }
  lire(ServicePorteurDesReglagesDeSousMatiere(ABase, courant));
}

// Tries the periods one by one until ActiviteDeDeuxServices accepts one. The periods come from the
// current service's class, not from AService; if that class is missing or has no cycle, the
// periods that are not official are still tried.
bool ServicesActifsSurPeriodesDeClasse(TBaseXi& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  const uint32_t courant = services.Courant().NumeroArticleCourant();
  if (!notation || !services.ArticleExiste(courant)) return false;
  const uint32_t donne = services.EstUnServiceDeClasseEtDeGroupe(AService)
                             ? services.GetServicePere(AService)
                             : AService;
  std::vector<uint32_t> periodes = ListerPeriodesPredefiniesDuGenre(
      ABase, GenreNotationDeClasse(ABase, services.Donnees(courant).NumeroClasse));
  for (const uint32_t periode : PeriodesDeNotation(ABase).ListerPeriodesNonOfficielles())
    periodes.push_back(periode);
  // Any period of the list in which both are active will do.
  bool tousDeuxActifs = false;
  for (const uint32_t periode : periodes)
    if (notation->ActiviteDeDeuxServices(periode, donne, courant, tousDeuxActifs, false))
      return true;
  return false;
}

// On success the service table stays on the row chosen, so a caller that needs its former current
// service must save it. A service that is not a class share of a group is its own holder.
bool ServicePorteurDesNotes(TBaseXi& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (!services.ArticleExiste(AService)) return false;
  const TypeService& service = services.Donnees(AService);
  if (!TXiService::AClasseEtGroupe(service)) return services.Courant().Acceder(AService);
  const uint32_t pere = services.GetServicePere(AService);
  // The setting is kept at subject level on the group side. A subject share finds it on its
  // parent; another share climbs one step further, as its parent is itself below the group's
  // subject.
  const uint32_t groupe = service.GenreService == GS_Matiere ? pere : services.GetServicePere(pere);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  const uint32_t relation = reglages.ChercherParPeriodeEtService(
      TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation, groupe);
  if (relation != 0 && reglages.Donnees(relation).RefBulletinSurLaClasse)
    return services.Courant().Acceder(AService);
  // The parent is checked before it is made current, so when it is missing the table does not
  // move.
  return services.ArticleExiste(pere) && services.Courant().Acceder(pere);
}

// Returns true as soon as AAction does, and false when the settings run out. The service number is
// read once before the loop, so an action that changes the current service does not alter the
// list. A setting whose period cannot be made current is skipped, without calling AAction.
bool PourChaquePeriodeDuService(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                void* ADonnees) {
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  auto& periodes = PeriodesDeNotation(ABase);
  TGardeLignesCourantes garde(periodes);
  const uint32_t service = TableDeBase<TXiService>(ABase).Courant().NumeroArticleCourant();
  for (const uint32_t relation : reglages.ListerRelationsDuService(service)) {
    if (!periodes.Courant().Acceder(reglages.Donnees(relation).NumeroPeriodeNotation)) continue;
    if (AAction(ABase, ADonnees)) return true;
  }
  return false;
}

int32_t NombreElevesClasse(TBaseXi& ABase, uint32_t AClasse, TDateTime ADepuis, TDateTime AJusquA) {
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  return eleves ? eleves->NombreElevesDeClasse(AClasse, ADepuis, AJusquA) : 0;
}

// Period 0, a predefined period and unavailable queries all answer false. The query's result is
// not a plain boolean: just the value 1 counts as "no settings".
bool SansRelationNiveauPeriode(TBaseXi& ABase, uint32_t APeriode, uint32_t AClasse) {
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (APeriode == 0 || !notation || PeriodesDeNotation(ABase).EstUnePeriodePredefinie(APeriode))
    return false;
  return notation->EstPeriodeHorsNiveauDeClasse(APeriode, AClasse) == 1;
}

// The context's dates decide which pupils belong to the group, even when APeriode is not the
// context's period. Unavailable group queries answer 0, like a predefined period.
int32_t SansRelationNiveauPeriodeGroupe(TBaseXi& ABase, uint32_t APeriode, uint32_t AGroupe) {
  auto* groupes = RequetesDeBaseMrv<TRequetesGroupe>(ABase);
  if (PeriodesDeNotation(ABase).EstUnePeriodePredefinie(APeriode) || !groupes) return 0;
  auto& niveaux = TableDeBase<TXiRelationNiveauPeriodeNotation>(ABase);
  auto sansRelation = [&](uint32_t ANiveau) {
    return niveaux.ChercherRelation(APeriode, ANiveau) == 0;
  };
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  const TDateTime debut = calcul.DateDebutNotation, fin = calcul.DateFinNotation;
  // When the pupils share one level, a single lookup settles the answer and it cannot be mixed.
  if (const uint32_t niveau = groupes->NiveauUniqueDesElevesDeGroupe(AGroupe, debut, fin))
    return sansRelation(niveau) ? 1 : 0;
  auto& classes = TableDeBase<TXiClasse>(ABase);
  int32_t avec = 0, sans = 0;
  // Classes are counted, not pupils: two classes without settings and one with them give sans = 2
  // and avec = 1, hence the mixed answer. With no class at all both counts stay at 0 and neither
  // test below applies, which also ends in the mixed value.
  for (const uint32_t classe : groupes->ClassesDesElevesDeGroupe(AGroupe, debut, fin))
    ++(sansRelation(classes.NumeroNiveau(classe)) ? sans : avec);
  if (avec == 0 && sans > 0) return 1;
  if (sans == 0 && avec > 0) return 0;
  return kSansRelationNiveauMixte;
}

// The class takes precedence when both are given. Its answer is only 0 or 1; the mixed value can
// come only from the group.
int32_t SansRelationNiveauPeriodeContexte(TBaseXi& ABase, uint32_t AClasse, uint32_t AGroupe) {
  const uint32_t periode =
      TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation;
  if (AClasse != 0) return SansRelationNiveauPeriode(ABase, periode, AClasse) ? 1 : 0;
  return SansRelationNiveauPeriodeGroupe(ABase, periode, AGroupe);
}

// A position that matches no class answers false, the same as a class whose level has settings.
bool SansRelationNiveauPeriodeClasse(TBaseXi& ABase, uint32_t APeriode, int32_t ARangClasse) {
  const uint32_t classe = TableDeBase<TXiClasse>(ABase).ClasseDeRangParNom(ARangClasse);
  return classe != 0 && SansRelationNiveauPeriode(ABase, APeriode, classe);
}

int32_t SansRelationNiveauPeriodeGroupeDeRang(TBaseXi& ABase, uint32_t APeriode,
                                              int32_t ARangGroupe) {
  return SansRelationNiveauPeriodeGroupe(
      ABase, APeriode, TableDeBase<TXiGroupe>(ABase).GroupeDeRangParNom(ARangGroupe));
}

// A positive class position decides alone and the group position is then ignored; 0 or less leaves
// the answer to the group.
int32_t SansRelationNiveauPeriodeDeRangs(TBaseXi& ABase, uint32_t APeriode, int32_t ARangClasse,
                                         int32_t ARangGroupe) {
  if (ARangClasse > 0) return SansRelationNiveauPeriodeClasse(ABase, APeriode, ARangClasse) ? 1 : 0;
  return SansRelationNiveauPeriodeGroupeDeRang(ABase, APeriode, ARangGroupe);
}

int32_t SansRelationNiveauPeriodeContexteDeRangs(TBaseXi& ABase, int32_t ARangClasse,
                                                 int32_t ARangGroupe) {
  return SansRelationNiveauPeriodeDeRangs(
      ABase, TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation, ARangClasse,
      ARangGroupe);
}

// The checks run from the cheapest to the costliest: the period's genre, then the class's or
// group's own genre, and the pupils' classes last. A missing current period or service gives
// false.
bool GenreServiceCompatiblePeriode(TBaseXi& ABase) {
  auto& periodes = PeriodesDeNotation(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t periode = periodes.Courant().NumeroArticleCourant();
  const uint32_t service = services.Courant().NumeroArticleCourant();
  if (!periodes.ArticleExiste(periode) || !services.ArticleExiste(service)) return false;
  const TypeGenreNotation genre = periodes.Donnees(periode).InfosPeriodeNotation.GenreNotation;
  if (genre == Aucun) return true;
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const TypeService& ligne = services.Donnees(service);
  if (ligne.NumeroGroupe == 0) return classes.GenreNotation(ligne.NumeroClasse) == genre;
  const TypeGenreNotation genreGroupe =
      TableDeBase<TXiGroupe>(ABase).GenreNotation(ligne.NumeroGroupe);
  if (genreGroupe == genre) return true;
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  // Pupils are examined only for a group marked Multiple; a group with one definite genre that
  // differs is refused at once. For a semester period, one pupil with a class in semesters is
  // enough to accept a Multiple group.
  if (genreGroupe != Multiple || !eleves) return false;
  for (const uint32_t eleve :
       eleves->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, ligne.NumeroGroupe, 0))
    for (const uint32_t classe : eleves->ClassesDEleveSurAnnee(eleve))
      if (classes.GenreNotation(classe) == genre) return true;
  return false;
}

// The template number on the class is not enough: the template row must exist too, so a number
// left pointing to a removed template gives false.
bool ClasseAvecMaquetteReleve(TBaseXi& ABase, uint32_t AClasse) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  return classes.ArticleExiste(AClasse) && TableDeBase<TXiMaquetteReleve>(ABase).ArticleExiste(
                                               classes.Donnees(AClasse).NumeroMaquetteReleve);
}

}  // namespace calvane
