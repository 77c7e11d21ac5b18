/*
 * Handles one pupil per call inside a transaction, and a table form repeats that call and gathers
 * the class parts that could not be carried over. The old year's dates arrive as arguments while
 * the new ones are read from the base's parameters, so the base must already be set to the new
 * year. Deletion ends the work at once. The two ways of keeping a pupil differ in the middle and
 * then share the same removal of meetings, resource changes, publications and letters.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// The change of school year for the pupils: a pupil is deleted, or carried into the new year,
// either with his schooling shifted to the previous one and out of his classes, or with his
// class and class parts moved to the new year's dates.

#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/eleves/RessourcesEleveNouvelleAnnee.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/structure/CascadeSuppression.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"

namespace calvane {

namespace {

// Returns row numbers gathered before the caller changes anything, so the rows can be deleted or
// moved to another year while the list is used.
std::vector<uint32_t> ChoixDeLAnnee(TBaseXi& ABase, uint32_t AEleve, TypeGenreAnnee AAnnee) {
  return LignesTellesQue<TXiRelationMatiereEleve>(ABase, [&](const TypeRelationMatiereEleve& A) {
    return A.NumeroEleve == AEleve && A.GenreAnnee == AAnnee;
  });
}

// The number alone does not identify a pupil here, because the row also carries a resource genre.
// A row with number 14 and another genre is left out when pupil 14 is asked for.
template <class T>
std::vector<uint32_t> LignesDeRessourceEleve(TBaseXi& ABase, uint32_t AEleve) {
  return LignesTellesQue<T>(ABase, [&](const auto& ALigne) {
    return ALigne.NumeroRessource == AEleve && ALigne.GenreRessourceEx == EleveEx;
  });
}

}  // namespace

void TServiceEleve::TtSurChangementAnneeScolaire(
    uint32_t ANumeroEleve, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
    bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement,
    bool ASupprimerResponsablesIsoles, TDateTime AAnciennePremiereDate,
    TDateTime AAncienneDerniereDate, TypePartiesAvecDatesDynArray& APartiesEnErreur) {
  // Cleared before anything else, so a pupil who is deleted or takes the transfer branch reports
  // no part in error.
  APartiesEnErreur.clear();
  TBaseXi& base = Base();
  TXiEleve& eleves = Eleves(base);
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    // The pupil's own end of schooling is used if set; a date of 0 falls back to the old year's
    // last day.
    const TDateTime finScolarite = eleve.ScolariteActive.DateFinScolarite != 0
                                       ? eleve.ScolariteActive.DateFinScolarite
                                       : AAncienneDerniereDate;
    TDateTime sortie = 0;
    // When pupils are not kept, the leaving date is not even looked at. When they are kept,
    // AIgnorerElevesSortisDEtablissement means that a pupil who left before the end date is
    // deleted, not passed over.
    if (!AConserverLesEleves || (AIgnorerElevesSortisDEtablissement &&
                                 eleves.DateSortieAvant(ANumeroEleve, finScolarite, sortie))) {
      // Nothing below runs for a deleted pupil, so his removal rests entirely on Supprimer.
      Supprimer(ANumeroEleve, ASupprimerResponsablesIsoles);
      return {};
    }
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(base);
    const TDateTime premiere = annee.GetPremiereDate();
    const TDateTime derniere = annee.GetDerniereDate();
    // The cast gives null for a base of another type. The transfer then finds no former class, and
    // the other branch skips the emptying of the parts.
    auto* mrv = dynamic_cast<TBaseXiMrv*>(&base);
    TRequetesEleve* requetes = mrv != nullptr ? mrv->RequetesEleve() : nullptr;
    const TRef<IServiceGestionRessourcesDeleve> ressources =
        ServiceDe<IServiceGestionRessourcesDeleve>(*this);
    if (ATransfererInfosScolariteEleves) {
      // The active values must be copied before they are reset below. With curriculum 42 active,
      // the previous schooling receives 42 and the active one becomes 0, with the new year's first
      // and last dates.
      TypeScolaritePrecedente& precedente = eleve.ScolaritePrecedente;
      precedente.NumeroMEF = eleve.ScolariteActive.NumeroMEF;
      precedente.NumeroStatutEleve = eleve.ScolariteActive.NumeroStatutEleve;
      precedente.DateDebutScolarite = eleve.ScolariteActive.DateDebutScolarite;
      precedente.DateFinScolarite = eleve.ScolariteActive.DateFinScolarite;
      // The class is looked up over the old year's dates, and has to be found before the pupil is
      // taken out of his classes further down.
      const uint32_t classe =
          requetes != nullptr
              ? requetes->ClasseDEleve(ANumeroEleve, AAnciennePremiereDate, AAncienneDerniereDate)
              : 0;
      TXiClasse& classes = TableDeBase<TXiClasse>(base);
      // Without a live class, the previous schooling gets establishment 0 and an empty class name
      // instead of keeping older values.
      const bool classeVivante = classe != 0 && classes.ArticleExiste(classe);
      precedente.NumeroEtablissement = classeVivante ? classes.NumeroEtablissement(classe) : 0;
      precedente.NomClasse = classeVivante ? classes.Donnees(classe).Nom : std::string();
      eleve.ScolariteActive.NumeroMEF = 0;
      eleve.ScolariteActive.Redoublant = false;
      eleve.ScolariteActive.DateDebutScolarite = premiere;
      eleve.ScolariteActive.DateFinScolarite = derniere;
      eleve.NumeroFiliere = 0;
      ModifierSurModele(ANumeroEleve, eleve, false, false, false, false, false);

      // The former previous-year choices go first. Done later, this would also delete the current
      // choices that are about to become previous ones.
      SupprimerEnTableau<IServiceRelationMatiereEleve>(
          *this, ChoixDeLAnnee(base, ANumeroEleve, IA_Precedente));
      const std::vector<uint32_t> courants = ChoixDeLAnnee(base, ANumeroEleve, IA_EnCours);
      if (!courants.empty()) {
        const TRef<IServiceRelationMatiereEleve> choix =
            ServiceDe<IServiceRelationMatiereEleve>(*this);
        // Three current choices end as three previous and none current when the options are reset,
        // because the rows themselves change year. Otherwise each is copied, giving three previous
        // and three current.
        if (AReinitialiserOptionsEleves) {
          choix->ModifierGenreAnneeTableau(courants, IA_Precedente, OOT_AnnulerSiErreur);
        } else {
          const auto& relations = TableDeBase<TXiRelationMatiereEleve>(base);
          for (const uint32_t courant : courants) {
            // The row is held by value because the call below adds rows to the table it was read
            // from.
            const TypeRelationMatiereEleve relation = relations.Donnees(courant);
            uint32_t copie = 0;
            choix->AjouterMatiereALEleve(relation.NumeroMatiere, ANumeroEleve, relation.Ordre,
                                         IA_Precedente, relation.ModaliteDElection, copie);
          }
        }
      }
      // The span from 0 to DateInfinie covers all dates, so no class membership is left in the new
      // year either.
      ressources->EnleverLEleveDeSesClassesEntreLesDates(ANumeroEleve, 0, DateInfinie, false, true);
      ChangerStatutDelegue(ANumeroEleve, false, false, 1.0);
      const std::vector<uint32_t> coefficients =
          LignesDuChamp<TXiRelationEleveJeuCoefficient,
                        &TypeRelationEleveJeuCoefficient::NumeroEleve>(base, ANumeroEleve);
      if (!coefficients.empty())
        ServiceDe<IServiceRelationEleveJeuCoefficient>(*this)->SupprimerTableau(
            coefficients, OOT_ContinuerSiErreur);
    } else {
      // The GAEV parts are made again each year: all their pupils leave them.
      if (auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(base);
          parties != nullptr && requetes != nullptr)
        for (const uint32_t partie : parties->ListeNumeros()) {
          // Only parts for which ValeurPartition holds are emptied. Their members are taken from
          // the whole part, not just the pupil being handled.
          if (!parties->ArticleExiste(partie) || !parties->ValeurPartition(partie)) continue;
          for (const uint32_t membre :
               requetes->ElevesDePartie(partie, 0, 0, DateInfinie).GetItems())
            ressources->EnleverLEleveDeLaPartieEntreLesDates(membre, partie, 0, DateInfinie, false,
                                                             true);
        }
      // Parts that could not be carried over are handed back to the caller and do not raise here,
      // so the rest of the pupil's change goes on.
      APartiesEnErreur =
          ReporterRessourcesDEleveSurNouvelleAnnee(*this, base, ANumeroEleve, AAnciennePremiereDate,
                                                   premiere, AAncienneDerniereDate, derniere);
    }
    // From here on the steps apply to each kept pupil, whichever branch was taken.
    SupprimerEnTableau<IServiceRencontreDirect>(
        *this, LignesDuChamp<TXiRencontre, &TypeRencontre::NumeroEleve>(base, ANumeroEleve));
    SupprimerEnTableau<IServiceModificationRessource>(
        *this, LignesDeRessourceEleve<TXiModificationRessource>(base, ANumeroEleve));
    SupprimerEnTableau<IServicePublication>(
        *this, LignesDeRessourceEleve<TXiPublication>(base, ANumeroEleve));
    // The letters about the pupil: their target is the pupil.
    const std::vector<uint32_t> lettres =
        LignesTellesQue<TXiLettreEnvoyee>(base, [&](const TypeLettreEnvoyeeCP& ALettre) {
          return ALettre.NumeroCible == ANumeroEleve && ALettre._GenreCible == GI_Eleve;
        });
    // With no letter found, the letter service is not called.
    if (!lettres.empty())
      ServiceDe<IServiceLettreEnvoyee>(*this)->SupprimerTableau(lettres, OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceEleve::TtTableauSurChangementAnneeScolaire(
    const std::vector<uint32_t>& ATableauEleves, bool AConserverLesEleves,
    bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
    bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate,
    TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur, TypeOptionOperationTableau AOption) {
  AElevesEnErreur.clear();
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) {
        // The list is fresh for each pupil, so one pupil's parts cannot be reported under another.
        TypePartiesAvecDatesDynArray parties;
        TtSurChangementAnneeScolaire(
            AEleve, AConserverLesEleves, ATransfererInfosScolariteEleves,
            AReinitialiserOptionsEleves, AIgnorerElevesSortisDEtablissement,
            ASupprimerResponsablesIsoles, AAnciennePremiereDate, AAncienneDerniereDate, parties);
        // Only pupils with a part in error get an entry. If pupils 5, 6 and 7 are handled and two
        // parts fail for 6, the result is a single entry holding 6 and both parts. These entries
        // are separate from the returned result, so a caller has to look at both.
        if (!parties.empty()) AElevesEnErreur.push_back({AEleve, parties});
      },
      false);
}

}  // namespace calvane
