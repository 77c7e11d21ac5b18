/*
 * Moves the subjects of a set of establishments to a destination establishment, through two
 * functions supplied by the caller. AChangerEtablissement is tried first on each subject; if it
 * throws, the subject's pupil links, MEF links and services are repointed to the destination's
 * subject of the same code, leaving out those it already has an equivalent of. The refused
 * subjects are collected and given to ASupprimer in one call at the end, after their rows have
 * been moved. A failure in the moving or the deletion is raised as EEtapeRefusee, and nothing done
 * before it is undone here.
 */
#include "services/responsables/TransfertMatieresGEP.h"

#include <algorithm>
#include <exception>
#include <string>

#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/relations/ServiceMrv_RelationMatiereMEFGEP.h"
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The rows of a subject that the destination's subject lacks, moved to it by AModifier; an error
// result or an exception stops the transfer with AMessage.
template <class T, auto AChampMatiere, class M, class E>
void DeplacerVersMatiere(TBaseXi& ABase, uint32_t ADepuis, uint32_t AVers, E&& AEquivalent,
                         M&& AModifier, const char* AMessage) {
  // The destination's rows are read once, before anything moves. If it has links for pupils 3 and
  // 5 and the source for 5 and 8, only the link of 8 is moved; that of 5 stays on the old subject,
  // since moving it would give the destination a duplicate.
  const std::vector<uint32_t> deDestination = LignesDuChamp<T, AChampMatiere>(ABase, AVers);
  auto& table = TableDeBase<T>(ABase);
  std::vector<uint32_t> aDeplacer;
  for (const uint32_t ligne : LignesDuChamp<T, AChampMatiere>(ABase, ADepuis)) {
    const auto& source = table.Donnees(ligne);
    if (std::none_of(deDestination.begin(), deDestination.end(),
                     [&](uint32_t AAutre) { return AEquivalent(source, table.Donnees(AAutre)); }))
      aDeplacer.push_back(ligne);
  }
  if (aDeplacer.empty()) return;
  TRef<IResultat> resultat;
  try {
    // Fetching the service also happens inside AModifier, so a failure there is turned into the
    // same message as a refused change.
    resultat = AModifier(aDeplacer);
  } catch (const std::exception&) {
    throw EEtapeRefusee(AMessage);
  }
  // A null result counts as success. The callers below use OOT_ContinuerSiErreur, so some rows may
  // already have moved when this throws.
  if (resultat && resultat->EstErreur()) throw EEtapeRefusee(AMessage);
}

}  // namespace

void TransfererMatieresGEPVersEtablissement(
    const TServiceBase& AService, uint32_t AEtablissementDest,
    const std::vector<uint32_t>& ATableauEtablissements,
    const std::function<void(uint32_t, uint32_t)>& AChangerEtablissement,
    const std::function<TRef<IResultat>(const std::vector<uint32_t>&)>& ASupprimer) {
  TBaseXi& base = AService.Base();
  auto& matieres = TableDeBase<TXiMatiereGEP>(base);
  // The list is fixed before the loop, because the loop changes the establishment that the search
  // tests.
  const std::vector<uint32_t> source =
      LignesTellesQue<TXiMatiereGEP>(base, [&](const TypeMatiereGEP& AMatiere) {
        return std::find(ATableauEtablissements.begin(), ATableauEtablissements.end(),
                         AMatiere.NumeroEtablissementBase) != ATableauEtablissements.end();
      });
  std::vector<uint32_t> echecs;
  for (const uint32_t matiere : source) {
    // The callbacks and services run since the list was made may have removed a row, so each
    // number is checked again before use.
    if (!matieres.ArticleExiste(matiere)) continue;
    try {
      AChangerEtablissement(matiere, AEtablissementDest);
      continue;
    } catch (const std::exception&) {
      // Refused: its links go to the destination's subject of the same code.
    }
    // Noted before the search for a counterpart, so a subject without one also goes to ASupprimer,
    // with its links where they were.
    echecs.push_back(matiere);
    const std::string code = matieres.Donnees(matiere).Code;
    // Searched afresh for each refused subject, so one moved earlier in this loop can serve: if
    // subject 10 has reached the destination, 11 with the same code is merged into it.
    const std::vector<uint32_t> homologues =
        LignesTellesQue<TXiMatiereGEP>(base, [&](const TypeMatiereGEP& AMatiere) {
          return AMatiere.NumeroEtablissementBase == AEtablissementDest && AMatiere.Code == code;
        });
    if (homologues.empty()) continue;
    // Should several subjects of the destination share the code, the first one found receives all
    // the rows.
    const uint32_t vers = homologues.front();
    DeplacerVersMatiere<TXiRelationMatiereEleveGEP, &TypeRelationMatiereEleveGEP::NumeroMatiereGEP>(
        base, matiere, vers,
        [](const TypeRelationMatiereEleveGEP& A, const TypeRelationMatiereEleveGEP& B) {
          return A.NumeroEleveGEP == B.NumeroEleveGEP;
        },
        [&](const std::vector<uint32_t>& ALiens) {
          return ServiceDe<IServiceRelationMatiereEleveGEP>(AService)->ModifierMatiereGEPTableau(
              ALiens, vers, OOT_ContinuerSiErreur);
        },
        "RelationMatiereEleveGEP non modifiée après echec de transfert matière GEP vers un autre "
        "établissement");
    DeplacerVersMatiere<TXiRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::NumeroMatiereGEP>(
        base, matiere, vers,
        [](const TypeRelationMatiereMEFGEP& A, const TypeRelationMatiereMEFGEP& B) {
          // The mode is part of the comparison: the same MEF with another ModaliteDElection is a
          // distinct link and is moved.
          return A.NumeroMEFGEP == B.NumeroMEFGEP && A.ModaliteDElection == B.ModaliteDElection;
        },
        [&](const std::vector<uint32_t>& ALiens) {
          return ServiceDe<IServiceRelationMatiereMEFGEP>(AService)->ModifierMatiereTableau(
              ALiens, vers, OOT_ContinuerSiErreur);
        },
        "RelationMatiereMEFGEP non modifiée après echec de transfert matière GEP vers un autre "
        "établissement");
    DeplacerVersMatiere<TXiServiceGEP, &TypeServiceGEP::NumeroMatiere>(
        base, matiere, vers,
        [](const TypeServiceGEP& A, const TypeServiceGEP& B) {
          // A service is left behind only if all these fields agree; a different group or teacher
          // is enough to move it.
          return A.NumeroEtablissement == B.NumeroEtablissement &&
                 A.NumeroProfesseur == B.NumeroProfesseur &&
                 A.ModaliteDElection == B.ModaliteDElection &&
                 A.NumeroModalite == B.NumeroModalite && A.NumeroGroupe == B.NumeroGroupe &&
                 A.GenreGroupe == B.GenreGroupe;
        },
        [&](const std::vector<uint32_t>& AServices) {
          return ServiceDe<IServiceServiceGEP>(AService)->ModifierMatiereGEPTableau(
              AServices, vers, OOT_ContinuerSiErreur);
        },
        "ServiceGEP non modifié après echec de transfert matière GEP vers un autre établissement");
  }
  if (echecs.empty()) return;
  // Reached only once every subject has been handled, so an exception in the loop means that none
  // is deleted.
  const TRef<IResultat> resultat = ASupprimer(echecs);
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee(
        "Matière GEP non supprimée après echec de transfert vers un autre "
        "établissement");
}

}  // namespace calvane
