/*
 * Removes the links between a pupil and his guardians and, for legal guardians, their part in that
 * pupil's meetings. If the caller asks for it, a guardian who has no other pupil is deleted
 * instead of merely unlinked. DetacherDuResponsable starts from a guardian and hands over to
 * DetacherDeSonResponsableLegal when the link has legal rank 1 or 2. DetacherDeSesResponsables
 * clears both ranks, then the links that remain.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// A pupil's guardians: unlinking one, his legal ones or all of them, a guardian left with no
// other pupil going whole when asked.

#include <vector>

#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceRelationRencontreResponsable.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/interfaces/responsables/ServiceRelationEleveResponsable.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

// Returns a reference, so this table is taken as present, unlike the meeting tables, which are
// fetched as pointers and may be missing.
TXiRelationEleveResponsable& Liens(TBaseXi& ABase) {
  return TableDeBase<TXiRelationEleveResponsable>(ABase);
}

// A guardian is isolated when the pupil is his only one.
bool EstIsole(TBaseXi& ABase, uint32_t AResponsable) {
  return Liens(ABase).NombreElevesDeResponsable(AResponsable) == 1;
}

}  // namespace

// Touches only the meetings held for ANumeroEleve; the guardian's meetings about his other pupils
// stay. It opens no transaction itself and relies on the caller's.
void TServiceEleve::DetacherRencontresDuResponsable(uint32_t ANumeroEleve,
                                                    uint32_t ANumeroResponsable) {
  TBaseXi& base = Base();
  auto* liens = TableDeBaseSiPresente<TXiRelationRencontreResponsable>(base);
  auto* rencontres = TableDeBaseSiPresente<TXiRencontre>(base);
  if (!liens || !rencontres) return;
  // Taken whole first: each deletion changes the lookups.
  const std::vector<uint32_t> aTraiter = liens->RelationsDeResponsable(ANumeroResponsable);
  for (const uint32_t lien : aTraiter) {
    // A deletion made on an earlier turn may have taken this link away, so it is tested again
    // before its row is read.
    if (!liens->ArticleExiste(lien)) continue;
    const uint32_t rencontre = liens->Donnees(lien).NumeroRencontre;
    if (!rencontres->ArticleExiste(rencontre) ||
        rencontres->Donnees(rencontre).NumeroEleve != ANumeroEleve)
      continue;
    // Counts the meeting's guardians over the whole link table, the current one included. A count
    // of 1 means he is the sole guest and the meeting itself goes; with 2, only his link is
    // removed and the other guest keeps the meeting.
    uint32_t invites = 0;
    for (const uint32_t autre : liens->ListeNumeros())
      if (liens->ArticleExiste(autre) && liens->Donnees(autre).NumeroRencontre == rencontre)
        ++invites;
    if (invites == 1) {
      ServiceDe<IServiceRencontreDirect>(*this)->Supprimer(rencontre);
    } else {
      ServiceDe<IServiceRelationRencontreResponsable>(*this)->Supprimer(lien);
    }
  }
}

void TServiceEleve::DetacherDeSonResponsableLegal(uint32_t ANumeroEleve,
                                                  uint32_t AIndiceResponsable,
                                                  bool ASupprimerResponsableSiSansEleve) {
  TBaseXi& base = Base();
  Eleves(base).VerifierArticleExiste(ANumeroEleve, false);
  // A rank other than 1 or 2 is ignored without error, as is a rank nobody holds. This lets
  // DetacherDeSesResponsables try both ranks without looking first.
  if (AIndiceResponsable != 1 && AIndiceResponsable != 2) return;
  const uint32_t responsable = Liens(base).ResponsableLegalDeRang(ANumeroEleve, AIndiceResponsable);
  if (responsable == 0) return;
  TableDeBase<TXiResponsable>(base).VerifierArticleExiste(responsable, false);
  // The count must be taken while the link still exists: once it is removed, a guardian of this
  // pupil alone would count 0, not 1, and would no longer pass for isolated.
  if (ASupprimerResponsableSiSansEleve && EstIsole(base, responsable)) {
    ServiceDe<IServiceResponsable>(*this)->Supprimer(responsable);
    return;
  }
  // Meetings and link go together or not at all. The link's number is looked up only when it is
  // needed, after the meetings are done.
  EnTransaction([&]() -> TRef<IResultat> {
    DetacherRencontresDuResponsable(ANumeroEleve, responsable);
    ServiceDe<IServiceRelationEleveResponsable>(*this)->Supprimer(
        Liens(base).RelationDEleveEtResponsable(ANumeroEleve, responsable));
    return {};
  });
}

TRef<IResultat> TServiceEleve::DetacherDeSonResponsableLegalTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t AIndiceResponsable,
    bool ASupprimerResponsableSiSansEleve, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) {
        DetacherDeSonResponsableLegal(AEleve, AIndiceResponsable, ASupprimerResponsableSiSansEleve);
      },
      false);
}

void TServiceEleve::DetacherDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                          bool ASupprimerResponsableSiSansEleve) {
  TBaseXi& base = Base();
  const uint32_t lien = Liens(base).RelationDEleveEtResponsable(ANumeroEleve, ANumeroResponsable);
  // A guardian not linked to this pupil is no error: there is nothing to undo.
  if (lien == 0) return;
  Liens(base).VerifierArticleExiste(lien, false);
  if (ASupprimerResponsableSiSansEleve && EstIsole(base, ANumeroResponsable)) {
    ServiceDe<IServiceResponsable>(*this)->Supprimer(ANumeroResponsable);
    return;
  }
  // A legal rank leads to the path that also clears meetings. With any other rank, only the link
  // is deleted and the meetings are untouched.
  const uint32_t rang = Liens(base).Donnees(lien).ResponsableLegal;
  if (rang == 1 || rang == 2) {
    DetacherDeSonResponsableLegal(ANumeroEleve, rang, ASupprimerResponsableSiSansEleve);
  } else {
    ServiceDe<IServiceRelationEleveResponsable>(*this)->Supprimer(lien);
  }
}

void TServiceEleve::DetacherDeSesResponsables(uint32_t ANumeroEleve,
                                              bool ASupprimerResponsableSiSansEleve) {
  // The outer transaction groups the removal of all guardians, so a failure on a later one also
  // undoes the earlier ones.
  EnTransaction([&]() -> TRef<IResultat> {
    DetacherDeSonResponsableLegal(ANumeroEleve, 1, ASupprimerResponsableSiSansEleve);
    DetacherDeSonResponsableLegal(ANumeroEleve, 2, ASupprimerResponsableSiSansEleve);
    TBaseXi& base = Base();
    // Read after both legal ranks are handled, so the guardians already unlinked no longer appear.
    // The others are judged one by one: a guardian of two pupils loses this link only, while a
    // guardian of this pupil alone is deleted if asked.
    for (const uint32_t responsable : Liens(base).ResponsablesDEleve(ANumeroEleve)) {
      if (ASupprimerResponsableSiSansEleve && EstIsole(base, responsable)) {
        ServiceDe<IServiceResponsable>(*this)->Supprimer(responsable);
      } else {
        ServiceDe<IServiceRelationEleveResponsable>(*this)->Supprimer(
            Liens(base).RelationDEleveEtResponsable(ANumeroEleve, responsable));
      }
    }
    return {};
  });
}

}  // namespace calvane
