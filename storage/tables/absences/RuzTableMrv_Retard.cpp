#include "storage/tables/absences/RuzTableMrv_Retard.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TTablesDUnRetard TrouverTablesDUnRetard(const TRuzXiMrv& ATable) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  return {base.TableDeClasse<TXiEleve>(),      base.TableDeClasse<TXiMotifRetard>(),
          base.TableDeClasse<TXiLettreType>(), base.TableDeClasse<TXiSMSType>(),
          base.TableDeClasse<TXiProfesseur>(), base.TableDeClasse<TXiPunition>()};
}

namespace {

// The fields every stored form of a lateness shares; AReferencesObligatoires
// tells whether the reasons must name a row.
template <class TRuz>
void LireChampsCommunsRetard(const TRuzXiMrv& ATable, const TTablesDUnRetard& ATables,
                             const TRuz& ARuz, TypeRetard& AArticle, bool AMotifObligatoire,
                             TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Place = ARuz.Place;
  AArticle.NumeroEleve = ATable.IdentVersNumero(ATables.Eleves, ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMotif =
      ATable.IdentVersNumero(ATables.Motifs, ARuz.IdentMotif, AMotifObligatoire, AErreur);
  AArticle.Regle = ARuz.Regle;
  AArticle.NumeroLettreType =
      ATable.IdentVersNumero(ATables.Lettres, ARuz.IdentLettreType, false, AErreur);
  AArticle.EnvoyerLettre = ARuz.EnvoyerLettre;
  AArticle.NumeroLettreTypeEntreprise =
      ATable.IdentVersNumero(ATables.Lettres, ARuz.IdentLettreTypeEntreprise, false, AErreur);
  AArticle.EnvoyerLettreEntreprise = ARuz.EnvoyerLettreEntreprise;
  AArticle.DateEcheance = ARuz.DateEcheance;
  AArticle.NumeroSMSType = ATable.IdentVersNumero(ATables.SMS, ARuz.IdentSMSType, false, AErreur);
  AArticle.EnvoyerSMS = ARuz.EnvoyerSMS;
  AArticle.Duree = ARuz.Duree;
  AArticle.NumeroProfesseur =
      ATable.IdentVersNumero(ATables.Professeurs, ARuz.IdentProfesseur, false, AErreur);
}

template <class TRuz>
void LireJustificationEtPunitionRetard(const TRuzXiMrv& ATable, const TTablesDUnRetard& ATables,
                                       const TRuz& ARuz, TypeRetard& AArticle,
                                       TRef<IErreur>& AErreur) {
  AArticle.Justification = ARuz.Justification;
  AArticle.NumeroPunition =
      ATable.IdentVersNumero(ATables.Punitions, ARuz.IdentPunition, false, AErreur);
}

// A lateness of an older base without a reason gets the reason not yet
// known, for itself and for its parent.
void RemplacerMotifsAbsentsRetard(const TTablesDUnRetard& ATables, TypeRetard& AArticle) {
  if (AArticle.NumeroMotif != 0 && AArticle.NumeroMotifParent != 0) return;
  auto* motifs = dynamic_cast<TXiMotifRetard*>(ATables.Motifs);
  const uint32_t inconnu = motifs ? motifs->GetMotifNonEncoreConnu() : 0;
  if (AArticle.NumeroMotif == 0) AArticle.NumeroMotif = inconnu;
  if (AArticle.NumeroMotifParent == 0) AArticle.NumeroMotifParent = inconnu;
}

}  // namespace

void TRuzRetard::RuzVersArticle(const TypeRuzRetard& ARuz, TypeRetard& AArticle, uint8_t,
                                TRef<IErreur>& AErreur) {
  const TTablesDUnRetard tables = TablesReferencees();
  LireChampsCommunsRetard(*this, tables, ARuz, AArticle, true, AErreur);
  LireJustificationEtPunitionRetard(*this, tables, ARuz, AArticle, AErreur);
  AArticle.NumeroMotifParent = IdentVersNumero(tables.Motifs, ARuz.IdentMotifParent, true, AErreur);
}

void TRuzRetard::ArticleVersRuz(const TypeRetard& AArticle, TypeRuzRetard& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* lettres = base.TableDeClasse<TXiLettreType>();
  TXiClientServeur_* motifs = base.TableDeClasse<TXiMotifRetard>();
  ARuz.Ident = AArticle.Ident;
  ARuz.Place = AArticle.Place;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMotif = NumeroVersIdent(motifs, AArticle.NumeroMotif, true, AErreur);
  ARuz.Regle = AArticle.Regle;
  ARuz.IdentLettreType = NumeroVersIdent(lettres, AArticle.NumeroLettreType, false, AErreur);
  ARuz.EnvoyerLettre = AArticle.EnvoyerLettre;
  ARuz.IdentLettreTypeEntreprise =
      NumeroVersIdent(lettres, AArticle.NumeroLettreTypeEntreprise, false, AErreur);
  ARuz.EnvoyerLettreEntreprise = AArticle.EnvoyerLettreEntreprise;
  ARuz.DateEcheance = AArticle.DateEcheance;
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  ARuz.EnvoyerSMS = AArticle.EnvoyerSMS;
  ARuz.Duree = AArticle.Duree;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, false, AErreur);
  ARuz.Justification = AArticle.Justification;
  ARuz.IdentPunition =
      NumeroVersIdent(base.TableDeClasse<TXiPunition>(), AArticle.NumeroPunition, false, AErreur);
  ARuz.IdentMotifParent = NumeroVersIdent(motifs, AArticle.NumeroMotifParent, true, AErreur);
}

void TRuzRetardMrvAvant24::RuzVersArticle(const TypeRuzRetard& ARuz, TypeRetard& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  const TTablesDUnRetard tables = TablesReferencees();
  LireChampsCommunsRetard(*this, tables, ARuz, AArticle, false, AErreur);
  LireJustificationEtPunitionRetard(*this, tables, ARuz, AArticle, AErreur);
  AArticle.NumeroMotifParent =
      IdentVersNumero(tables.Motifs, ARuz.IdentMotifParent, false, AErreur);
  RemplacerMotifsAbsentsRetard(tables, AArticle);
}

void TRuzRetardMrvAvant23_0_0::RuzVersArticle(const TypeRuzRetardMrvAvant23_0_0& ARuz,
                                              TypeRetard& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  const TTablesDUnRetard tables = TablesReferencees();
  LireChampsCommunsRetard(*this, tables, ARuz, AArticle, false, AErreur);
  LireJustificationEtPunitionRetard(*this, tables, ARuz, AArticle, AErreur);
  AArticle.NumeroMotifParent = 0;
  RemplacerMotifsAbsentsRetard(tables, AArticle);
}

void TRuzRetardMrvAvant22_0_0::RuzVersArticle(const TypeRuzRetardMrvAvant22_0_0& ARuz,
                                              TypeRetard& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  const TTablesDUnRetard tables = TablesReferencees();
  LireChampsCommunsRetard(*this, tables, ARuz, AArticle, false, AErreur);
  AArticle.Justification.clear();
  AArticle.NumeroPunition = 0;
  AArticle.NumeroMotifParent = 0;
  RemplacerMotifsAbsentsRetard(tables, AArticle);
}

TRuzXi* InstancierTableStockee(const TXiRetard*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzRetardMrvAvant22_0_0, TXiRetard>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzRetardMrvAvant23_0_0, TXiRetard>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzRetardMrvAvant24, TXiRetard>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRetard, TXiRetard>(APremiereVersion, ANom);
}

}  // namespace calvane
