/*
 * Feeds the school's distribution graphs with figures read from the school base: the meta-subjects
 * a level shows, a level's label and average, and the spread of a table of grades.
 * AjouterMoyenneEleve fills a grade table one pupil at a time, CalculerDistributionNotes turns
 * that table into counts, and LibererDistributionNotes drops them. The base's tables share one
 * current row each, so the two functions that position rows themselves hold a guard on them first.
 */
#include "web/impression/ImprimablesGrapheMrv.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/MoyennesMetaMatieres.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/RapportMrv.h"

namespace calvane {

// dynamic_cast answers null for a null report as well, so both a missing report and one of another
// type end in the exception.
TBaseXiMrv& TImprimableGrapheRepartitionMrv::GetBaseXiMrv() const {
  auto* rapport = dynamic_cast<TRapportMrv*>(FRapport);
  if (!rapport) throw EInvalidCast("Le rapport n'est pas celui de l'établissement");
  return rapport->FBaseXiMrv;
}

void TImprimableGrapheRepartitionMrv::MetaMatieresAfficheesDuNiveau(
    uint32_t ANiveau, TypeEnsembleCardinal& AEnsemble) const {
  TBaseXiMrv& base = GetBaseXiMrv();
  auto& niveaux = TableDeBase<TXiNiveau>(base);
  auto& liens = TableDeBase<TXiRelationNiveauMetaMatiere>(base);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
  // Taken before the first Acceder, so that each return below, the early one included, puts the
  // rows back.
  const TGardeLignesCourantes garde(niveaux, liens, metaMatieres);
  if (!niveaux.ArticleExiste(ANiveau)) return;
  niveaux.Courant().Acceder(ANiveau);
  for (uint32_t lien : liens.ListerParNiveau(ANiveau)) {
    const TypeRelationNiveauMetaMatiere& relation = liens.Donnees(lien);
    // A link can name a meta-subject that has no row; it is skipped rather than added to the set.
    if (!metaMatieres.ArticleExiste(relation.NumeroMetaMatiere)) continue;
    metaMatieres.Courant().Acceder(relation.NumeroMetaMatiere);
    if (relation.EstAffiche) AEnsemble.Add(relation.NumeroMetaMatiere);
  }
}

void InitInfosNiveau(TBaseXiMrv& ABase, uint32_t AService, bool AAvecMoyenneNiveau,
                     TypeInfosNiveau& AInfos) {
  // This return comes before the reset below: without level averages AInfos keeps what it held.
  if (!AAvecMoyenneNiveau) return;
  auto& niveaux = TableDeBase<TXiNiveau>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  const TGardeLignesCourantes garde(niveaux, services);
  // Emptied first, so a return on a missing service or level leaves no trace of the previous one.
  AInfos = TypeInfosNiveau();
  if (!services.ArticleExiste(AService)) return;
  services.Courant().Acceder(AService);
  auto* notation = ABase.Requetes<TRequetesServiceNotation>();
  // 0 covers both a missing query object and a service without a level.
  const uint32_t niveau = notation ? notation->GetNiveauDuService(AService) : 0;
  if (niveau == 0 || !niveaux.ArticleExiste(niveau)) return;
  niveaux.Courant().Acceder(niveau);
  AInfos.NumeroNiveau = niveau;
  AInfos.LibelleNiveau = niveaux.Donnees(niveau).Libelle;
  TypeNote brute = 0, hyper = 0, nette = 0;
  // The meta-subject is the one its table currently stands on. The caller must have positioned it,
  // and the guard above does not cover that table.
  CalculerMoyennesMetaMatiereNiveau(
      ABase, TableDeBase<TXiMetaMatiere>(ABase).Courant().NumeroArticleCourant(), 0, brute, hyper,
      nette, 0);
  AInfos.MoyenneNiveau = static_cast<uint16_t>(nette);
}

void CalculerDistributionNotes(const TRequetesCPCalculMoyenne& ACalcul,
                               TypeDistributionNotes& ADistribution, bool ASiMoyenneAuMoinsDemi,
                               const TypeTableauDeNotes& ANotes) {
  const TypeNote moyenne =
      ACalcul.CalculerMoyenne(ANotes, true, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  // The comparison is strict: an average of exactly half the scale is still distributed. Nothing
  // has been written to ADistribution at this point.
  if (ASiMoyenneAuMoinsDemi && moyenne < ACalcul.DemiBareme()) return;
  std::vector<uint16_t> notes;
  // Grades are numbered from 1 to NombreTotalNotes inclusive.
  for (int indice = 1; indice <= ANotes.NombreTotalNotes; ++indice)
    notes.push_back(static_cast<uint16_t>(ANotes.Note(indice)));
  RepartirNotes(ADistribution, notes, static_cast<uint16_t>(ACalcul.BaremeCalcul()),
                static_cast<uint16_t>(moyenne));
}

int32_t LibererDistributionNotes(TypeDistributionNotes& ADistribution) {
  ADistribution.Effectifs.clear();
  // clear alone keeps the capacity; this call asks for the memory back.
  ADistribution.Effectifs.shrink_to_fit();
  return 0;
}

int32_t AjouterMoyenneEleve(TBaseXiMrv& ABase, TypeTableauDeNotes& ANotes, uint32_t AEleve,
                            uint32_t AService, uint32_t APeriode, TDateTime ADate,
                            bool AFacultatifBonus) {
  const auto* calcul = ABase.Requetes<TRequetesCalculMoyenne>();
  // Without the calculation queries no grade is added, yet the answer stays 0 and the walk goes
  // on.
  if (!calcul) return 0;
  TypeNote hyper = 0, nette = 0, brute = 0;
  CalculerMoyennesEleveServiceDePeriode(ABase, AEleve, AService, 0, 0, ADate, hyper, nette, brute,
                                        TContexteNotation::Instance().ChoixNotationCourant,
                                        APeriode);
  // Of the three averages computed, only the net one enters the table.
  calcul->AjouterNote(ANotes, nette, KNoteUn, false, AFacultatifBonus, false,
                      calcul->BaremeCalcul(), false);
  return 0;
}

}  // namespace calvane
