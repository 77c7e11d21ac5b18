/*
 * Collects quiz runs by going down from the pupil's courses of the school year to their weeks,
 * from each week to the lesson diary, then to its contents and their runs. The reply gets
 * "listeQCM" in every case, as an empty array when no pupil is selected or a query object is
 * missing.
 */
#include "web/notation/RequeteHttpListeQCMRevision.h"

#include <boost/json.hpp>
#include <optional>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeQCMRevision::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  boost::json::array liste;
  auto* coursDEleve = base.Requetes<TRequetesCoursDEleve>();
  auto* executions = base.Requetes<TRequetesExecutionQCM>();
  const uint32_t eleve = AParametres.NumeroMembre;
  if (coursDEleve && executions && eleve != 0) {
    const auto& annee = ParametresDeBase<TParametresAnnee>(base);
    auto& cours = TableDeBase<TXiCours>(base);
    auto& cahiers = TableDeBase<TXiCahierDeTexte>(base);
    auto& elements = TableDeBase<TXiRelationCahierDeTexteElement>(base);
    for (uint32_t numero : coursDEleve
                               ->CoursDEleveEntreDates(
                                   eleve, annee.GetPremiereDate(), annee.GetDerniereDate(), 0,
                                   {Impose, Pose}, {}, TRequetesCoursDEleve::kStatutsEmploiDuTemps)
                               .Items()) {
      if (!cours.ArticleExiste(numero)) continue;
      const TypeDomaine& domaine = cours.Donnees(numero).DomaineCours;
      // A first week of 0 or less ends the loop at once. A course running from week 3 to week 5 is
      // looked up for 3, 4 and 5.
      for (int32_t semaine = domaine.PremiereSemaine();
           semaine > 0 && semaine <= domaine.DerniereSemaine(); ++semaine) {
        const uint32_t cahier = cahiers.CahierDeCoursEtSemaine(numero, semaine);
        // The diary is looked up first, so attendance is asked just for weeks that have one.
        // Attendance is tested week by week because a pupil may follow a course for part of its
        // weeks.
        if (cahier == 0 || !coursDEleve->EleveSuitCoursSemaine(eleve, numero, 0, semaine)) continue;
        // Each run is built for this pupil, and one that yields no element is left out.
        for (uint32_t contenu : elements.ElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours))
          for (uint32_t execution : executions->ExecutionsDeContenuDeCours(contenu))
            if (std::optional<boost::json::object> element =
                    FUtilitaires.QCM().ExecutionQCMToJSON(execution, eleve))
              liste.push_back(std::move(*element));
      }
    }
  }
  AParametres.FJSONReponse["listeQCM"] = std::move(liste);
}

}  // namespace calvane
