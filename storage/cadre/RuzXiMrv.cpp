#include "storage/cadre/RuzXiMrv.h"

#include "foundation/base/BaseXi.h"
#include "foundation/stockage/ConversionReferences.h"
#include "foundation/stockage/ExceptionsRuz.h"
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
constexpr TChaineRessource kChaines[] = {kSErreurPostTable, kSEcritureImpossible, kSBaseAbsente};

}  // namespace

void LeverEcritureImpossible(const std::string& ANomTable) {
  throw EExceptionEcritureFichier(
      Creer<TErreur>(Formater(ChaineRessource(kSEcritureImpossible), {ANomTable})));
}

TRuzXiMrv::TRuzXiMrv(TRuzBaseMrv& ABase, const std::string& ANom,
                     const TypeVersion& APremiereVersion, TXiClientServeur_* AXi)
    : TRuzXiTrans(ABase, ANom, APremiereVersion.Numeros, AXi),
      FRuzBaseMrv(ABase),
      FPremiereVersion(APremiereVersion) {
  // The stored tables of a school base convert through its tables.
  if (ABase.GetBaseXi() != &ABase.BaseXi())
    throw Exception(Formater(ChaineRessource(kSBaseAbsente), {ANom}));
}

uint32_t TRuzXiMrv::IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                    TRef<IErreur>& AErreur, bool AUtiliserDefaut,
                                    uint32_t ADefaut) const {
  return NumeroDepuisIdent(ATable, AIdent, AObligatoire, GetXi(), AErreur, AUtiliserDefaut,
                           ADefaut);
}

uint32_t TRuzXiMrv::NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                    TRef<IErreur>& AErreur, bool AUtiliserDefaut,
                                    uint32_t ADefaut) const {
  return IdentDepuisNumero(ATable, ANumero, AObligatoire, GetXi(), AErreur, AUtiliserDefaut,
                           ADefaut);
}

void TRuzXiMrv::LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) {
  TRuzXiTrans::LireDonnees(AFormateur, AErreur);
  TerminerLectureTable(AErreur);
}

void TRuzXiMrv::TerminerLectureTable(TRef<IErreur>& AErreur) {
  TXiClientServeur_* xi = GetXi();
  if (!xi) return;
  BaseXiMrv().InitialiserArticles(&xi->Classe(), FRuzBaseMrv.CreationArticlesInterdite());
  TDictionnaireConvertisseurs* convertisseurs = FRuzBaseMrv.Convertisseurs();
  if (!convertisseurs) return;
  TRef<IErreur> erreur;
  convertisseurs->TraiterPostTable(&xi->Classe(), erreur);
  TErreur_::AttacherA(erreur, AErreur,
                      Formater(ChaineRessource(kSErreurPostTable), {TCustomRuzDonnee::GetNom()}));
}

void EnregistrerRuzXiMrv() {
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
