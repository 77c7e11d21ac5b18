// The pupils of a GAEV course change week by week through the course's GAEV parts: a pupil
// leaves the ones he follows it through, unless he also follows it through his class or a part
// that is not GAEV; a pupil joins the course's GAEV parts of his class on their weeks.

#include <algorithm>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/substituts/VerrouFairePlace.h"

namespace calvane {

namespace {

// Same number as the kind the part operations send for a GAEV part, so the listener receives one
// kind for both.
constexpr int32_t kChgtZAVCoursGAEV = 2;

}  // namespace

// Each stay is cut to the school year before it becomes weeks, since links are looked up from 0 to
// DateInfinie and may run past the year. The weeks of separate stays add up; without a stay the
// result is empty.
TypeDomaine TServiceGestionRessourcesDeleve::SemainesDansRessource(uint32_t AEleve,
                                                                   TypeGenreRessource AGenre,
                                                                   uint32_t ARessource) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  TypeDomaine semaines;
  for (const uint32_t numero :
       Liens().RelationsDEleveEtRessource(AEleve, AGenre, ARessource, 0, DateInfinie)) {
    const TypeRelationRessourceEleve& lien = Liens().Donnees(numero);
    const TDateTime debut = std::max(lien.DateDebut, annee.GetPremiereDate());
    const TDateTime fin = std::min(lien.DateFin, annee.GetDerniereDate());
    if (debut <= fin) semaines = semaines + annee.DomaineEntreDates(debut, fin);
  }
  return semaines;
}

// Works in two modes. With AAjout it returns the course's GAEV parts whose class the pupil is in;
// otherwise it returns the GAEV parts he follows on those weeks, and ABloquant tells that he also
// follows the course through a class or another kind of part. A part linked to the course several
// times appears once, its weeks added together.
std::vector<TServiceGestionRessourcesDeleve::TPartieGAEVDuCours>
TServiceGestionRessourcesDeleve::PartiesGAEVDuCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                                    uint32_t AEleve, bool AAjout, bool& ABloquant) {
  ABloquant = false;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  std::vector<TPartieGAEVDuCours> trouvees;
  const auto ajouter = [&](uint32_t APartie, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    auto trouvee = std::find_if(trouvees.begin(), trouvees.end(),
                                [&](const auto& AEntree) { return AEntree.Partie == APartie; });
    if (trouvee == trouvees.end())
      trouvees.push_back({APartie, ADomaine});
    else
      trouvee->Semaines = trouvee->Semaines + ADomaine;
  };
  for (const uint32_t numero : relations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(numero);
    const TypeDomaine semaines = lien.DomaineRelation * ASemaines;
    if (semaines.EstVide()) continue;
    const bool partie = lien.GenreRessource == PartieDivision;
    const bool gaev = partie && PartieEstGaev(lien.NumeroRessource);
    if (AAjout) {
      // One week shared with the class is enough, and the part keeps all its weeks: for a part on
      // weeks 5 to 10 and a pupil in the class from week 8, weeks 5 to 10 come back. The weeks
      // without the class are passed over later, inside AffecterLEleveALaPartieSurLeDomaine, which
      // is called with partial adding accepted.
      if (gaev && !(SemainesDansRessource(AEleve, TypeGenreRessource::Classe,
                                          parties.NumeroClasse(lien.NumeroRessource)) *
                    semaines)
                       .EstVide())
        ajouter(lien.NumeroRessource, semaines);
      continue;
    }
    if (!partie && lien.GenreRessource != TypeGenreRessource::Classe) continue;
    const TypeDomaine suivies =
        SemainesDansRessource(AEleve, lien.GenreRessource, lien.NumeroRessource) * semaines;
    if (gaev)
      ajouter(lien.NumeroRessource, suivies);
    else if (!suivies.EstVide())
      ABloquant = true;
  }
  return trouvees;
}

// Removals run before additions, so a pupil present in both lists leaves his old parts before he
// joins new ones. Both lists are handled in one transaction.
void TServiceGestionRessourcesDeleve::ModifierLesElevesDuCoursGAEVSurLeDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineModification,
    const std::vector<uint32_t>& AElevesAEnlever, const std::vector<uint32_t>& AElevesAAjouter,
    bool AForcerSuppressionNotes) {
  TableDeBase<TXiCours>(Base()).VerifierArticleExiste(ANumeroCours, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const TVerrouFairePlace verrou(Base());
    for (const uint32_t eleve : AElevesAEnlever) {
      bool bloquant = false;
      const std::vector<TPartieGAEVDuCours> suivies =
          PartiesGAEVDuCours(ANumeroCours, ADomaineModification, eleve, false, bloquant);
      // One blocking week keeps the pupil in all his parts of the course, not just on that week.
      if (bloquant) continue;
      for (const TPartieGAEVDuCours& partie : suivies)
        EnleverLEleveDeLaPartieSurLeDomaine(eleve, partie.Partie,
                                            partie.Semaines * ADomaineModification, false,
                                            AForcerSuppressionNotes);
    }
    for (const uint32_t eleve : AElevesAAjouter) {
      bool bloquant = false;
      const std::vector<TPartieGAEVDuCours> aRejoindre =
          PartiesGAEVDuCours(ANumeroCours, ADomaineModification, eleve, true, bloquant);
      // A single part is joined on the whole domain asked for, even on weeks where the course does
      // not use it: domain 10 to 12 with a part on 10 to 11 gives 10 to 12. With several parts,
      // each is limited to its own weeks.
      for (const TPartieGAEVDuCours& partie : aRejoindre)
        AffecterLEleveALaPartieSurLeDomaine(
            eleve, partie.Partie,
            aRejoindre.size() == 1 ? ADomaineModification : partie.Semaines * ADomaineModification,
            true, false, false, AForcerSuppressionNotes, false);
    }
    NotifierChgtZAV(kChgtZAVCoursGAEV);
    return {};
  });
}

}  // namespace calvane
