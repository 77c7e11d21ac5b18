/*
 * Applies course, relation and cancellation changes straight to the loaded tables. Each operation
 * gets its table through TableExigee, changes the row and only then adds a line to FJournal, so a
 * change that throws leaves no line.
 */
#include "storage/tables/cours/ServicesCoursLocaux.h"

namespace calvane {

namespace {

template <class X>
X& TableExigee(X* ATable, uint32_t ANumero) {
  // A null table raises the same exception as a missing row, so callers have one failure to
  // handle.
  if (!ATable) throw EExceptionArticleInexistant(nullptr, ANumero);
  ATable->VerifierArticleExiste(ANumero, false);
  return *ATable;
}

}  // namespace

void TServicesCoursLocaux::DoModifierCours_Corr(uint32_t ANumeroCours,
                                                const TypeCours& AContenuCours) {
  // The qualified call runs TCustomXi's own Modifier, bypassing any override in the table class.
  TableExigee(FCours, ANumeroCours).TCustomXi::Modifier(ANumeroCours, &AContenuCours);
  FJournal.push_back("DoModifierCours_Corr " + std::to_string(ANumeroCours));
}

void TServicesCoursLocaux::DoModifierRelationCoursRessource_Corr(
    uint32_t ANumeroRelation, const TypeRelationCoursRessource& AContenuRelation) {
  TableExigee(FRelations, ANumeroRelation).TCustomXi::Modifier(ANumeroRelation, &AContenuRelation);
  FJournal.push_back("DoModifierRelationCoursRessource_Corr " + std::to_string(ANumeroRelation));
}

void TServicesCoursLocaux::SupprimerAnnulation(uint32_t ANumeroAnnulation) {
  TableExigee(FAnnulations, ANumeroAnnulation).TCustomXi::Supprimer(ANumeroAnnulation);
  FJournal.push_back("Supprimer " + std::to_string(ANumeroAnnulation));
}

void TServicesCoursLocaux::ModifierDomaineAnnulation(uint32_t ANumeroAnnulation,
                                                     const TypeDomaine& ADomaineEnleve,
                                                     const TypeDomaine& ADomaineAjoute) {
  TXiAnnulationCours& annulations = TableExigee(FAnnulations, ANumeroAnnulation);
  TypeAnnulationCours annulation = annulations.Donnees(ANumeroAnnulation);
  // Removal comes first, so a week in both sets stays: {3,4,5} less {4,5} plus {5,6} gives
  // {3,5,6}.
  annulation.DomaineAnnulation = annulation.DomaineAnnulation - ADomaineEnleve + ADomaineAjoute;
  annulations.TCustomXi::Modifier(ANumeroAnnulation, &annulation);
  FJournal.push_back("ModifierDomaine " + std::to_string(ANumeroAnnulation));
}

}  // namespace calvane
