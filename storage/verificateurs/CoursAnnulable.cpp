#include "storage/verificateurs/CoursAnnulable.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

bool StatutAnnulable(const TypeCours& ACours) {
  return ACours.StatutCours == EnseignementNormal || ACours.StatutCours == EnseignementHistorique;
}

}  // namespace

bool CoursAnnulable(TBaseXiMrv& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  auto& tableCours = TableDeBase<TXiCours>(ABase);
  if (!tableCours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = tableCours.Donnees(ACours);
  if (!StatutAnnulable(cours) || cours.Parente == CoursPere) return false;
  TypeDomaine annulable = cours.DomaineCours;
  if (auto* substituts = ABase.Requetes<TRequetesSubstituts>())
    annulable.AjouterDomaine(substituts->DomaineHistoriseCours(ACours, TypeDomaine::Plein()));
  return ADomaine <= annulable;
}

std::string RaisonsCoursNonAnnulable(TBaseXiMrv& ABase, uint32_t ACours,
                                     const TypeDomaine& ADomaine) {
  if (CoursAnnulable(ABase, ACours, ADomaine)) return {};
  auto& tableCours = TableDeBase<TXiCours>(ABase);
  if (!tableCours.ArticleExiste(ACours)) return "Cours non annulable : cours inexistant";
  const TypeCours& cours = tableCours.Donnees(ACours);
  std::string texte = "Cours non annulable :";
  if (!StatutAnnulable(cours)) texte += "  statut invalide";
  if (!cours.EstPlace()) texte += "  non placé";
  if (cours.Parente == CoursPere) texte += "  cours père";
  if (!(ADomaine <= cours.DomaineCours)) texte += "  domaine incompatible";
  return texte;
}

}  // namespace calvane
