// The repair patches of the family's list that clean the pupils' rows and
// their homework books through the school services.

#include <exception>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"

namespace calvane {

void TListePatcheursRuzBaseMorvex::SupprimerCahiersDeTexteOrphelins() {
  const TRef<IServiceCahierDeTexte> service = ServiceDeBase<IServiceCahierDeTexte>(FBaseMrv);
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(*FBaseMrv);
  auto* cours = TableDeBaseSiPresente<TXiCours>(*FBaseMrv);
  auto* detachements = TableDeBaseSiPresente<TXiDetachementCDT>(*FBaseMrv);
  if (!service || !cahiers || !cours || !detachements) return;
  std::vector<uint32_t> orphelins;
  for (uint32_t cahier : cahiers->ListeNumeros()) {
    if (!cahiers->ArticleExiste(cahier)) continue;
    const TypeCahierDeTexte& article = cahiers->Donnees(cahier);
    const bool avecCours = article.NumeroCours != 0 && cours->ArticleExiste(article.NumeroCours);
    const bool avecDetachement = article.NumeroDetachementCDT != 0 &&
                                 detachements->ArticleExiste(article.NumeroDetachementCDT);
    if (!avecCours && !avecDetachement) orphelins.push_back(cahier);
  }
  if (orphelins.empty()) return;
  try {
    service->SupprimerTableau(orphelins, false, OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
  }
}

void TListePatcheursRuzBaseMorvex::SupprimerBlancsNomsEleves() {
  const TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(FBaseMrv);
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(*FBaseMrv);
  if (!service || !eleves) return;
  for (uint32_t eleve : eleves->ListeNumeros()) {
    if (!eleves->ArticleExiste(eleve)) continue;
    // Copies: the service rewrites the row.
    const std::string nom = eleves->Donnees(eleve).Nom;
    const std::string prenom = eleves->Donnees(eleve).Prenom;
    const std::string_view nomSansBlancs = SansBlancs(nom);
    const std::string_view prenomSansBlancs = SansBlancs(prenom);
    if (nomSansBlancs.size() != nom.size()) {
      try {
        service->ModifierNom(eleve, std::string(nomSansBlancs));
      } catch (const std::exception&) {
      }
    }
    if (prenomSansBlancs.size() != prenom.size()) {
      try {
        service->ModifierPrenom(eleve, std::string(prenomSansBlancs));
      } catch (const std::exception&) {
      }
    }
  }
}

}  // namespace calvane
