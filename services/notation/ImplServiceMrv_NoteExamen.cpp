/*
 * Creates, changes and deletes exam grades in one table of the base, which Notes() looks up at
 * each use instead of keeping a pointer to it. Creation hands a filled record to the table,
 * changes go through the shared helpers ModifierChampService and ModifierArticleService, and the
 * single and array deletions both end in Supprimer. DeclarerProxies describes the same methods by
 * name and ties their number and record parameters to tables.
 */
#include "services/notation/ImplServiceMrv_NoteExamen.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiNoteExamen& TServiceNoteExamen::Notes() const {
  return TableDeBase<TXiNoteExamen>(Base());
}

void TServiceNoteExamen::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere,
                               uint32_t ANumeroPeriodeNotation, uint16_t ANote,
                               uint32_t& ANumeroCree) {
  // The record starts from NouvelArticle, so a field that is not set below keeps the value it was
  // given there.
  TypeNoteExamen note = Notes().NouvelArticle();
  note.NumeroEleve = ANumeroEleve;
  note.NumeroMetaMatiere = ANumeroMetaMatiere;
  note.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  note.Note = ANote;
  ANumeroCree = Notes().Creer(note);
}

// Unlike Creer, this takes the record as the caller filled it, without starting from
// NouvelArticle, so the caller answers for all its fields.
void TServiceNoteExamen::CreerSurModele(TypeNoteExamen& ANoteExamen, uint32_t& ANumeroCree) {
  ANumeroCree = Notes().Creer(ANoteExamen);
}

void TServiceNoteExamen::ModifierValeur(uint32_t ANumeroNoteExamen, uint16_t ANote) {
  // The lambda touches Note alone; the pupil, the subject and the period of the record stay as
  // they were.
  ModifierChampService(
      *this, Notes(), ANumeroNoteExamen,
      [&](TypeNoteExamen& ANoteExamen) { ANoteExamen.Note = ANote; }, true);
}

void TServiceNoteExamen::ModifierValeurSurModele(uint32_t ANumeroNoteExamen,
                                                 TypeNoteExamen& ANoteExamen) {
  ModifierArticleService(*this, Notes(), ANumeroNoteExamen, ANoteExamen, false);
}

void TServiceNoteExamen::Supprimer(uint32_t ANumeroNoteExamen) {
  // The check must come before the deletion and must raise to refuse, since no answer is read from
  // it.
  VerifierArticleSupprimable(*this, Notes(), ANumeroNoteExamen);
  Notes().Supprimer(ANumeroNoteExamen);
}

TRef<IResultat> TServiceNoteExamen::SupprimerTableau(
    const std::vector<uint32_t>& ATableauNoteExamen, TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives a grade deleted in bulk the same check as one deleted alone.
  return SupprimerTableauService(ATableauNoteExamen, AOption, Notes(),
                                 [&](uint32_t ANote) { Supprimer(ANote); });
}

void TServiceNoteExamen::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceNoteExamen>(false, 10);
  // Methods and parameters are named by plain strings below, which the compiler cannot match with
  // the declarations: a renamed parameter has to be renamed here too.
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* notes = &Notes();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMetaMatiere", RuzBase(),
                               &TableDeBase<TXiMetaMatiere>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPeriodeNotation", RuzBase(),
                               &TableDeBase<TXiPeriodeNotation>(base));
  for (const char* methode : {"Creer", "CreerSurModele"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), notes);
  for (const char* methode : {"CreerSurModele", "ModifierValeurSurModele"})
    DeclarerArticleService(description, methode, "ANoteExamen", RuzBase(), notes);
  for (const char* methode : {"ModifierValeur", "ModifierValeurSurModele", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNoteExamen", RuzBase(), notes);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauNoteExamen.Elements",
                               RuzBase(), notes);
}

}  // namespace calvane
