/*
 * Carries references between the stored tables of a school base, which name rows by Ident, and the
 * rows in memory, which use numbers. Reading maps Idents to numbers and writing maps numbers to
 * Idents; a mapping that fails is reported through AErreur, not thrown, and yields 0 or an allowed
 * default. Once the rows of a table are read, TerminerLectureTable completes it. Writing through a
 * read-only format raises an exception instead.
 */
#include "storage/cadre/RuzXiMrv.h"

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/ConversionNumerosIdents.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSErreurPostTable{"RuzXiMrv_SErreurPostTable", 71500,
                                             "Erreur convertisseurs PostTable %s"};
constexpr TChaineRessource kSEcritureImpossible{"RuzXiMrv_SEcritureImpossible", 71501,
                                                "%s : format ancien, écriture impossible"};
constexpr TChaineRessource kSBaseAbsente{"RuzXiMrv_SBaseAbsente", 71502,
                                         "%s : pas de base scolaire"};
constexpr TChaineRessource KSGenreLectureRuzXiMrv{"RuzXiMrv_SGenreLecture", 80520,
                                                  "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource KSGenreEcritureRuzXiMrv{"RuzXiMrv_SGenreEcriture", 80521,
                                                   "Erreur conversion sérialisation %s"};
// EnregistrerRuzXiMrv declares just the texts listed here, so a text added above must be added
// here too.
constexpr TChaineRessource kChaines[] = {kSErreurPostTable, kSEcritureImpossible, kSBaseAbsente,
                                         KSGenreLectureRuzXiMrv, KSGenreEcritureRuzXiMrv};

}  // namespace

// Read-only tables call this from both the row conversion and the row output, so neither path can
// write.
void LeverEcritureImpossible(const std::string& ANomTable) {
  throw EExceptionEcritureFichier(
      Creer<TErreur>(Formater(ChaineRessource(kSEcritureImpossible), {ANomTable})));
}

// AXi is null for a stored table that has no table of its own in memory. ABase is kept by
// reference and must outlive this object.
TRuzXiMrv::TRuzXiMrv(TRuzBaseMrv& ABase, const std::string& ANom,
                     const TypeVersion& APremiereVersion, TXiClientServeur_* AXi)
    : TRuzXiTrans(ABase, ANom, APremiereVersion.Numeros, AXi),
      FRuzBaseMrv(ABase),
      FPremiereVersion(APremiereVersion) {
  // The stored tables of a school base convert through its tables.
  if (ABase.GetBaseXi() != &ABase.BaseXi())
    throw Exception(Formater(ChaineRessource(kSBaseAbsente), {ANom}));
}

uint32_t TRuzXiMrv::IdentVersNumeroCherche(TXiClientServeur_* ATable, uint32_t AIdent,
                                           bool AObligatoire, TRef<IErreur>& AErreur,
                                           bool AUtiliserDefaut, uint32_t ADefaut) const {
  return NumeroDepuisIdent(ATable, AIdent, AObligatoire, GetXi(), AErreur, AUtiliserDefaut,
                           ADefaut);
}

// Unlike IdentVersNumero, this has no shortcut for an empty optional reference: each call reaches
// the shared conversion.
uint32_t TRuzXiMrv::NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                    TRef<IErreur>& AErreur, bool AUtiliserDefaut,
                                    uint32_t ADefaut) const {
  return IdentDepuisNumero(ATable, ANumero, AObligatoire, GetXi(), AErreur, AUtiliserDefaut,
                           ADefaut);
}

uint32_t TRuzXiMrv::IdentVersNumeroSelonGenre(const TInfoType* ATypeGenre, int64_t AGenre,
                                              int64_t ADernierGenre, uint32_t AIdent,
                                              std::string_view ADetail,
                                              TRef<IErreur>& AErreur) const {
  // The kind is checked before it is used to pick a table: with ADernierGenre at 3, kinds 0 to 3
  // pass, while -1 and 4 give 0 and an error.
  if (AGenre < 0 || AGenre > ADernierGenre) {
    const TRef<IErreur> detail = calvane::Creer<TErreur>(std::string(ADetail));
    AjouterErreurFormat(detail, AErreur, ChaineRessource(KSGenreLectureRuzXiMrv),
                        {TCustomRuzDonnee::GetNom(), std::string(Classe().Nom)});
    return 0;
  }
  return IdentVersNumero(BaseXiMrv().AssocParGenre().Table(ATypeGenre, AGenre), AIdent, true,
                         AErreur);
}

uint32_t TRuzXiMrv::NumeroVersIdentSelonGenre(const TInfoType* ATypeGenre, uint8_t AGenre,
                                              int64_t ADernierGenre, uint32_t ANumero,
                                              std::string_view ADetail,
                                              TRef<IErreur>& AErreur) const {
  // The mask leaves 0 to 127, so no test for a negative kind is needed: 0x82 is treated as kind 2.
  const int64_t genre = AGenre & 0x7F;
  if (genre > ADernierGenre) {
    const TRef<IErreur> detail = calvane::Creer<TErreur>(std::string(ADetail));
    AjouterErreurFormat(detail, AErreur, ChaineRessource(KSGenreEcritureRuzXiMrv),
                        {TCustomRuzDonnee::GetNom()});
    return 0;
  }
  return NumeroVersIdent(BaseXiMrv().AssocParGenre().Table(ATypeGenre, genre), ANumero, true,
                         AErreur);
}

void TRuzXiMrv::LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) {
  TRuzXiTrans::LireDonnees(AFormateur, AErreur);
  TerminerLectureTable(AErreur);
}

void TRuzXiMrv::TerminerLectureTable(TRef<IErreur>& AErreur) {
  TXiClientServeur_* xi = GetXi();
  // A stored table without a table in memory gets neither default rows nor post-table converters.
  if (!xi) return;
  BaseXiMrv().InitialiserArticles(&xi->Classe(), FRuzBaseMrv.CreationArticlesInterdite());
  TDictionnaireConvertisseurs* convertisseurs = FRuzBaseMrv.Convertisseurs();
  if (!convertisseurs) return;
  // A separate error gathers what the converters report, so that it can be attached to AErreur
  // under a text that names the table.
  TRef<IErreur> erreur;
  convertisseurs->TraiterPostTable(&xi->Classe(), erreur);
  TErreur_::AttacherA(erreur, AErreur,
                      Formater(ChaineRessource(kSErreurPostTable), {TCustomRuzDonnee::GetNom()}));
}

void EnregistrerRuzXiMrv() {
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
