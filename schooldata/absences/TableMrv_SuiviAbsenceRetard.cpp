/*
 * Records the follow-up of absences and lateness: what was sent, what was answered, by which
 * medium and by whom. A follow-up belongs to an element named by a kind and a number together, and
 * these two lead the wide unique index, so that index also serves the searches by element.
 * Searches by template or staff member go through one shared helper, while those by medium read
 * the whole table. Two different notions of an empty follow-up live here, EstSuiviVide on a few
 * references and SuiviVide on a full comparison with a new row.
 */
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"

namespace calvane {

TXiSuiviAbsenceRetard::TXiSuiviAbsenceRetard(TXiLettreType& ALettres, TXiMedia& AMedias,
                                             TXiPersonnel& APersonnels, TXiSMSType& ASMS)
    : FLettres(ALettres), FMedias(AMedias), FPersonnels(APersonnels), FSMS(ASMS) {
  // Two follow-ups may not agree on all thirteen columns. Deploye and PublicationWeb are not among
  // them, so rows that differ only there still count as duplicates. The first three columns must
  // stay in this order, because NumerosDeSuivi compares two of them and ExisteSuiviSansMediaEnvoi
  // three.
  FIndexUnique =
      CreerIndex(true, {"GenreAbsenceRetard", "NumeroElement", "Envoi.NumeroMedia",
                        "Reponse.NumeroMedia", "NumeroLettreType", "NumeroSMSType",
                        "Envoi.NumeroPersonnel", "Envoi.Date", "Envoi.Interlocuteur", "Commentaire",
                        "Reponse.NumeroPersonnel", "Reponse.Date", "Reponse.Interlocuteur"});
  CreerIndex(false, {"Envoi.Date"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  CreerIndex(false, {"Envoi.NumeroMedia"});
  CreerIndex(false, {"Reponse.NumeroMedia"});
  FIndexPersonnelEnvoi = CreerIndex(false, {"Envoi.NumeroPersonnel"});
  FIndexPersonnelReponse = CreerIndex(false, {"Reponse.NumeroPersonnel"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiSuiviAbsenceRetard::DeclarerReferencements() {
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("Envoi.NumeroMedia", &FMedias, true);
  DeclarerReferencement("Reponse.NumeroMedia", &FMedias, true);
  DeclarerReferencement("Envoi.NumeroPersonnel", &FPersonnels, true);
  DeclarerReferencement("Reponse.NumeroPersonnel", &FPersonnels, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
  // NumeroElement has no fixed target table: the kind stored in the same row decides what it
  // refers to, so both fields are declared together.
  DeclarerReferencementParGenre<TypeGenreAbsenceRetard>(false, false, "GenreAbsenceRetard",
                                                        "NumeroElement");
}

void TXiSuiviAbsenceRetard::InitialiserNouvelArticle(TypeSuiviAbsenceRetard& AArticle) const {
  TXiMrv<TypeSuiviAbsenceRetard>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroLettreType = AArticle.NumeroSMSType = 0;
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::NumerosDeSuivi(uint32_t AElement,
                                                            TypeGenreAbsenceRetard AGenre) {
  TypeSuiviAbsenceRetard cle;
  cle.GenreAbsenceRetard = AGenre;
  cle.NumeroElement = AElement;
  // Kind and number are both compared, since the same number can occur under different kinds.
  return FIndexUnique->NumerosPourCle(cle, 2);
}

namespace {

// AFixer sets one field of a blank key, which must be the first column of AIndex, the only one
// compared. A function is taken because the field may sit inside Envoi or Reponse, where a plain
// pointer to a member of the row cannot reach.
template <class F>
std::vector<uint32_t> SuivisSelon(TIndexComparaison<TypeSuiviAbsenceRetard>* AIndex, F AFixer) {
  TypeSuiviAbsenceRetard cle;
  AFixer(cle);
  return AIndex->NumerosPourCle(cle, 1);
}

}  // namespace

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDeLettreType(uint32_t ALettreType) {
  return SuivisSelon(FIndexLettreType,
                     [&](TypeSuiviAbsenceRetard& ACle) { ACle.NumeroLettreType = ALettreType; });
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDeSMSType(uint32_t ASMSType) {
  return SuivisSelon(FIndexSMSType,
                     [&](TypeSuiviAbsenceRetard& ACle) { ACle.NumeroSMSType = ASMSType; });
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisEnvoyesPar(uint32_t APersonnel) {
  return SuivisSelon(FIndexPersonnelEnvoi, [&](TypeSuiviAbsenceRetard& ACle) {
    ACle.Envoi.NumeroPersonnel = APersonnel;
  });
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisReponduPar(uint32_t APersonnel) {
  return SuivisSelon(FIndexPersonnelReponse, [&](TypeSuiviAbsenceRetard& ACle) {
    ACle.Reponse.NumeroPersonnel = APersonnel;
  });
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDeMediaEnvoi(uint32_t AMedia) {
  std::vector<uint32_t> suivis;
  // Every row is read, so the cost grows with the table, and the result follows the table's own
  // list order. Passing 0 returns the follow-ups with no medium for the sending.
  for (uint32_t numero : ListeNumeros().Items())
    if (Donnees(numero).Envoi.NumeroMedia == AMedia) suivis.push_back(numero);
  return suivis;
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDeMediaReponse(uint32_t AMedia) {
  std::vector<uint32_t> suivis;
  for (uint32_t numero : ListeNumeros().Items())
    if (Donnees(numero).Reponse.NumeroMedia == AMedia) suivis.push_back(numero);
  return suivis;
}

bool TXiSuiviAbsenceRetard::EstDeploye(uint32_t ASuivi) const {
  return ArticleExiste(ASuivi) && Donnees(ASuivi).Deploye;
}

bool TXiSuiviAbsenceRetard::EstSuiviVide(const TypeSuiviAbsenceRetard& ASuivi) {
  // Only the two templates and the two media count. A row with just a comment, a date or a staff
  // member is still empty by this test, though SuiviVide would pass over it.
  return ASuivi.NumeroLettreType == 0 && ASuivi.NumeroSMSType == 0 &&
         ASuivi.Envoi.NumeroMedia == 0 && ASuivi.Reponse.NumeroMedia == 0;
}

bool TXiSuiviAbsenceRetard::ExisteSuiviSansMediaEnvoi(uint32_t AElement,
                                                      TypeGenreAbsenceRetard AGenre) {
  TypeSuiviAbsenceRetard cle;
  cle.GenreAbsenceRetard = AGenre;
  cle.NumeroElement = AElement;
  // The third column, the medium of the sending, is left as a blank key has it and takes part in
  // the comparison. Follow-ups that do have a medium therefore do not match.
  return !FIndexUnique->NumerosPourCle(cle, 3).empty();
}

uint32_t TXiSuiviAbsenceRetard::SuiviVide(uint32_t AElement, TypeGenreAbsenceRetard AGenre) {
  // Rows are compared with a real new row and not with fixed zeros, so a change to the defaults is
  // followed here.
  const TypeSuiviAbsenceRetard defaut = NouvelArticle();
  for (uint32_t numero : NumerosDeSuivi(AElement, AGenre)) {
    const TypeSuiviAbsenceRetard& suivi = Donnees(numero);
    // Kind and number are not tested, as the search has already fixed them. A field added to the
    // follow-up needs its own test here, or a row where it is filled in would still be taken for
    // an untouched one. The first match in index order is returned.
    if (suivi.NumeroLettreType == defaut.NumeroLettreType &&
        suivi.NumeroSMSType == defaut.NumeroSMSType && suivi.Commentaire == defaut.Commentaire &&
        suivi.Deploye == defaut.Deploye && suivi.PublicationWeb == defaut.PublicationWeb &&
        suivi.Envoi.NumeroMedia == defaut.Envoi.NumeroMedia &&
        suivi.Envoi.NumeroPersonnel == defaut.Envoi.NumeroPersonnel &&
        suivi.Envoi.Date == defaut.Envoi.Date &&
        suivi.Envoi.Interlocuteur == defaut.Envoi.Interlocuteur &&
        suivi.Reponse.NumeroMedia == defaut.Reponse.NumeroMedia &&
        suivi.Reponse.NumeroPersonnel == defaut.Reponse.NumeroPersonnel &&
        suivi.Reponse.Date == defaut.Reponse.Date &&
        suivi.Reponse.Interlocuteur == defaut.Reponse.Interlocuteur)
      return numero;
  }
  // No untouched follow-up exists for the element, whether it has none at all or only ones already
  // filled in.
  return 0;
}

std::unique_ptr<TXiSuiviAbsenceRetard> TXiSuiviAbsenceRetard::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps references to these four, so they must outlive it.
  return CreerPossede<TXiSuiviAbsenceRetard>(
      TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiMedia>(ABase),
      TableDeBase<TXiPersonnel>(ABase), TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
